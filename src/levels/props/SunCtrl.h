#pragma once
// The smiling sun of a scene: what it would laugh with, kept for scene data. It does nothing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class SunCtrl : public sea::Component {
  public:
    sea::Ref<sea::Node> laugh;
    std::string soundName;

    /// Registers the type and its fields.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
