#pragma once
// A marker for canvases that take pointer input. Every canvas is hit-tested by the UiRaycaster
// whether it has one or not; the component exists so that scene data and code that add one
// (a raised item's nested canvas) find the type.
#include "platform/core/Component.h"

namespace sea {

class TypeRegistry;

class GraphicRaycaster : public Component {
  public:
    /// Registers the marker type.
    static void Register(TypeRegistry& registry);
};

}  // namespace sea
