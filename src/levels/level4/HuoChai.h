#pragma once
// Shows a match's flame when told to.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class HuoChai : public sea::Component {
  public:
    sea::Ref<sea::Node> effect;

    /// Activates the flame.
    void ShowEffect();

    /// Registers the type, its field and its operation.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
