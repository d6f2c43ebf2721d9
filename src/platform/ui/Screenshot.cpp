/*
 * Draws an extra frame into a temporary offscreen renderer and hands back its pixels, which
 * Capture saves as a PNG. An empty image is the failure signal between the two.
 */
#include "platform/ui/Screenshot.h"

#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"

namespace sea {

Image Screenshot::Render(int width, int height) {
    // One unusable dimension replaces both: Render(800, 0) gives the full screen size, not a
    // picture 800 wide.
    if (width <= 0 || height <= 0) {
        width = Screen::Width();
        height = Screen::Height();
    }
    auto renderer = OffscreenRenderer::Create(width, height);
    if (!renderer) {
        Log::Error("Screenshot: no offscreen surface of " + std::to_string(width) + "x" +
                   std::to_string(height));
        return {};
    }
    SceneRenderer::DrawFrame(*renderer);
    return renderer->Capture();
}

bool Screenshot::Capture(const std::string& path) {
    const Image picture = Render();
    if (picture.Empty()) {
        Log::Error("Screenshot: nothing was drawn, so '" + path + "' was not written");
        return false;
    }
    return picture.SavePng(path);
}

}  // namespace sea
