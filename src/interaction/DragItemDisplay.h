#pragma once
// Marks a node as a drag item's display; no behaviour.
#include "platform/core/Component.h"

namespace seaside {

class DragItemDisplay : public sea::Component {};

}  // namespace seaside
