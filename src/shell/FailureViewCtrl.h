#pragma once
// The failure panel of the level that can be lost: Play() shows the node's ViewDisplay with the
// failure sound; its restart button calls Restart().
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class FailureViewCtrl : public sea::Component {
  public:
    /// Shows the panel and plays "失败".
    void Play();
    /// Loads "Level4_2Part" through the scene loader.
    void Restart();

    /// Registers the type and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
