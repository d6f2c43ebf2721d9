#pragma once
// One target of a level step: its first activation marks it finished, removes its trigger parts,
// shows its display and tells the nearest StepFinish above it. Later activations are ignored.
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace seaside {

class ItemFinish : public sea::Component {
  public:
    bool isFinish = false;
    /// Raised with (hit position, the node that hit) when the target is completed.
    seaside::TriggerEvent TriggerEvent;

    /// Listens to the node's TriggerActivation (added when missing).
    void OnFirstFrame() override;
    /// Completes the target once.
    void Activated(sea::Vec3 pos, sea::Node* go);
};

}  // namespace seaside
