#pragma once
// The sprayer of Level 1: every report over the pile wets it (fills the wet stage); leaving it
// stops the shower sound.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ShaCtrl;

class ItemPenshuiCtrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    std::vector<sea::TweenRef> tweeners;
    bool isInTrigger = false;
    sea::Ref<ShaCtrl> shaCtrl;
    /// Scene data's spray effect; the behaviour does not read it.
    sea::Ref<sea::Node> effect;

    /// A report over the pile: the wet stage grows.
    void InTrigger();
    /// Left the pile (or never there): "淋浴水声" stops.
    void OutTrigger();
};

}  // namespace seaside
