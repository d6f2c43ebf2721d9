#pragma once
// Puts an icon in a list cell: the cell's child "slot" (made when missing) is emptied and holds a
// copy of the icon template at its centre, unscaled.
#include "DressUpSystem/NodeTemplate.h"
#include "platform/ui/SpriteRef.h"

namespace seaside {

class IconSlot {
  public:
    /// Name of the holder child.
    static constexpr const char* kSlotName = "slot";

    /// Empties the cell's "slot" and places a copy of `icon` in it; the copy, or nullptr when the
    /// template is unset or missing (the slot then stays empty).
    static sea::Node* Place(sea::Node& cell, const NodeTemplate& icon);
    /// Sets an image node's picture and sizes it to the picture's own size; nothing without an image.
    static void SetIcon(sea::Node* imageNode, const sea::SpriteRef& newIcon);
};

}  // namespace seaside
