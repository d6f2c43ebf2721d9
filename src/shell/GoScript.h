#pragma once
// Loads a scene-configured scene when told to (wired to buttons and events).
#include <string>

#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class GoScript : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The scene to load.
    std::string ToScene;

    /// Loads ToScene through the scene loader.
    void GoToNextScene();
};

}  // namespace seaside
