#pragma once
// Carries an item's id and dress type on its node for scene data; nothing reads it.
#include "DressUpSystem/DressType.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DressUpItemInfo : public sea::Component {
  public:
    /// Registers the type with its two fields.
    static void Register(sea::TypeRegistry& r);

    int id = 0;
    DressType dressType = DressType::Error;
};

}  // namespace seaside
