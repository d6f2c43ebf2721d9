/*
 * Tests whether a carried item has reached one of its targets and triggers the reaction. The
 * item's start event arms the check and its stop event disarms it; in between, OnTick runs
 * Check1Time while targets remain. One-shot mode passes a hit to ActionStart and uses targets up
 * by count, while continuous mode feeds receivers until they report completion. Both modes shrink
 * targetTrans, and finMsg goes out when such a removal empties it.
 */
#include "interaction/ItemActionTrigger.h"

#include "core/CoordinateConversion.h"
#include "core/NodeTreeExtensions.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "interaction/DragItemAnimLauncher.h"
#include "interaction/DragItemContinuousAnimBase.h"
#include "platform/core/Log.h"

namespace seaside {

namespace {
constexpr float kOneShotFactor = 1.5f;
constexpr float kMinMove = 0.01f;  // world units the check point must move for continuous work
}  // namespace

void ItemActionTrigger::OnCreated() {
    if (parentDragItem) return;
    parentDragItem = GetNode().GetComponentInParent<DragItemBase>();
}

void ItemActionTrigger::OnFirstFrame() {
    // Second attempt, for an item that was not yet above this node in OnCreated; subscribed_ keeps
    // the listeners from being added twice.
    if (!parentDragItem) parentDragItem = GetNode().GetComponentInParent<DragItemBase>();
    if (!parentDragItem || subscribed_) return;
    subscribed_ = true;
    sea::Ref<ItemActionTrigger> self(this);
    parentDragItem->ChildActionStartEvent.AddListener([self] {
        if (self) self->SetActive();
    });
    parentDragItem->ChildActionStopEvent.AddListener([self] {
        if (!self) return;
        self->isActive = false;
        // Check1Time does not test isActive, so this release check still runs after disarming.
        if (self->isCheckWhenUnTouch) self->Check1Time();
    });
}

void ItemActionTrigger::OnTick() {
    if (isActive && !targetTrans.empty() && isCheckWhenTouch) Check1Time();
}

void ItemActionTrigger::SetActive() {
    isActive = true;
    RemoveMissing();
    if (!targetTrans.empty() && isShowGuide) ShowGuide();
}

sea::Vec3 ItemActionTrigger::CheckPosition() const {
    return checkPoint ? checkPoint->Position() : GetNode().Position();
}

void ItemActionTrigger::Check1Time() {
    const sea::Vec2 p = CheckPosition().xy();
    const float radius = distance * CoordinateConversion::UIDistance2World;
    if (is1Time1Target) {
        // Reactions run synchronously and may change the list: the size is re-read each step and
        // the hit entry is removed by identity.
        for (size_t i = 0; i < targetTrans.size(); ++i) {
            const sea::Ref<sea::Node> target = targetTrans[i];
            if (!target.Alive()) continue;
            if (!checkDisableGO && !target->ActiveSelf()) continue;
            const float r = sea::Vec2::Distance(p, target->Position().xy());
            if (r < radius * kOneShotFactor) {
                ActionStart(static_cast<int>(i));
                // The count is shared by all targets and stays at 0 once used up: starting at 3,
                // two hits only count, the third removes its target, and each later hit removes
                // its own at once. A negative value never removes any.
                if (triggerTime > 0) --triggerTime;
                if (triggerTime == 0) {
                    RemoveEntry(target);
                    if (targetTrans.empty()) ListEmptied(false);
                }
                break;
            }
            // In order, only the first eligible entry is measured; entries skipped above do not
            // block the next one.
            if (IsTriggerInOrder) break;
        }
    } else {
        const bool moved = sea::Vec2::Distance(p, lastPos) > kMinMove;
        const std::vector<sea::Ref<sea::Node>> walk = targetTrans;  // work may complete entries
        for (const sea::Ref<sea::Node>& target : walk) {
            if (!target.Alive()) continue;
            if (!checkDisableGO && !target->ActiveSelf()) continue;
            const float r = sea::Vec2::Distance(p, target->Position().xy());
            if (r >= radius || !moved) continue;
            DragItemContinuousTarget* receiver = DragItemContinuousAnimBase::Receiver(*target);
            if (!receiver) {
                sea::Log::Error("不存在 DragItemContinuousAnim");
                continue;
            }
            // A track item fails the cast, so the receiver then gets nullptr.
            if (receiver->Action1Time(dynamic_cast<DragItem*>(parentDragItem.Get()))) {
                const size_t before = targetTrans.size();
                RemoveEntry(target);
                // The size comparison keeps finMsg from going out here when the work itself
                // already took the entry off the list.
                if (targetTrans.size() < before && targetTrans.empty()) ListEmptied(isBackHomeWhenFinish);
            }
        }
    }
    // Updated on every check, so movement counts per check: steps of 0.005 units never add up to
    // kMinMove.
    lastPos = p;
}

void ItemActionTrigger::ActionStart(int index) {
    if (index < 0 || static_cast<size_t>(index) >= targetTrans.size()) return;
    const sea::Ref<sea::Node> target = targetTrans[static_cast<size_t>(index)];
    if (!target) return;
    triggerEvent.Invoke(target.Get());
    // Listeners may have destroyed the target, so it is tested again before the launcher lookup.
    if (!target) return;
    if (auto* launcher = target->GetComponent<DragItemAnimLauncher>()) {
        sea::Node* item = parentDragItem ? &parentDragItem->GetNode() : &GetNode();
        launcher->AnimPlay(item);
    }
}

void ItemActionTrigger::ContinueCtrl() {
    if (targetTrans.empty()) {
        sea::Log::Info("count = 0");
        if (parentDragItem) parentDragItem->BackHome();
        return;
    }
    SetActive();
}

void ItemActionTrigger::ShowGuide() {
    DragGuideLink::ShowAtNextTarget(GetNode(), targetTrans, IsTriggerInOrder, guideTypeIsHand);
}

void ItemActionTrigger::AddPoint() {
    if (checkPoint) return;
    checkPoint = NodeTreeExtensions::AddChildRect(&GetNode(), "CheckPoint");
}

void ItemActionTrigger::RemoveMissing() {
    // Walks backwards so that erasing does not shift entries still to be visited.
    for (size_t i = targetTrans.size(); i-- > 0;)
        if (!targetTrans[i]) targetTrans.erase(targetTrans.begin() + static_cast<long>(i));
}

void ItemActionTrigger::RemoveEntry(const sea::Ref<sea::Node>& target) {
    // Removes the first match only; a target listed twice keeps its second entry.
    for (auto it = targetTrans.begin(); it != targetTrans.end(); ++it) {
        if (*it == target) {
            targetTrans.erase(it);
            return;
        }
    }
}

void ItemActionTrigger::ListEmptied(bool sendHome) {
    finMsg.SendMessage();
    if (sendHome && parentDragItem) parentDragItem->BackHome();
}

}  // namespace seaside
