/*
 * Opens an SDL renderer on a window and ends its frames, keeping a copy of the pixels when asked.
 * Create tries hardware, then software. EndFrame stores the copy in lastCapture_ before
 * presenting, and Capture returns that copy between frames or reads the live pixels inside one.
 */
#include "platform/render/WindowRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/SystemLibraries.h"

namespace sea {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(std::shared_ptr<Window> window,
                                                       const WindowRendererOptions& options) {
    if (!window) {
        Log::Error("Window renderer: no window");
        return nullptr;
    }
    // Choosing a driver by hint turns batching off unless it is asked for too.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Hints must be set before SDL_CreateRenderer, which reads them while picking a driver.
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.driver.c_str());
    auto device = std::make_shared<RenderDevice>();
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    device->renderer.reset(SDL_CreateRenderer(window->Native(), -1, flags));
    if (!device->renderer) {
        Log::Warning(std::string("Window renderer: no hardware renderer (") + SDL_GetError() +
                     "); drawing in software");
        device->renderer.reset(SDL_CreateRenderer(window->Native(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!device->renderer) {
        Log::Error(std::string("Window renderer: cannot start any renderer: ") + SDL_GetError());
        return nullptr;
    }
    KeepSystemLibrariesLoaded();
    SDL_RendererInfo info{};
    // info starts zeroed, so if this query fails the name is null and the driver is called
    // "unknown".
    SDL_GetRendererInfo(device->renderer.get(), &info);
    return std::unique_ptr<WindowRenderer>(
        new WindowRenderer(std::move(device), std::move(window), info.name ? info.name : "unknown"));
}

WindowRenderer::WindowRenderer(std::shared_ptr<RenderDevice> device, std::shared_ptr<Window> window,
                               std::string driver)
    : SdlRenderer(std::move(device)), window_(std::move(window)), driver_(std::move(driver)) {}

// Members of this class are destroyed before those of the base, so without the reset window_ would
// be released while the inherited device_ still held the renderer.
WindowRenderer::~WindowRenderer() {
    // The SDL renderer must go before the window it draws into.
    device_.reset();
}

void WindowRenderer::EndFrame() {
    Flush();
    if (captureRequested_ || keepEveryFrame_) {
        // Must come before the present, after which the back buffer's contents are undefined. A
        // request covers one frame; keepEveryFrame_ stays on until changed.
        lastCapture_ = ReadPixels();
        captureRequested_ = false;
    }
    SDL_RenderPresent(Native());
    SetInFrame(false);
}

Image WindowRenderer::Capture() {
    if (InFrame()) return ReadPixels();
    if (lastCapture_.Empty()) {
        Log::Error(
            "Window renderer: no frame was kept; call RequestCapture before EndFrame or capture inside the "
            "frame");
        return {};
    }
    // This is the last frame kept, which may be older than the last one presented.
    return lastCapture_;
}

}  // namespace sea
