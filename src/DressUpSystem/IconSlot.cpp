/*
 * Fills the holder node inside a list cell with an icon copy, clearing out the previous one first
 * so that a cell can be refilled, and sets pictures on image nodes.
 */
#include "DressUpSystem/IconSlot.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"

namespace seaside {

sea::Node* IconSlot::Place(sea::Node& cell, const NodeTemplate& icon) {
    sea::Node* slot = cell.FindChild(kSlotName);
    if (!slot) {
        slot = cell.CreateChild(kSlotName);
        slot->EnsureRect();
        slot->SetAnchoredPosition({0, 0});
        slot->SetLocalScale({1, 1, 1});
    }
    // Destroying a child changes the slot's own child list, so the loop walks a separate copy. Its
    // references are tested in case a node is already gone.
    std::vector<sea::Ref<sea::Node>> old(slot->Children().begin(), slot->Children().end());
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (sea::Node* n = it->Get()) sea::Engine::Get().DestroyImmediate(*n);
    if (!icon.IsSet()) return nullptr;
    sea::Node* made = icon.Instantiate(slot);
    if (!made) return nullptr;
    made->EnsureRect();
    made->SetAnchoredPosition({0, 0});
    made->SetLocalScale({1, 1, 1});
    return made;
}

void IconSlot::SetIcon(sea::Node* imageNode, const sea::SpriteRef& newIcon) {
    if (!imageNode) return;
    auto* image = imageNode->GetComponent<sea::UiImage>();
    if (!image) return;
    image->SetSprite(newIcon);
    // Sized after the sprite is set, so that the new picture's size is the one used.
    image->SetNativeSize();
}

}  // namespace seaside
