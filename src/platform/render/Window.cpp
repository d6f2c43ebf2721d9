/*
 * Opens an SDL window, drains the event queue and remembers size changes. SDL counts video
 * subsystem starts, so each successful start in Create is matched by one quit, either in the
 * destructor or on Create's own failure path. PollEvents and SetFullscreen set resized_, and
 * TakeResized reads and clears it, so several changes between two reads are reported once.
 */
#include "platform/render/Window.h"

#include "platform/core/Log.h"

namespace sea {

std::shared_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    // No high-DPI backbuffer: drawing pixels and pointer positions stay in the same units.
    Uint32 flags = 0;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    sdl::WindowPtr w(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
    if (!w) {
        Log::Error("Window: cannot open a " + std::to_string(options.width) + "x" +
                   std::to_string(options.height) + " window: " + SDL_GetError());
        // No Window exists yet whose destructor could balance the start above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Window>(new Window(std::move(w)));
}

Window::~Window() {
    // The SDL window has to be destroyed while video is still running. Left to normal member
    // destruction, it would go only after this body had already quit the subsystem.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

std::string Window::Title() const {
    return SDL_GetWindowTitle(window_.get());
}

IntSize Window::Size() const {
    IntSize s;
    SDL_GetWindowSize(window_.get(), &s.w, &s.h);
    return s;
}

IntSize Window::SizeInPixels() const {
    IntSize s;
    SDL_GetWindowSizeInPixels(window_.get(), &s.w, &s.h);
    return s;
}

bool Window::TakeResized() {
    bool r = resized_;
    resized_ = false;
    return r;
}

int Window::PollEvents(std::vector<SDL_Event>& out) {
    const Uint32 id = SDL_GetWindowID(window_.get());
    int count = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The queue is shared by the whole process, so the id keeps another window's resize from
        // marking this one. Events for other windows are still passed on to the caller.
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == id &&
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resized_ = true;
        out.push_back(e);
        ++count;
    }
    return count;
}

bool Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
        return false;
    }
    // Marks the change at once, so the next TakeResized reports it without waiting for an event to
    // be polled.
    resized_ = true;
    return true;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace sea
