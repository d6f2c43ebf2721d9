#pragma once
// The window's events as input: mouse, fingers (converted from the window's 0..1 range to
// pixels), the wheel and keys; a close request asks the engine to quit.
#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace sea {

class Window;

class WindowInput : public InputSource {
public:
    /// Reads the events of a window that outlives this source.
    explicit WindowInput(Window& window);
    /// Moves the window's pending events into the input queue.
    void Poll() override;

    /// How window positions map to pixels: mouse positions are in window units, fingers in 0..1.
    struct Scale {
        Vec2 windowToPixels{1, 1};
        Vec2 pixelSize{1280, 720};
    };
    /// The input event an SDL event stands for, if any. Mouse events that SDL makes up from
    /// touches, and touches made up from the mouse, are dropped (the input state mirrors fingers on
    /// the mouse itself); key repeats too.
    static std::optional<InputEvent> Translate(const SDL_Event& event, const Scale& scale);
    /// The name a key is known by; the device back key is "Escape".
    static std::string KeyName(SDL_Keycode key);

private:
    Window& window_;
    std::vector<SDL_Event> events_;
};

}  // namespace sea
