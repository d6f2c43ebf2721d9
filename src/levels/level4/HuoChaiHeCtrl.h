#pragma once
// The matchbox: the child rubs the match head over the striking surface (the trigger relay below
// the box); each strike adds 0.1 to a value that starts at 0.1, shown on a bar, and the ninth
// lights the match: a flame, "xiaochenggong" and "火烤", the box stops taking strikes and
// finishMessage starts the burning match.
#include "core/MyMessage.h"
#include "levels/props/RelayListener.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class Slider;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class UIInteractiveManager;
class ViewItemDisplay;

class HuoChaiHeCtrl : public sea::Component {
  public:
    /// Seconds after Play at which the arrow points at the match.
    static constexpr float kGuideDelay = 0.8f;

    /// The flame that lights, with a particle system.
    sea::Ref<sea::Node> effect;
    /// The unlit match.
    sea::Ref<ViewItemDisplay> huoChai;
    /// Switched off when the match lights.
    sea::Ref<sea::Node> huoEffect;
    /// The strike bar and its panel.
    sea::Ref<sea::Slider> finishSlider;
    sea::Ref<ViewItemDisplay> finishSliderView;
    /// Sent when the match lights.
    MyMessage finishMessage;
    /// The striking surface, the first trigger relay below the box (found on the first frame).
    sea::Ref<TriggerActivation> triggerActivation;
    /// The sequence that lets the child rub the unlit match.
    sea::Ref<UIInteractiveManager> startBtn;
    /// Strike progress; a 32-bit float so that nine steps of 0.1 from 0.1 reach 1.
    float value = 0.1f;

    /// Listens to the striking surface; the bar at 0.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Shows the match and its bar, starts the rubbing and points the arrow at it 0.8 s later.
    void Play();
    /// One strike.
    void ValueAdd();
    /// The arrow over the match.
    void ShowGuide();
    /// The match is lit (once).
    void Finish();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    RelayListener relay_;
    bool lit_ = false;
};

}  // namespace seaside
