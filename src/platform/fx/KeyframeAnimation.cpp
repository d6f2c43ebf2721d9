/*
 * Plays one clip at a time by turning elapsed time into a time within a pass and writing each
 * track's value to its node. Play picks the clip, resolves the track nodes once through Bind and
 * writes the first pose; after that OnLateTick feeds Advance, which either writes the next pose or
 * ends the run and raises the event. Bindings match the clip's tracks by index, so Bind has to run
 * before Apply whenever the clip changes. The clip list is public and may change during play, so
 * the current clip is kept as an index that is checked before use.
 */
#include "platform/fx/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/AnimatedPicture.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

// The first clip wins when names repeat. The pointer goes into the clips vector and is only good
// until that list changes.
const AnimationClip* KeyframeAnimation::FindClip(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void KeyframeAnimation::Play() {
    if (clips.empty()) {
        Log::Error("KeyframeAnimation on '" + GetNode().Path() + "' has no clips to play");
        return;
    }
    // Goes through the named overload with its default of -1 passes, so a defaultClip that matches
    // no clip is logged there and nothing starts.
    Play(defaultClip.empty() ? std::string_view(clips.front().name) : std::string_view(defaultClip));
}

bool KeyframeAnimation::Play(std::string_view name, int passes) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("KeyframeAnimation on '" + GetNode().Path() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // Nothing has been changed up to this point, so an unknown name leaves a running clip playing.
    current_ = int(clip - clips.data());
    passes_ = passes < 0 ? clip->DefaultPasses() : passes;
    elapsed_ = 0;
    playing_ = true;
    // Bind comes first because Apply writes through the bindings. Applying time 0 now shows the
    // first pose at once instead of at the next late tick.
    Bind(*clip);
    Apply(*clip, 0);
    return true;
}

void KeyframeAnimation::Stop() {
    playing_ = false;
}

bool KeyframeAnimation::IsPlaying(std::string_view clip) const {
    return playing_ && current_ >= 0 && size_t(current_) < clips.size() &&
           clips[size_t(current_)].name == clip;
}

std::string KeyframeAnimation::CurrentClip() const {
    return current_ >= 0 && size_t(current_) < clips.size() ? clips[size_t(current_)].name : std::string();
}

void KeyframeAnimation::OnEnabled() {
    // Checks for clips here so that a component without any stays quiet, where Play would log an
    // error.
    if (playOnEnable && !clips.empty()) Play();
}

void KeyframeAnimation::OnLateTick() {
    if (!playing_) return;
    Clock& clock = Engine::Get().Time();
    Advance(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void KeyframeAnimation::Advance(float dt) {
    if (!playing_) return;
    if (current_ < 0 || size_t(current_) >= clips.size()) {
        playing_ = false;  // the clip list changed under it
        return;
    }
    const AnimationClip& clip = clips[size_t(current_)];
    const float length = clip.PassLength();
    // Negative speed is held at 0, which freezes the pose and does not rewind it.
    elapsed_ += dt * std::max(speed, 0.0f);
    // A count of 0 never ends. A 2 second clip with 3 passes ends at 6 seconds; a finite clip of
    // zero length ends on the first call.
    if (passes_ > 0 && elapsed_ >= length * float(passes_)) {
        // The last pass ends where it ends: forwards, or back at the start for an even ping-pong.
        const bool backwards = clip.wrap == AnimationWrap::PingPong && passes_ % 2 == 0;
        // Writes the exact end pose, since the step usually overshoots it. Two ping-pong passes go
        // out and back and so finish at 0, three finish at the full length.
        Apply(clip, backwards ? 0.0f : length);
        // Cleared before the event, so a listener that calls Play from it starts a new run that
        // nothing here then stops.
        playing_ = false;
        const std::string name = clip.name;  // a listener may change the clip list
        onClipEnd.Invoke(name);
        return;
    }
    if (passes_ == 0 && length > 0 && elapsed_ > length * 4096.0f)
        elapsed_ =
            std::fmod(elapsed_, 2.0f * length);  // keeps precision; an even count keeps the ping-pong phase
    Apply(clip, PoseTime(clip, elapsed_));
}

float KeyframeAnimation::PoseTime(const AnimationClip& clip, float elapsed) const {
    const float length = clip.PassLength();
    if (length <= 0) return 0;
    // Example for a 2 second ping-pong clip at 2.5 seconds: pass is 1 and local is 0.5; the odd
    // pass runs backwards, so the pose time is 1.5.
    const float pass = std::floor(elapsed / length);
    const float local = elapsed - pass * length;
    const bool backwards = clip.wrap == AnimationWrap::PingPong && std::fmod(pass, 2.0f) != 0;
    return backwards ? length - local : local;
}

void KeyframeAnimation::Bind(const AnimationClip& clip) {
    // Fresh entries reset shownKey to -1, so a restarted clip writes its stepped keys again even
    // if the same key was showing before.
    bindings_.assign(clip.tracks.size(), Binding{});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& t = clip.tracks[i];
        // An empty path means the component's own node. Problems found below are logged once per
        // Play; the entry then keeps an empty node, which Apply passes over.
        Node* n = t.path.empty() ? &GetNode() : GetNode().Find(t.path);
        const std::string where = "KeyframeAnimation on '" + GetNode().Path() + "', clip '" + clip.name +
                                  "', track " + std::to_string(i);
        if (!n) {
            Log::Error(where + ": no node at '" + t.path + "'; the track is skipped");
            continue;
        }
        const bool colour = t.property == AnimatedProperty::Color || t.property == AnimatedProperty::Alpha;
        if (colour && !AnimatedPicture::Has(*n)) {
            Log::Error(where + ": '" + n->Path() + "' has no picture to colour; the track is skipped");
            continue;
        }
        if (t.property == AnimatedProperty::Sprite && !AnimatedPicture::HasSprite(*n)) {
            Log::Error(where + ": '" + n->Path() + "' has no image or sprite renderer; the track is skipped");
            continue;
        }
        // Only z is animated, so x and y are remembered here and written back with each new z.
        const Vec3 e = n->LocalEuler();
        bindings_[i] = {Ref<Node>(n), {e.x, e.y}, -1};
    }
}

void KeyframeAnimation::Apply(const AnimationClip& clip, float clipTime) {
    const Ref<Component> self(this);
    // Bounded by both lists, as tracks added to the clip after Bind have no binding until the next
    // Play.
    for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        Node* n = b.node.Get();
        // The node may have gone, or be on its way out, since it was bound.
        if (!n || n->IsDestroying()) continue;
        const AnimationTrack& t = clip.tracks[i];
        if (t.Stepped()) {
            const int k = t.KeyAt(clipTime);
            // Between key changes a stepped track writes nothing, so a value set by other code
            // stays until the next key.
            if (k == b.shownKey) continue;  // swaps only when the key changes
            b.shownKey = k;
        }
        float v[4];
        if (!t.Sample(clipTime, v)) continue;
        switch (t.property) {
            case AnimatedProperty::Position:
                // Nodes with a rect are moved by their anchored position. In both branches z is
                // touched only when the track has three components; otherwise the node keeps its
                // own.
                if (n->HasRect()) {
                    n->SetAnchoredPosition({v[0], v[1]});
                    if (t.components == 3) n->SetLocalPosition({n->LocalPosition().xy(), v[2]});
                } else {
                    n->SetLocalPosition({v[0], v[1], t.components == 3 ? v[2] : n->LocalPosition().z});
                }
                break;
            case AnimatedProperty::Rotation:
                n->SetLocalRotation(Quat::Euler(b.baseEuler.x, b.baseEuler.y, v[0]));
                break;
            case AnimatedProperty::Scale: {
                const Vec3 s = n->LocalScale();
                // One component scales x and y alike and leaves z as it is.
                if (t.components == 1)
                    n->SetLocalScale({v[0], v[0], s.z});
                else
                    n->SetLocalScale({v[0], v[1], t.components == 3 ? v[2] : s.z});
                break;
            }
            case AnimatedProperty::Color:
                AnimatedPicture::SetColor(*n, {v[0], v[1], v[2], v[3]});
                break;
            case AnimatedProperty::Alpha:
                AnimatedPicture::SetAlpha(*n, v[0]);
                break;
            case AnimatedProperty::Sprite:
                // Uses the key index stored by the stepped branch above, because a sprite is
                // looked up by key and not taken from the sampled floats.
                AnimatedPicture::SetSprite(*n, t.Keys()[size_t(b.shownKey)].sprite);
                break;
            case AnimatedProperty::Active:
                // Active flags are sampled as floats, so anything above 0.5 counts as on.
                n->SetActive(v[0] > 0.5f);
                break;
        }
        if (!self.Get()) return;  // switching a node off may have destroyed this component
    }
}

void KeyframeAnimation::Register(TypeRegistry& r) {
    using K = KeyframeAnimation;
    // Play is overloaded, so the cast picks the version without arguments; PlayClip gives scene
    // data a way to pass a name.
    r.Add<K, Component>("KeyframeAnimation")
        .Field("clips", &K::clips)
        .Field("defaultClip", &K::defaultClip)
        .Field("playOnEnable", &K::playOnEnable)
        .Field("speed", &K::speed)
        .Field("useUnscaledTime", &K::useUnscaledTime)
        .Field("onClipEnd", &K::onClipEnd)
        .Method("Play", static_cast<void (K::*)()>(&K::Play))
        .Method("PlayClip", &K::PlayClip)
        .Method("Stop", &K::Stop);
}

}  // namespace sea
