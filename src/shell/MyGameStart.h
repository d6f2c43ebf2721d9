#pragma once
// Kicks off a scene: sends its message on its first frame, when every component of the scene
// has been created.
#include "core/MyMessage.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class MyGameStart : public sea::Component {
  public:
    MyMessage myMessage;

    /// Sends myMessage (nothing when it has no target).
    void OnFirstFrame() override;

    /// Registers the type and its message field.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
