#pragma once
// The target side of a trigger check: a hit activates it and raises triggerEvent. With
// oneTime the first activation disables it and removes its collider, so it cannot be hit again.
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace seaside {

class TriggerActivation : public sea::Component {
  public:
    bool oneTime = false;
    /// Raised with (hit position, the node that hit) on each activation.
    TriggerEvent triggerEvent;

    /// Activation at position zero.
    void Activation(sea::Node* go);
    /// Disables itself and destroys the collider when oneTime, then raises triggerEvent.
    void Activation(sea::Vec3 pos, sea::Node* go);
    /// Authoring set-up: a box collider of the image sprite's pixel size, or 100 x 100.
    void EditorInit();
};

}  // namespace seaside
