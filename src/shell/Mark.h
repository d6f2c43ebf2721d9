#pragma once
// A marker on the map: one per level, the place the player's marker moves to. It has no
// behaviour of its own; the map finds marks through its list.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Mark : public sea::Component {
  public:
    /// Registers the type (no fields).
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
