#pragma once
// Components that take the mouse wheel also derive from this; the event system sends the wheel
// to the nearest one up the tree from the node under the pointer.
#include "platform/input/PointerEventData.h"

namespace sea {

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// Called at frame step 2 when the wheel turned; eventData.scrollDelta holds the turn.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace sea
