#pragma once
// SDL's software renderer drawing into an RGBA picture of a chosen size: headless screenshots,
// tests and the game's own screen capture. Needs no video subsystem and no display.
#include <memory>

#include "platform/render/SdlRenderer.h"

namespace sea {

class OffscreenRenderer : public SdlRenderer {
  public:
    /// A renderer with a width x height output (at least 1 x 1). Null and logged when SDL cannot make one.
    static std::unique_ptr<OffscreenRenderer> Create(int width = 1280, int height = 720);
    ~OffscreenRenderer() override;

    std::string Name() const override { return "offscreen"; }
    void EndFrame() override;
    /// The output as it stands: after EndFrame, the finished frame.
    Image Capture() override { return ReadPixels(); }
    IntSize OutputSize() const override { return size_; }
    /// Changes the output size; textures stay valid. The output is cleared. False and logged on failure.
    bool Resize(int width, int height);

  private:
    OffscreenRenderer(std::shared_ptr<RenderDevice> device, IntSize size, SDL_Texture* target);

    IntSize size_;
    SDL_Texture* target_;  // the frame; belongs to the device's SDL renderer
};

}  // namespace sea
