#pragma once
// What a target of a continuous-mode check receives: one unit of work per check in which the
// carried item moves inside its range. Target components derive from it.
#include "platform/core/Component.h"

namespace seaside {

class DragItem;

class DragItemContinuousTarget : public sea::Component {
  public:
    /// One unit of work by `dragItem`; true once the target is complete.
    virtual bool Action1Time(DragItem* dragItem) = 0;
};

}  // namespace seaside
