#pragma once
// Pictures of the current scene drawn offscreen (the window's frame is never read back):
// for --screenshot, tests and the game's own screen capture.
#include <string>

#include "platform/render/Image.h"

namespace sea {

class Screenshot {
  public:
    /// Draws the scene as it stands at the screen size and writes a PNG; false and logged on failure.
    static bool Capture(const std::string& path);
    /// Draws the scene as it stands at a size (the screen's when 0); empty and logged on failure.
    static Image Render(int width = 0, int height = 0);
};

}  // namespace sea
