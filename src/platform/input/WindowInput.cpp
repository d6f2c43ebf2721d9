/*
 * Turns the window's SDL events into engine input. Poll fetches the pending events, measures the
 * window once for the whole batch, and runs each event through Translate, queueing whatever comes
 * out in the same order. Translate is static and works only from its arguments, so it needs no
 * window. A quit request skips translation and goes straight to the engine.
 */
#include "platform/input/WindowInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace sea {

WindowInput::WindowInput(Window& window) : window_(window) {}

std::string WindowInput::KeyName(SDL_Keycode key) {
    // Tested before the lookup because SDL has its own name for this key and would return that
    // instead.
    if (key == SDLK_AC_BACK) return "Escape";
    const char* name = SDL_GetKeyName(key);
    return name ? std::string(name) : std::string();
}

std::optional<InputEvent> WindowInput::Translate(const SDL_Event& e, const Scale& scale) {
    auto mouse = [&](int x, int y) { return Vec2{float(x) * scale.windowToPixels.x, float(y) * scale.windowToPixels.y}; };
    auto fingerEvent = [&](InputEventKind kind) -> std::optional<InputEvent> {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // made up from the mouse
        // Fingers scale by the full pixel size: (0.5, 0.25) on 1280 x 720 becomes (640, 180).
        return InputEvent::Touch(kind, int(e.tfinger.fingerId),
                                 {e.tfinger.x * scale.pixelSize.x, e.tfinger.y * scale.pixelSize.y});
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::MouseMove(mouse(e.motion.x, e.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            int button = -1;
            if (e.button.button == SDL_BUTTON_LEFT) button = 0;
            else if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
            else if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
            // Other buttons, such as the side ones, leave -1 and are dropped.
            if (button < 0) return std::nullopt;
            return InputEvent::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, mouse(e.button.x, e.button.y));
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A flipped wheel reports reversed signs; undoing that turns a flipped y of -1 into 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::MouseWheel({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
        }
        case SDL_FINGERDOWN: return fingerEvent(InputEventKind::TouchBegin);
        case SDL_FINGERMOTION: return fingerEvent(InputEventKind::TouchMove);
        case SDL_FINGERUP: return fingerEvent(InputEventKind::TouchEnd);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return std::nullopt;
            std::string name = KeyName(e.key.keysym.sym);
            // SDL gives an empty name for keys it cannot name.
            if (name.empty()) return std::nullopt;
            return InputEvent::Key(std::move(name), e.type == SDL_KEYDOWN);
        }
        default:
            return std::nullopt;
    }
}

void WindowInput::Poll() {
    events_.clear();
    window_.PollEvents(events_);
    const IntSize win = window_.Size();
    const IntSize px = window_.SizeInPixels();
    Scale scale;
    scale.pixelSize = {float(px.w), float(px.h)};
    // A window with no width or height would divide by zero, so the scale stays 1:1. A window of
    // 800 x 600 with 1600 x 1200 pixels gives a factor of 2.
    if (win.w > 0 && win.h > 0)
        scale.windowToPixels = {float(px.w) / float(win.w), float(px.h) / float(win.h)};
    for (const SDL_Event& e : events_) {
        if (e.type == SDL_QUIT) {
            if (Engine* engine = Engine::TryGet()) engine->RequestQuit(0);
            continue;
        }
        if (auto ev = Translate(e, scale)) Input::Queue(*ev);
    }
}

}  // namespace sea
