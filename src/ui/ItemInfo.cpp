/*
 * Records a node's placement and alpha, and can put the placement back later.
 */
#include "ui/ItemInfo.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace seaside {

ItemInfo::ItemInfo(sea::Node& node) : go(&node) {
    // The rectangle must exist before the anchored position is read.
    node.EnsureRect();
    startPosition = {node.AnchoredPosition(), node.LocalPosition().z};
    startRotation = node.LocalEuler();
    startScale = node.LocalScale();
    startAlpha = node.GetOrAddComponent<sea::CanvasGroup>()->Alpha();
}

sea::CanvasGroup* ItemInfo::GetCanvasGroup() const {
    sea::Node* n = go.Get();
    return n ? n->GetOrAddComponent<sea::CanvasGroup>() : nullptr;
}

// Alpha is not restored here. The anchored position is set first, then z is replaced in the
// resulting local position, which keeps the new x and y.
void ItemInfo::RestorePlacement() const {
    sea::Node* n = go.Get();
    if (!n) return;
    n->SetAnchoredPosition(startPosition.xy());
    sea::Vec3 p = n->LocalPosition();
    p.z = startPosition.z;
    n->SetLocalPosition(p);
    n->SetLocalEuler(startRotation);
    n->SetLocalScale(startScale);
}

}  // namespace seaside
