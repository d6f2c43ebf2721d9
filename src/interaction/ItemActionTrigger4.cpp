/*
 * Runs its own cycle of arming, checking and resuming for a drag item. The item's start event arms
 * it and its stop event disarms it, and each armed tick runs either the one-shot or the continuous
 * check. A one-shot hit disarms the trigger and calls the item's ActionStart before the listeners
 * run; ContinueCtrl or the next start event arms it again. Continuous work leaves it armed.
 */
#include "interaction/ItemActionTrigger4.h"

#include <string>

#include "core/CoordinateConversion.h"
#include "core/NodeTreeExtensions.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "interaction/DragItemContinuousAnimBase.h"
#include "platform/core/Log.h"

namespace seaside {

namespace {
constexpr float kOneShotFactor = 1.5f;
constexpr float kMinMove = 0.01f;  // world units the check point must move for continuous work
}  // namespace

void ItemActionTrigger4::OnFirstFrame() {
    if (!parentDragItem) parentDragItem = GetNode().GetComponentInParent<DragItem>();
    // Once this default is set, AddPoint has no effect, because it keeps an existing check point.
    if (!checkPoint && parentDragItem) checkPoint = sea::Ref<sea::Node>(&parentDragItem->GetNode());
    if (!parentDragItem || subscribed_) return;
    subscribed_ = true;
    sea::Ref<ItemActionTrigger4> self(this);
    parentDragItem->ChildActionStartEvent.AddListener([self] {
        if (self) self->SetActive();
    });
    parentDragItem->ChildActionStopEvent.AddListener([self] {
        if (self) self->Setdeactive();
    });
}

void ItemActionTrigger4::OnTick() {
    // An idle tick leaves lastPos alone, so the first check after a new pick-up measures movement
    // from the last point checked in the previous drag.
    if (!isActive || targetTrans.empty()) return;
    const sea::Vec2 p = CheckPosition().xy();
    const float radius = distance * CoordinateConversion::UIDistance2World;
    if (is1Time1Target) {
        CheckOneShot(p, radius);
    } else {
        CheckContinuous(p, radius);
    }
    lastPos = p;
}

void ItemActionTrigger4::CheckOneShot(sea::Vec2 p, float radius) {
    for (size_t i = 0; i < targetTrans.size(); ++i) {
        const sea::Ref<sea::Node> target = targetTrans[i];
        if (target.Alive()) {
            const float r = sea::Vec2::Distance(p, target->Position().xy());
            // With distance 50 the radius is 0.5, so a target 0.6 away is hit here but would be
            // out of reach in continuous mode.
            if (r < radius * kOneShotFactor) {
                sea::Log::Info("distance:" + std::to_string(r));
                sea::Log::Info("targetName:" + target->Name());
                // The target is still in the list while the listeners run, so a ContinueCtrl
                // called from inside one counts it as remaining.
                ActionStart(static_cast<int>(i));
                RemoveEntry(target);  // by identity: the listeners may have changed the list
                return;
            }
        }
        // In order mode the first entry alone decides, even a dead one; SetActive drops missing
        // entries at arming.
        if (IsTriggerInOrder) return;
    }
}

void ItemActionTrigger4::CheckContinuous(sea::Vec2 p, float radius) {
    const std::vector<sea::Ref<sea::Node>> walk = targetTrans;  // work may complete entries
    for (const sea::Ref<sea::Node>& target : walk) {
        if (!target.Alive()) continue;
        const float r = sea::Vec2::Distance(p, target->Position().xy());
        sea::Log::Info("距离" + std::to_string(r));
        if (r >= radius) continue;
        const float moved = sea::Vec2::Distance(p, lastPos);
        sea::Log::Info("移动距离" + std::to_string(moved));
        // A move of 0.005 since the last check counts as resting and gives no work, while one of
        // 0.02 does.
        if (moved <= kMinMove) continue;
        DragItemContinuousTarget* receiver = DragItemContinuousAnimBase::Receiver(*target);
        if (!receiver) {
            sea::Log::Error("不存在 DragItemContinuousAnim");
            continue;
        }
        // A target with work left stays listed and the walk goes on, so several targets in reach
        // can be worked in one check; the first one completed ends it.
        if (!receiver->Action1Time(parentDragItem.Get())) continue;
        RemoveEntry(target);
        // This flag governs continuous mode only: ContinueCtrl sends the item home from an empty
        // list without reading it.
        if (targetTrans.empty() && isBackHomeWhenFinish && parentDragItem) parentDragItem->BackHome();
        return;
    }
}

void ItemActionTrigger4::SetActive() {
    isActive = true;
    // Erasing from the back keeps the indices still to be visited valid.
    for (size_t i = targetTrans.size(); i-- > 0;)
        if (!targetTrans[i]) targetTrans.erase(targetTrans.begin() + static_cast<long>(i));
    if (!targetTrans.empty() && isShowGuide) ShowGuide();
}

void ItemActionTrigger4::ShowGuide() {
    DragGuideLink::ShowAtNextTarget(GetNode(), targetTrans, IsTriggerInOrder, guideTypeIsHand);
}

void ItemActionTrigger4::ContinueCtrl() {
    // The item has no ItemActionTrigger to resume it, so the freeze ends here.
    if (parentDragItem) parentDragItem->ActionEnd();
    if (targetTrans.empty()) {
        sea::Log::Info("count = 0");
        if (parentDragItem) parentDragItem->BackHome();
        return;
    }
    SetActive();
}

void ItemActionTrigger4::ActionStart(int index) {
    if (index < 0 || static_cast<size_t>(index) >= targetTrans.size()) return;
    const sea::Ref<sea::Node> target = targetTrans[static_cast<size_t>(index)];
    // Disarmed before the event is raised, so a listener that calls ContinueCtrl at once leaves
    // the trigger armed; in the opposite order this line would undo that.
    isActive = false;
    if (parentDragItem) parentDragItem->ActionStart();
    triggerEvent.Invoke(target.Get());
}

void ItemActionTrigger4::AddPoint() {
    if (checkPoint) return;
    checkPoint = NodeTreeExtensions::AddChildRect(&GetNode(), "CheckPoint");
}

sea::Vec3 ItemActionTrigger4::CheckPosition() const {
    return checkPoint ? checkPoint->Position() : GetNode().Position();
}

// Does nothing when a listener has already taken the target out.
void ItemActionTrigger4::RemoveEntry(const sea::Ref<sea::Node>& target) {
    for (auto it = targetTrans.begin(); it != targetTrans.end(); ++it) {
        if (*it == target) {
            targetTrans.erase(it);
            return;
        }
    }
}

}  // namespace seaside
