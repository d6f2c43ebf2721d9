#pragma once
// The drag items' way to the tutorial guide: the scene's Guide, or hooks linked in its place
// (tests). Every call is a no-op when there is neither, so a scene without a guide stays playable.
#include <functional>

#include "platform/core/Math.h"

namespace seaside {

class DragGuideLink {
  public:
    /// What a linked guide does for each call; unset members do nothing.
    struct Hooks {
        std::function<void(sea::Vec3)> createAt;       // the hand at a world point
        std::function<void(sea::Vec3)> createArrowAt;  // the arrow at a world point
        std::function<void()> end;                     // the guide goes away
    };
    /// Replaces the hooks; an unset hook falls back to the scene's Guide.
    static void Link(Hooks hooks);
    /// Shows the hand at a world point.
    static void CreateAt(sea::Vec3 pos);
    /// Shows the arrow at a world point.
    static void CreateArrowAt(sea::Vec3 pos);
    /// Ends the guide.
    static void End();

  private:
    static Hooks& Current();
};

}  // namespace seaside
