#pragma once
// The full-screen black picture the canvas transitions fade over a switch of canvases.
#include "platform/core/Node.h"

namespace sea {
class Canvas;
class CanvasGroup;
}  // namespace sea

namespace seaside {

class BlackOverlay {
  public:
    /// Creates "blackGO" under `parent`: scale 1, position 0, stretched over the parent, an opaque
    /// black image, and a canvas group at `alpha` (returned) that lets the pointer reach nothing below.
    static sea::CanvasGroup* Create(sea::Node& parent, float alpha);
    /// Puts the canvas's node on (alpha 1, blocking the pointer) or off (alpha 0, letting it
    /// through); a canvas going off also stops the particle systems under it.
    static void SwitchCanvas(sea::Canvas* canvas, bool on);
};

}  // namespace seaside
