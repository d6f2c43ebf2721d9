/*
 * Turns offers of work, which may come every frame, into progress at a limited rate. Action1Time
 * is the core; the By variants only resolve a node to its DragItem, which may be null, and
 * Receiver picks the component to drive.
 */
#include "interaction/DragItemContinuousAnimBase.h"

#include <typeinfo>

#include "core/LimitExec.h"
#include "interaction/DragItem.h"
#include "platform/core/Log.h"

namespace seaside {

namespace {
constexpr float kUnitSeconds = 0.1f;  // one accepted unit per 0.1 s at most

DragItem* ItemOf(sea::Node* node) {
    return node ? node->GetComponent<DragItem>() : nullptr;
}
}  // namespace

bool DragItemContinuousAnimBase::Action1Time(DragItem* dragItem) {
    if (LimitExec::IsUsable("Action1Time", kUnitSeconds, *this)) {
        // With durationTime 3 a unit adds 0.1 / 3, about 0.033, so about 30 accepted units reach
        // 1.
        value += kUnitSeconds / durationTime;
        Anim1Time(dragItem);
    }
    valueChangeEvent.Invoke(value);
    return value >= 1;
}

void DragItemContinuousAnimBase::Anim1Time(DragItem* dragItem) {
    sea::Log::Info(dragItem ? dragItem->GetNode().Name() : std::string("(no item)"));
}

void DragItemContinuousAnimBase::Action1TimeBy(sea::Node* dragItem) {
    Action1Time(ItemOf(dragItem));
}

void DragItemContinuousAnimBase::Anim1TimeBy(sea::Node* dragItem) {
    Anim1Time(ItemOf(dragItem));
}

DragItemContinuousTarget* DragItemContinuousAnimBase::Receiver(const sea::Node& target) {
    for (DragItemContinuousTarget* t : target.GetComponents<DragItemContinuousTarget>())
        if (typeid(*t) != typeid(DragItemContinuousAnimBase)) return t;
    return nullptr;
}

}  // namespace seaside
