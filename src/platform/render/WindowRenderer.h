#pragma once
// Draws into a Window: the hardware renderer when there is one, else SDL's software renderer.
// Vsync on by default. Pixels are read back only when a capture is asked for.
#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"
#include "platform/render/Window.h"

namespace sea {

/// How the window renderer is chosen.
struct WindowRendererOptions {
    /// An SDL render driver name ("opengl", "opengles2", "software"); empty lets SDL choose.
    std::string driver;
    bool vsync = true;
};

class WindowRenderer : public SdlRenderer {
  public:
    /// A renderer for the window, falling back to software. Null and logged when neither works.
    static std::unique_ptr<WindowRenderer> Create(std::shared_ptr<Window> window,
                                                  const WindowRendererOptions& options = {});
    ~WindowRenderer() override;

    std::string Name() const override { return "window:" + driver_; }
    /// True when SDL's software renderer draws (no hardware renderer was available).
    bool IsSoftware() const { return DrawsInSoftware(); }
    /// Sends the frame and presents it; keeps a copy first when RequestCapture was called.
    void EndFrame() override;
    /// Inside a frame, what is drawn so far; after EndFrame, the copy kept for RequestCapture or
    /// KeepEveryFrame (logged and empty when none was kept: the presented buffer cannot be read).
    Image Capture() override;
    /// Keeps a copy of the current frame at its EndFrame, for a Capture after presenting.
    void RequestCapture() { captureRequested_ = true; }
    /// Keeps a copy of every frame at its EndFrame, so that a Capture holds the last one
    /// presented (a run that saves its last frame; reading the pixels back costs each frame).
    void KeepEveryFrame(bool keep) { keepEveryFrame_ = keep; }
    const std::shared_ptr<Window>& GetWindow() const { return window_; }

  private:
    WindowRenderer(std::shared_ptr<RenderDevice> device, std::shared_ptr<Window> window, std::string driver);

    std::shared_ptr<Window> window_;
    std::string driver_;
    bool captureRequested_ = false;
    bool keepEveryFrame_ = false;
    Image lastCapture_;
};

}  // namespace sea
