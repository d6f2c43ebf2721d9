#pragma once
// The work receiver of a continuous-mode target: each accepted unit of work (at most one every
// 0.1 s) adds 0.1 / durationTime to value, so with the default 3 s about 3 s of rubbing
// complete it however fast the finger moves. The checks drive only its subclasses: a target
// carrying just this base gets no work.
#include "core/SceneEvents.h"
#include "interaction/DragItemContinuousTarget.h"

namespace seaside {

class DragItem;

class DragItemContinuousAnimBase : public DragItemContinuousTarget {
  public:
    /// Progress; only grows (0 to 1 and a little beyond).
    float value = 0;
    /// Seconds of rubbing that complete the target.
    float durationTime = 3;
    /// Raised with value on every offered unit, accepted or not.
    FloatEvent valueChangeEvent;

    /// One unit of work offered by `dragItem`; true once value reached 1.
    bool Action1Time(DragItem* dragItem) override;
    /// Runs for every accepted unit; the base logs the item's name.
    virtual void Anim1Time(DragItem* dragItem);

    /// Action1Time for scene data and messages: the item is the node's DragItem; the result is dropped.
    void Action1TimeBy(sea::Node* dragItem);
    /// Anim1Time for scene data and messages.
    void Anim1TimeBy(sea::Node* dragItem);

    /// The receiver the continuous checks drive on `target`: its first DragItemContinuousTarget
    /// that is more than a bare DragItemContinuousAnimBase; nullptr when there is none.
    static DragItemContinuousTarget* Receiver(const sea::Node& target);
};

}  // namespace seaside
