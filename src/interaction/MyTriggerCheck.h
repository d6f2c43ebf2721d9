#pragma once
// Decides whether a point (a dragged thing) lies on a target by asking the 2D physics which
// colliders are under it. Embedded in the controls that drag things; they call InitWithGO once
// and Check() every frame while dragging. A check only looks again once the point moved more
// than DetectionErrorValue since the last look.
#include <vector>

#include "core/SceneEvents.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

struct MyTriggerCheck {
    bool isInTrigger = true;
    /// The accepted targets; empty: any node with a TriggerActivation.
    std::vector<sea::Ref<sea::Node>> targetTriggers;
    /// Layer bits searched when targetTriggers is empty; 0: the default layers.
    int castLayerMask = 0;
    /// The point that must enter a target; the owner's node when unset.
    sea::Ref<sea::Node> checkPoint;
    /// Raised with (point, hit node) on every check that finds an accepted target.
    TriggerEvent InTriggerEvent;
    /// Raised once when the point has left the targets.
    sea::SceneEvent OutTriggerEvent;
    sea::Vec3 lastPos{};
    float DetectionErrorValue = 0.2f;

    /// Defaults checkPoint and gives every target a TriggerActivation and a box collider of its
    /// rectangle size (with an image) or 100 x 100.
    void InitWithGO(sea::Node& parent);
    /// One look under the check point, when it moved far enough.
    void Check();
    /// Inside: raises InTriggerEvent.
    void InTriggerActionInvoke(sea::Vec3 position, sea::Node* collisionGO);
    /// Outside: raises OutTriggerEvent once on leaving.
    void OutTriggerActionInvoke();

    template <class V>
    void Reflect(V& v) {
        v("isInTrigger", isInTrigger);
        v("targetTriggers", targetTriggers);
        v("castLayerMask", castLayerMask);
        v("checkPoint", checkPoint);
        v("InTriggerEvent", InTriggerEvent);
        v("OutTriggerEvent", OutTriggerEvent);
        v("lastPos", lastPos);
        v("DetectionErrorValue", DetectionErrorValue);
    }
};

}  // namespace seaside
