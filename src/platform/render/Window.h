#pragma once
// The desktop window and its events. Only src/platform sees SDL events; the input layer turns
// them into input state.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/PixelTypes.h"
#include "platform/render/SdlHandles.h"

namespace sea {

/// How the window is opened.
struct WindowOptions {
    std::string title = "Seaside";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    /// Not shown on screen (tests).
    bool hidden = false;
};

class Window {
  public:
    /// Opens a window (starting SDL's video subsystem). Null and logged when there is no display.
    static std::shared_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The title bar text.
    void SetTitle(const std::string& title);
    std::string Title() const;
    /// Size in window units (the units of mouse and touch positions; equal to pixels on desktop).
    IntSize Size() const;
    /// Size of the drawable area in pixels.
    IntSize SizeInPixels() const;
    /// True once after the size changed (read by the frame loop to re-lay out canvases).
    bool TakeResized();
    /// Moves every pending SDL event into out (appending) and notes resizes; returns how many.
    int PollEvents(std::vector<SDL_Event>& out);
    /// Desktop fullscreen on or off; false and logged when refused.
    bool SetFullscreen(bool on);
    /// True in either fullscreen mode.
    bool IsFullscreen() const;
    /// The SDL window, for the window renderer.
    SDL_Window* Native() const { return window_.get(); }

  private:
    explicit Window(sdl::WindowPtr window) : window_(std::move(window)) {}

    sdl::WindowPtr window_;
    bool resized_ = false;
};

}  // namespace sea
