#pragma once
// The screen the game draws to: its size in pixels. The application sets it from --size or from
// the window; canvases and cameras read it every frame, so a change takes effect on the next
// layout (the next raycast, tick or draw).
#include "platform/core/Math.h"

namespace sea {

class Screen {
  public:
    /// Width in pixels (at least 1).
    static int Width();
    /// Height in pixels (at least 1).
    static int Height();
    /// Width and height in pixels as floats.
    static Vec2 Size() { return {float(Width()), float(Height())}; }
    /// Sets the size (values below 1 become 1); shared with the application services.
    static void SetSize(int width, int height);
};

}  // namespace sea
