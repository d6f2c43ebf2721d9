#pragma once
// The placement of one animated node, captured once when its display is set up: animations
// play relative to it, even if the node was moved since.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {
class CanvasGroup;
class Node;
}  // namespace sea

namespace seaside {

struct ItemInfo {
    sea::Ref<sea::Node> go;
    /// Anchored position of the UI rectangle, with the local z.
    sea::Vec3 startPosition;
    /// Local Euler angles in degrees.
    sea::Vec3 startRotation;
    sea::Vec3 startScale{1, 1, 1};
    /// Alpha of the node's canvas group (which is added when missing).
    float startAlpha = 1;

    ItemInfo() = default;
    /// Captures the node's placement now; gives it a UI rectangle and a canvas group if missing.
    explicit ItemInfo(sea::Node& node);

    /// The node's canvas group, added when missing; nullptr once the node is gone.
    sea::CanvasGroup* GetCanvasGroup() const;
    /// Puts the node back to the captured position, rotation and scale.
    void RestorePlacement() const;
};

}  // namespace seaside
