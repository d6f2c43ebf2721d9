#pragma once
// Clips the drawing and the hit testing of its node and everything below it to the node's
// rectangle, as it appears on screen (its bounding box when rotated). Masks inside masks clip
// to the overlap.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/ViewMapping.h"

namespace sea {

class TypeRegistry;

class RectMask2D : public Component {
  public:
    RectMask2D() { SetRole(ComponentRole::RectMask); }
    /// Registers the type.
    static void Register(TypeRegistry& registry);

    /// The node's rectangle on screen through a view, in pixels.
    Rect ScreenRect(const ViewMapping& view) const;
};

}  // namespace sea
