#pragma once
// Behind the "home" and "map" buttons: leaves for the ad manager's map or start scene ("Map" and
// "Start" without one), dropping every pending deferred call first.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class SceneChangeCtrl : public sea::Component {
  public:
    /// Loads the map scene.
    void ToMap();
    /// Loads the start scene.
    void ToStart();

    /// Registers the type and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
