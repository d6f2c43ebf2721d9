#pragma once
// A sequence step whose thing (This) follows the finger. Distance mode: once This comes within
// targetDistance of targetPosGO (or of the first close entry of targetPosGOArray) it glides
// there in 0.5 s and the sequence goes on. Trigger mode: rubbing over trigger colliders
// activates them, drops effects, plays a rub sound and, with useTriggerValue, ends the step
// after ten accepted messages. Checks only run once This moved more than 0.2 world units.
#include <string>
#include <vector>

#include "core/MyMessage.h"
#include "interaction/FollowStartType.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TweenRef.h"
#include "ui/UIInteractiveItem.h"

namespace sea {
class Canvas;
}

namespace seaside {

class TriggerActivation;

class FollowMouse : public UIInteractiveItem {
  public:
    /// The place to reach (distance mode).
    sea::Ref<sea::Node> targetPosGO;
    /// Several places; the first one within reach becomes targetPosGO.
    std::vector<sea::Ref<sea::Node>> targetPosGOArray;
    /// Reach radius in world units; 0 or less, or 100, takes it from the target's width.
    float targetDistance = -1;
    /// This follows the finger.
    bool isDraging = false;
    /// Following is paused while a reaction runs.
    bool inAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    /// Sent when the place is reached.
    MyMessage actionMessage;
    /// Sent when the finger is lifted, unless NotCancel.
    MyMessage cancelMessage;
    bool NotCancel = false;
    /// Lifting the finger puts This back at local position zero.
    bool positionResetWhenUntouch = false;
    /// Trigger mode (colliders under Point) instead of distance mode.
    bool isTriggerCheck = false;
    /// The point checked in trigger mode; This when unset.
    sea::Ref<sea::Node> Point;
    /// A single target, copied into targetTriggers when that is empty.
    sea::Ref<sea::Node> targetTrigger;
    /// The accepted targets; empty: any node with a TriggerActivation.
    std::vector<sea::Ref<sea::Node>> targetTriggers;
    /// Searched when targetTriggers is empty; empty: the default layers.
    sea::LayerMask castLayerMask{};
    /// Pause of following after each hit; 0 for none.
    float InTriggerWaitTime = 0;
    /// Sent while over a target, at most every triggerMessageSendInterval().
    MyMessage InTriggerMessage;
    /// Sent on every check that finds no target.
    MyMessage OutTriggerMessage;
    /// Ten InTriggerMessage sends end the step.
    bool useTriggerValue = false;
    /// Seconds of rubbing the ten messages take at the least.
    float triggerDurationTime = 1;
    float lastSendTime = 0;
    /// Rub progress; a 32-bit float so that ten steps of 0.1 reach 1.
    float triggerValue = 0;
    /// Resource path of the effect made while rubbing; empty for none.
    std::string triggerEffect;
    /// Where effects appear; the component's own node when unset.
    sea::Ref<sea::Node> triggerExportPoint;
    float triggerEffectLife = 5;
    float triggerEffectCreateInterval = 0.5f;
    float lastCreateTime = 0;
    std::string triggerSound;
    /// A refusal shake of This every 5 s while nobody touches.
    bool ShakeWhenWait = false;
    sea::Ref<sea::Canvas> mCanvas;
    sea::TweenRef tweener;
    sea::Vec3 lastPos{};
    float lastClickTime = 1;

    /// Minimum time between two InTriggerMessage sends.
    float triggerMessageSendInterval() const { return triggerDurationTime / 10; }

    /// Derives the reach radius, finds the canvas and defaults the trigger targets.
    void Init() override;
    /// Starts (or stops) waiting for the press or following at once, as followStartType says.
    void SetEnable(bool value) override;
    /// The base NextStep.
    void NextStep() override;
    /// Idle shake, following, release handling and the movement-gated checks.
    void OnTick() override;
    /// Stops listening to the press relay.
    void OnDestroyed() override;

    /// Sends cancelMessage.
    void Cancel();
    /// Checks Point (or This).
    void TriggerCheck();
    /// Every collider at the position; accepted ones give InTrigger, none gives OutTrigger.
    void TriggerCheck(sea::Vec3 position);
    /// The place is reached: actionMessage, glide there in 0.5 s, then NextStep.
    void ActionStart();
    /// Following resumes.
    void ActionEnd();
    /// The sliding hand from This to where it must go, when the scene has a guide.
    void ShowGuide();
    /// One hit: activation, rate-limited effect, sound and message, progress.
    void InTrigger(sea::Vec3 position, TriggerActivation* triggerActivation);
    /// A check found no target: the rub sound stops 0.5 s later; OutTriggerMessage.
    void OutTrigger();
    /// Cancels pending timed calls and plays the rub sound.
    void StartTriggerSound();
    /// Stops the rub sound 0.5 s from now (cancellable).
    void StopTriggerSound();
    /// Stops the rub sound now.
    void StopTriggerSoundInvoke();
    /// The press on This that starts following (ClickStart).
    void OnPointerDown();
    using sea::Component::OnPointerDown;

  private:
    void FollowPointer();
    void MovedCheck();
    void RemovePressListener();
    sea::Ref<sea::Component> relay_;
    int pressListener_ = 0;
};

}  // namespace seaside
