#pragma once
// Two integers of configuration that scene data puts on a node for other components to read
// (the rewarded-ad button builds its unlock key from them, the dress-up model saves under
// `intValue1`). No behaviour of its own.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DataInt : public sea::Component {
  public:
    int intValue1 = 0;
    int intValue2 = 0;

    /// Registers the type and its two fields, in this order.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
