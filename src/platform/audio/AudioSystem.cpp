/*
 * Keeps the state of all sound in its own lists and mirrors it to an optional mixer device. Play
 * either queues a delayed entry or goes straight to Fire, which picks a clip, starts it and
 * records it; Update ages the instances, fires due entries and steps the music. The music player
 * decides which voices sound, and SyncMusic carries that over to device channels. instances_ and
 * channels_ run in parallel, index by index, so they must change together. Nothing counts down
 * unless Update is called.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <limits>

#include "platform/audio/MixerDevice.h"
#include "platform/core/Log.h"

namespace sea {

namespace {
// Subtracting a frame step from infinity leaves infinity, so a looping instance never runs out in
// Update.
constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kDueSlack = 1e-5f;  // frame steps summed in float must not push a due play one frame late
float Unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

AudioSystem::AudioSystem(AudioOptions options) {
    Reopen(std::move(options));
}

AudioSystem::~AudioSystem() {
    CloseDevice();
}

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance(AudioOptions{.useDevice = false});
    return instance;
}

// Volumes and on flags survive along with the hooks. The random generator is seeded again, so
// equal seeds repeat the same clip choices.
void AudioSystem::Reopen(AudioOptions options) {
    CloseDevice();
    instances_.clear();
    channels_.clear();
    pending_.clear();
    voices_.clear();
    music_ = MusicPlayer();
    bank_.Clear();
    reported_.clear();
    inTurn_.clear();
    options_ = std::move(options);
    random_.seed(options_.seed);
    // Assigning a new MusicPlayer above dropped its callback, so it is set again here. It reads
    // onMusic at call time, so a hook installed later is still reached, and calls a copy so the
    // hook may replace itself.
    music_.onChange = [this](const std::string& name) {
        if (onMusic) {
            auto hook = onMusic;
            hook(name);
        }
    };
    if (options_.useDevice) {
        std::string why;
        device_ = MixerDevice::Open(why);
        if (!device_) Log::Info("audio: " + why + "; sound runs silently");
    }
}

void AudioSystem::CloseDevice() {
    if (!device_) return;
    // Channel numbers mean nothing once the device is gone; -1 marks the entries as silent while
    // they stay in the lists.
    for (int& c : channels_) c = -1;
    for (Voice& v : voices_) v.channel = -1;
    device_.reset();
}

// Sounds and music end before the bank is replaced, since queued plays and voices refer to its
// entries by name. Clearing reported_ lets a name still missing from the new bank be logged again.
bool AudioSystem::LoadBank(std::string_view bankFile) {
    StopAll();
    music_.Stop(0.0f);
    SyncMusic();
    reported_.clear();
    inTurn_.clear();
    return bank_.Load(options_.contentRoot, bankFile);
}

bool AudioSystem::KnownGroup(std::string_view name) {
    if (name.empty()) return false;
    if (bank_.FindGroup(name)) return true;
    if (reported_.insert(std::string(name)).second)
        Log::Error("audio: no sound group \"" + std::string(name) + "\" in the bank; it plays nothing");
    return false;
}

void AudioSystem::Play(std::string_view name, float delaySeconds, float volume) {
    if (!KnownGroup(name)) return;
    if (delaySeconds > 0.0f) {
        pending_.push_back({nextId_++, std::string(name), delaySeconds, Unit(volume)});
        return;
    }
    Fire(*bank_.FindGroup(name), Unit(volume));
}

void AudioSystem::Fire(const SoundGroup& group, float volume) {
    size_t pick = 0;
    // A single-clip group skips the choice and draws no random number. An in-turn group with three
    // clips gives 0, 1, 2, 0 through its counter modulo 3.
    if (group.clips.size() > 1) {
        if (group.order == ClipOrder::Random) {
            pick = size_t(random_() % group.clips.size());
        } else {
            auto it =
                std::find_if(inTurn_.begin(), inTurn_.end(), [&](auto& e) { return e.first == group.name; });
            if (it == inTurn_.end()) it = inTurn_.insert(inTurn_.end(), {group.name, 0});
            pick = it->second++ % group.clips.size();
        }
    }
    const SoundClip& clip = group.clips[pick];
    // Makes room before adding: with a limit of 64 and 64 sounding, the oldest at index 0 goes and
    // the new one is the 64th again. A limit of 0 counts as 1.
    while (!instances_.empty() && instances_.size() >= std::max<size_t>(1, options_.maxInstances))
        EndInstance(0, true);
    SoundInstance inst{nextId_++, group.name, clip.file, group.loop ? kForever : float(clip.seconds),
                       group.volume * volume};
    // A channel of -1, from no device or a failed start, still gives a recorded instance, so
    // IsPlaying and the hook behave the same in silence.
    const int channel = device_ ? device_->PlayEffect(clip.path, group.loop, EffectGain(inst.volume)) : -1;
    instances_.push_back(std::move(inst));
    channels_.push_back(channel);
    if (onSound) {
        auto hook = onSound;  // the hook may play or stop sounds
        hook(group.name);
    }
}

// With `halt` the clip is cut off at once; without it the channel is only given back, so a clip
// the mixer has not quite finished can play out.
void AudioSystem::EndInstance(size_t index, bool halt) {
    if (device_ && channels_[index] >= 0) {
        if (halt)
            device_->Halt(channels_[index]);
        else
            device_->Release(channels_[index]);
    }
    instances_.erase(instances_.begin() + std::ptrdiff_t(index));
    channels_.erase(channels_.begin() + std::ptrdiff_t(index));
}

void AudioSystem::Stop(std::string_view name) {
    // Runs from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = instances_.size(); i-- > 0;)
        if (instances_[i].name == name) EndInstance(i, true);
    std::erase_if(pending_, [&](const Pending& p) { return p.name == name; });
}

void AudioSystem::StopAll() {
    while (!instances_.empty()) EndInstance(instances_.size() - 1, true);
    pending_.clear();
}

bool AudioSystem::IsPlaying(std::string_view name) const {
    return PlayingCount(name) > 0;
}

int AudioSystem::PlayingCount(std::string_view name) const {
    return int(std::count_if(instances_.begin(), instances_.end(), [&](auto& i) { return i.name == name; }));
}

int AudioSystem::PendingCount(std::string_view name) const {
    return int(std::count_if(pending_.begin(), pending_.end(), [&](auto& p) { return p.name == name; }));
}

float AudioSystem::EffectGain(float instanceVolume) const {
    return effectsOn_ ? instanceVolume * master_ * effectsVolume_ : 0.0f;
}

void AudioSystem::ApplyEffectVolumes() {
    if (!device_) return;
    for (size_t i = 0; i < instances_.size(); ++i)
        if (channels_[i] >= 0) device_->SetVolume(channels_[i], EffectGain(instances_[i].volume));
}

void AudioSystem::Changed() {
    if (onSettingsChanged) {
        auto hook = onSettingsChanged;
        hook();
    }
}

// Does not call Changed, unlike the other setters, because the master gain is not persisted.
void AudioSystem::SetMasterVolume(float volume) {
    master_ = Unit(volume);
    ApplyEffectVolumes();
}

void AudioSystem::SetEffectsVolume(float volume) {
    // Compares the clamped value, so asking for 1.5 while at 1.0 changes nothing and does not call
    // the hook.
    if (Unit(volume) == effectsVolume_) return;
    effectsVolume_ = Unit(volume);
    ApplyEffectVolumes();
    Changed();
}

void AudioSystem::SetEffectsOn(bool on) {
    if (on == effectsOn_) return;
    effectsOn_ = on;
    ApplyEffectVolumes();
    Changed();
}

void AudioSystem::SetMusicVolume(float volume) {
    if (Unit(volume) == musicVolume_) return;
    musicVolume_ = Unit(volume);
    SyncMusic();
    Changed();
}

void AudioSystem::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    SyncMusic();
    Changed();
}

void AudioSystem::PlayMusic(std::string_view name, MusicSwitch mode, float seconds) {
    if (!name.empty() && !bank_.FindMusic(name)) {
        // The "music:" prefix keeps track names apart from group names in reported_, so one name
        // can be logged once for each kind.
        if (reported_.insert("music:" + std::string(name)).second)
            Log::Error("audio: no music \"" + std::string(name) + "\" in the bank; the music stays as it is");
        return;
    }
    music_.Play(name, mode, seconds);
    SyncMusic();
}

void AudioSystem::StopMusic(float seconds) {
    music_.Stop(seconds);
    SyncMusic();
}

// Matches voices_ to the music player by voice id. Voices that ended are halted first, which frees
// their channels for those started in the second loop. A muted voice keeps its channel at gain 0
// and so keeps its place.
void AudioSystem::SyncMusic() {
    const std::vector<MusicVoice> sounding = music_.Voices();
    for (size_t i = voices_.size(); i-- > 0;) {
        const bool alive =
            std::any_of(sounding.begin(), sounding.end(), [&](auto& v) { return v.id == voices_[i].id; });
        if (alive) continue;
        if (device_) device_->Halt(voices_[i].channel);
        voices_.erase(voices_.begin() + std::ptrdiff_t(i));
    }
    for (const MusicVoice& v : sounding) {
        const MusicTrack* track = bank_.FindMusic(v.name);
        // For example, a fade gain of 0.5, a track volume of 0.8 and a music volume of 0.5 give
        // 0.2.
        const float gain = musicOn_ && track ? v.gain * track->volume * musicVolume_ : 0.0f;
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](auto& mine) { return mine.id == v.id; });
        if (it == voices_.end()) {
            const int channel = device_ && track ? device_->PlayMusic(track->clip.path, gain) : -1;
            // Recorded even when the channel is -1, so a failed start is not tried again every
            // frame.
            voices_.push_back({v.id, channel});
        } else if (device_) {
            device_->SetVolume(it->channel, gain);
        }
    }
}

void AudioSystem::Update(float scaledDelta, float unscaledDelta) {
    const float real = std::max(0.0f, unscaledDelta);
    // Instances age before due plays fire, so a clip started in this frame keeps its full length
    // until the next one.
    for (size_t i = instances_.size(); i-- > 0;) {
        instances_[i].remaining -= real;
        if (instances_[i].remaining <= 0.0f) EndInstance(i, false);
    }
    const float scaled = std::max(0.0f, scaledDelta);
    for (Pending& p : pending_) p.remaining -= scaled;
    // One due play at a time, earliest first: a hook may stop or add plays in between.
    for (;;) {
        auto due = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->remaining <= kDueSlack && (due == pending_.end() || it->remaining < due->remaining ||
                                               (it->remaining == due->remaining && it->order < due->order)))
                due = it;
        if (due == pending_.end()) break;
        // The entry is moved out and erased before firing, since a hook that queues or stops plays
        // changes pending_ and would invalidate `due`.
        Pending p = std::move(*due);
        pending_.erase(due);
        if (const SoundGroup* group = bank_.FindGroup(p.name)) Fire(*group, p.volume);
    }
    music_.Update(real);
    SyncMusic();
}

}  // namespace sea
