#pragma once
// A stand-alone target check for a drag item. A one-shot hit (distance x 0.01 x 1.5 world
// units) always uses the target up, freezes the item and raises triggerEvent with the target;
// no launcher is called, so a listener must end the freeze with ContinueCtrl. Continuous mode
// works one target per check, like ItemActionTrigger. It has no release check and no finMsg;
// the second field set is carried for scene data only.
#include <vector>

#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItem;

class ItemActionTrigger4 : public sea::Component {
  public:
    std::vector<sea::Ref<sea::Node>> targetTrans;
    bool IsTriggerInOrder = false;
    /// Hit radius in UI units.
    float distance = 50;
    /// The point that must reach a target; the item's node when unset.
    sea::Ref<sea::Node> checkPoint;
    bool isShowGuide = true;
    bool guideTypeIsHand = false;
    NodeEvent triggerEvent;
    sea::Ref<DragItem> parentDragItem;
    bool isActive = false;
    bool is1Time1Target = true;
    bool isBackHomeWhenFinish = true;
    std::vector<sea::Ref<sea::Node>> targetTrans2;
    bool IsTriggerInOrder2 = false;
    float distance2 = 50;
    sea::Ref<sea::Node> checkPoint2;
    bool is1Time1Target2 = true;
    bool isBackHomeWhenFinish2 = true;
    sea::Vec2 lastPos{};

    /// Finds the item, arms at its pick-ups and disarms at its drag ends; defaults the check point.
    void OnFirstFrame() override;
    /// The per-frame check while armed.
    void OnTick() override;

    /// Arms the check: drops missing targets and points the guide at the next one.
    virtual void SetActive();
    /// Disarms the check.
    void Setdeactive() { isActive = false; }
    /// Points the tutorial guide at the next target (the first in order, else the nearest).
    void ShowGuide();
    /// Ends the item's freeze, then sends it home ("count = 0") when no target is left, else re-arms.
    void ContinueCtrl();
    /// A hit on the target at `index`: disarms, freezes the item, raises triggerEvent.
    void ActionStart(int index);
    /// Gives the trigger a "CheckPoint" child when it has no check point.
    void AddPoint();
    /// The world point that is checked.
    sea::Vec3 CheckPosition() const;

  private:
    void CheckOneShot(sea::Vec2 p, float radius);
    void CheckContinuous(sea::Vec2 p, float radius);
    void RemoveEntry(const sea::Ref<sea::Node>& target);
    bool subscribed_ = false;
};

}  // namespace seaside
