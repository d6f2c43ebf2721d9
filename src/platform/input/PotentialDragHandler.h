#pragma once
// Components that take drags may also derive from this to hear about a press that could become
// their drag (to stop a fling, or to drag at once by clearing eventData.useDragThreshold).
#include "platform/input/PointerEventData.h"

namespace sea {

class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    /// Called at the press, on the components of the node that would receive the drag.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace sea
