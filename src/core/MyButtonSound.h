#pragma once
// Gives the button on its node the standard click sound ("click_btn").
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class MyButtonSound : public sea::Component {
  public:
    /// Adds the click sound to the button on this node (logged and skipped when there is none).
    void OnFirstFrame() override;

    /// Registers the type.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
