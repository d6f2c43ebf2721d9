#pragma once
// The target check of a drag item: while the item is carried, each frame measures the 2D
// distance from the check point to every target still in the list. One-shot mode hits the
// first target in reach (radius distance x 0.01 x 1.5 world units) and counts hits down with
// the shared `triggerTime`; continuous mode (radius distance x 0.01) hands one unit of work to
// every target in reach per check in which the check point moved.
#include <vector>

#include "core/MyMessage.h"
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItemBase;

class ItemActionTrigger : public sea::Component {
  public:
    std::vector<sea::Ref<sea::Node>> targetTrans;
    bool IsTriggerInOrder = false;
    /// Hit radius in UI units.
    float distance = 50;
    /// The point that must reach a target; the trigger's own node when unset.
    sea::Ref<sea::Node> checkPoint;
    /// False: missing and inactive targets are skipped (dead ones always are).
    bool checkDisableGO = true;
    bool isShowGuide = true;
    bool guideTypeIsHand = false;
    /// Sent when the last target is used up (nothing when it has no receiver).
    MyMessage finMsg;
    /// The item checked for: a free or a track item on this node or above it.
    sea::Ref<DragItemBase> parentDragItem;
    bool isActive = false;
    bool is1Time1Target = true;
    int triggerTime = 1;
    NodeEvent triggerEvent;
    bool isBackHomeWhenFinish = true;
    bool isCheckWhenTouch = true;
    bool isCheckWhenUnTouch = false;
    sea::Vec2 lastPos{};

    /// Finds the item (same node, else the nearest parent).
    void OnCreated() override;
    /// Arms at each pick-up and disarms at each drag end of the item.
    void OnFirstFrame() override;
    /// Checks the targets while armed.
    void OnTick() override;

    /// Arms the check: drops missing targets and points the guide at the next one.
    virtual void SetActive();
    /// Disarms the check.
    void Setdeactive() { isActive = false; }
    /// One check of all targets.
    void Check1Time();
    /// Reports a hit on the target at `index`: triggerEvent, then the target's launcher.
    void ActionStart(int index);
    /// After a reaction: home when no target is left ("count = 0"), else re-armed.
    void ContinueCtrl();
    /// Points the tutorial guide at the next target (the first in order, else the nearest).
    void ShowGuide();
    /// Gives the trigger a "CheckPoint" child when it has no check point.
    void AddPoint();
    /// The world point that is checked.
    sea::Vec3 CheckPosition() const;

  private:
    void RemoveMissing();
    void RemoveEntry(const sea::Ref<sea::Node>& target);
    void ListEmptied(bool sendHome);
    bool subscribed_ = false;
};

}  // namespace seaside
