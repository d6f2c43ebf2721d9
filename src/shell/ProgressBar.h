#pragma once
// A bar that shows how far a task has come: a slider whose value tweens, shown and hidden
// through the node's ViewItemDisplay together with the particle systems under the node.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class ParticleSystem;
class Slider;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ProgressBar : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The bar.
    sea::Ref<sea::Slider> slider;
    /// Every particle system under the node, taken on its first frame.
    std::vector<sea::Ref<sea::ParticleSystem>> particleSystems;
    /// Registers as the class-wide Instance when created.
    bool IsInstance = false;
    bool isShowing = false;
    /// The running value tween.
    sea::TweenRef tweener;

    /// The last bar created with IsInstance.
    static inline sea::Ref<ProgressBar> Instance;

    /// Shows the bar and plays its particles; false (changing nothing) when it already shows.
    virtual bool Show();
    /// Kills the slider's tweens, sets it to 0, then Show().
    virtual void ShowWithZero();
    /// Kills the slider's tweens.
    virtual void Stop();
    /// Tweens the slider to `value` over `duration` seconds, linear.
    virtual void UpdateValue(float value, float duration);
    /// Kills the value tween; when showing, hides the bar and stops its particles (`check` is unused).
    virtual void Hide(bool check);
    /// Fills from 0 to 1 in `time` seconds and hides itself `time` seconds after the call.
    virtual void Show(float time);

    /// Registers as Instance when IsInstance is set.
    void OnCreated() override;
    /// Collects the particle systems under the node.
    void OnFirstFrame() override;

    // Parameterless and one-argument forms for scene events and messages.
    void PlayShow() { Show(); }
    void PlayShowWithZero() { ShowWithZero(); }
    void PlayStop() { Stop(); }
    void PlayHide(bool check) { Hide(check); }
    void PlayShowFor(float time) { Show(time); }
};

}  // namespace seaside
