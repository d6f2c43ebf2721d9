#pragma once
// A clothes button of Level 5: a tap asks the Level 5 manager of the loaded scenes to dress the
// next of the family in clothes `clothesId`. It reaches the manager by name, so it works in any
// scene; without a manager it logs and does nothing.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ClothesChangeBtn : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The manager's type and operation.
    static constexpr const char* kManagerType = "Lv5GameManager";
    static constexpr const char* kOperation = "AddClothes2People";

    int clothesId = 0;

    /// The node's button (added if missing) calls Click.
    void OnFirstFrame() override;
    /// Hands clothesId to the Level 5 manager.
    void Click();
};

}  // namespace seaside
