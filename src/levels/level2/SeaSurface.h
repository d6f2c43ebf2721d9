#pragma once
// The sea surface trigger: a splash where something leaves it.
#include "platform/core/Component.h"

namespace sea {
class Collider2D;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class SeaSurface : public sea::Component {
  public:
    /// Registers the type.
    static void Register(sea::TypeRegistry& r);

    /// Shows "WaterFlower" at the leaving collider's node and plays "rushui_shuihua".
    void OnTriggerExit(sea::Collider2D& other) override;
};

}  // namespace seaside
