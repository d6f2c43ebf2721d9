/*
 * Forwards the widgets' requests to the UI components and keeps no state of its own, so components
 * are looked up on the node at the time of the call.
 */
#include "platform/widgets/WidgetUi.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/RectMask2D.h"

namespace sea {

bool WidgetUi::GroupsAllowInteraction(const Node& node) { return CanvasGroup::InteractableAt(node); }

void WidgetUi::SetTint(Graphic& graphic, Color tint) { graphic.SetTint(tint); }

Color WidgetUi::Tint(const Graphic& graphic) { return graphic.Tint(); }

bool WidgetUi::SetFill(Node& node, float amount) {
    UiImage* image = node.GetComponent<UiImage>();
    // An image of another type is left untouched and gives false, just like a missing one, so the
    // caller can show the amount another way.
    if (!image || image->Type() != ImageType::Filled) return false;
    image->SetFillAmount(amount);
    return true;
}

Graphic* WidgetUi::FindGraphic(Node& node) { return node.GetComponent<Graphic>(); }

void WidgetUi::EnsureClipping(Node& node) { node.GetOrAddComponent<RectMask2D>(); }

}  // namespace sea
