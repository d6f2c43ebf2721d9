/*
 * Moves clips through three places: Start fills the current one, FadeOutCurrent hands its voice to
 * the outgoing one with id and gain intact, and a name that must wait for silence stays pending
 * until Update finds the outgoing fade done. Fades progress only through Update, so gains stand
 * still between its calls. Start and Stop call the change hook before they return, which means a
 * listener may re-enter Play in the middle of a switch.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>

namespace sea {

void MusicPlayer::Fade::Advance(float dt) {
    elapsed = std::min(duration, elapsed + dt);
    if (duration - elapsed < 1e-4f) elapsed = duration;  // frame steps summed in float fall just short
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    voice.gain = from + (to - from) * t;
}

// The pending name wins over the sounding one, so while A fades out for B, asking for B again is
// ignored and asking for A with FadeOutIn makes A the one waiting.
const std::string& MusicPlayer::Current() const {
    if (!pending_.empty()) return pending_;
    return current_ ? current_->voice.name : none_;
}

std::vector<MusicVoice> MusicPlayer::Voices() const {
    std::vector<MusicVoice> voices;
    if (outgoing_) voices.push_back(outgoing_->voice);
    if (current_) voices.push_back(current_->voice);
    return voices;
}

void MusicPlayer::Notify(const std::string& name) {
    if (onChange) {
        auto hook = onChange;  // the hook may switch music again
        hook(name);
    }
}

void MusicPlayer::Start(std::string name, float fadeIn) {
    Fade f;
    f.voice = {nextId_++, std::move(name), fadeIn > 0.0f ? 0.0f : 1.0f};
    f.from = f.voice.gain;
    f.duration = std::max(0.0f, fadeIn);
    current_ = std::move(f);
    Notify(current_->voice.name);
}

void MusicPlayer::FadeOutCurrent(float seconds) {
    if (seconds <= 0.0f) {
        outgoing_.reset();
        current_.reset();
        return;
    }
    if (!current_) return;  // whatever already fades out keeps fading
    Fade out;
    out.voice = current_->voice;
    // Starts from the gain reached so far, not from 1: a clip faded in to 0.5 and sent out over 2
    // seconds is at 0.25 after one second, without a jump.
    out.from = out.voice.gain;
    out.to = 0.0f;
    out.duration = seconds;
    outgoing_ = std::move(out);  // a clip still fading out from an earlier switch is dropped
    current_.reset();
}

void MusicPlayer::Play(std::string_view name, MusicSwitch mode, float seconds) {
    if (name.empty()) {
        Stop(mode == MusicSwitch::Immediate ? 0.0f : seconds);
        return;
    }
    if (name == Current()) return;
    pending_.clear();
    if (mode == MusicSwitch::Immediate || seconds <= 0.0f) {
        outgoing_.reset();
        current_.reset();
        Start(std::string(name), 0.0f);
    } else if (mode == MusicSwitch::CrossFade) {
        FadeOutCurrent(seconds);
        Start(std::string(name), seconds);
    } else if (!current_ && !outgoing_) {
        Start(std::string(name), seconds);
    } else {
        FadeOutCurrent(seconds);
        pending_ = std::string(name);
        pendingFadeIn_ = seconds;
    }
}

void MusicPlayer::Stop(float seconds) {
    // A clip that is merely fading out does not count, so a second Stop during the fade does not
    // notify again.
    const bool had = current_ || !pending_.empty();
    pending_.clear();
    FadeOutCurrent(seconds);
    if (had) Notify(none_);
}

void MusicPlayer::Update(float seconds) {
    if (seconds <= 0.0f) return;
    float leftover = 0.0f;
    if (outgoing_) {
        // Taken before Advance changes elapsed: with 0.02 s left and a step of 0.05 s, the waiting
        // clip's fade-in receives 0.03 s.
        const float before = outgoing_->duration - outgoing_->elapsed;
        outgoing_->Advance(seconds);
        if (outgoing_->Done()) {
            leftover = std::max(0.0f, seconds - before);
            outgoing_.reset();
            if (!pending_.empty()) {
                std::string next = std::move(pending_);
                pending_.clear();
                Start(std::move(next), pendingFadeIn_);
                if (current_) current_->Advance(leftover);  // the fade-in gets the time the fade-out left
                return;
            }
        }
    }
    if (current_) current_->Advance(seconds);
}

}  // namespace sea
