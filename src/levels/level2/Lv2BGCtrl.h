#pragma once
// A marker for scene data; it has no behaviour.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Lv2BGCtrl : public sea::Component {
  public:
    /// Registers the type.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
