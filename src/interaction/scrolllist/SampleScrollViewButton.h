#pragma once
// Marks a button of a simple list (it has no behaviour of its own).
#include "platform/core/Component.h"

namespace seaside {

class SampleScrollViewButton : public sea::Component {};

}  // namespace seaside
