#pragma once
// The drag items' way to the tutorial guide: the scene's Guide, or hooks linked in its place
// (tests). Every call is a no-op when there is neither, so a scene without a guide stays playable.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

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
    /// Points at the next of a trigger's targets: the first one when `inOrder`, else the one
    /// closest to `from`; the hand when `hand`, else the arrow. Nothing without a live target.
    static void ShowAtNextTarget(const sea::Node& from, const std::vector<sea::Ref<sea::Node>>& targets, bool inOrder,
                                 bool hand);

  private:
    static Hooks& Current();
};

}  // namespace seaside
