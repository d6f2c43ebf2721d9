#pragma once
// Plays keyframe clips on a node and the nodes below it: local position, z rotation, scale,
// a picture's colour and alpha, sprite swaps (frame flips) and active flags. It stands in
// for skeletal and state-machine animation: the default clip plays each time the component
// becomes active and enabled, with the clip's own number of passes.
//
// It advances in the late tick by the frame's scaled delta (or the unscaled one) times speed.
// When a clip with a finite number of passes ends, the last pose is written exactly, the clip
// stops, and onClipEnd is raised once with the clip's name. Stop never raises it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/fx/AnimationClip.h"
#include "platform/scene/SceneEvent.h"

namespace sea {

class TypeRegistry;

class KeyframeAnimation : public Component {
  public:
    /// Registers the fields and methods for scene data.
    static void Register(TypeRegistry& registry);

    /// The clips it can play, by name.
    std::vector<AnimationClip> clips;
    /// The clip Play() and enabling play; empty means the first clip.
    std::string defaultClip;
    /// Plays the default clip each time the component becomes active and enabled.
    bool playOnEnable = true;
    /// Time factor; negative values count as 0.
    float speed = 1;
    /// Advances in real time, unaffected by the time scale.
    bool useUnscaledTime = false;
    /// Raised with the clip's name when a clip ends by itself.
    SceneEventT<std::string> onClipEnd;

    /// Plays the default clip from its start with its own number of passes; logged when there is none.
    void Play();
    /// Plays a clip by name from its start; passes < 0 takes the clip's own count, 0 is endless.
    /// False (logged, nothing changes) for an unknown name.
    bool Play(std::string_view clip, int passes = -1);
    /// Plays a clip by name with its own number of passes (for scene events and messages).
    void PlayClip(const std::string& clip) { Play(clip); }
    /// Stops where it is; the pose stays and no end event is raised.
    void Stop();
    /// Playing any clip.
    bool IsPlaying() const { return playing_; }
    /// Playing the clip of that name.
    bool IsPlaying(std::string_view clip) const;
    /// The clip playing or last played; empty before the first Play.
    std::string CurrentClip() const;
    /// Seconds into the current clip's run (passes included), before speed is applied to the step.
    float Elapsed() const { return elapsed_; }
    /// The clip of that name, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Moves the playing clip on by dt seconds of animation time and writes the pose.
    void Advance(float dt);

    /// Plays the default clip when playOnEnable is set and there are clips.
    void OnEnabled() override;
    /// Advances the playing clip by the frame's delta.
    void OnLateTick() override;

  private:
    struct Binding {
        Ref<Node> node;
        Vec2 baseEuler;     // x and y of the node's rotation when bound; z is animated
        int shownKey = -1;  // last applied key of a stepped track
    };
    void Bind(const AnimationClip& clip);
    void Apply(const AnimationClip& clip, float clipTime);
    float PoseTime(const AnimationClip& clip, float elapsed) const;

    int current_ = -1;
    int passes_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
    std::vector<Binding> bindings_;
};

}  // namespace sea
