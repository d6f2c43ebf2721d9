#pragma once
// Litter whose picture shows only once it has left the place it lay: while its parent is the one
// it had on its first frame the node's image is off; picked up or put into a bag, it is on.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class HaiLaJiItem : public sea::Component {
  public:
    /// The parent on the first frame.
    sea::Ref<sea::Node> OrigionParent;

    /// Remembers the parent and applies the rule at once.
    void OnFirstFrame() override;
    /// The image is enabled exactly while the parent is another node.
    void OnTick() override;

    /// Registers the type and its field.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
