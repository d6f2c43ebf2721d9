#pragma once
// One raw input event as a source hands it over: the window's events and scripted input both
// arrive as these, queued and applied to the input state at the start of the next frame.
#include <string>

#include "platform/core/Math.h"

namespace sea {

enum class InputEventKind { MouseMove, MouseButton, MouseWheel, TouchBegin, TouchMove, TouchEnd, TouchCancel, Key };

struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    Vec2 position;        // pixels from the top left (mouse and touches); the turn for MouseWheel
    int id = 0;           // mouse button (0 left, 1 right, 2 middle) or touch finger id
    bool down = false;    // MouseButton and Key
    std::string key;      // Key: the key's name ("Escape", "Return", "A" ...)

    static InputEvent MouseMove(Vec2 p) { return {InputEventKind::MouseMove, p, 0, false, {}}; }
    static InputEvent MouseButton(int button, bool down, Vec2 p) {
        return {InputEventKind::MouseButton, p, button, down, {}};
    }
    static InputEvent MouseWheel(Vec2 turn) { return {InputEventKind::MouseWheel, turn, 0, false, {}}; }
    static InputEvent Touch(InputEventKind kind, int finger, Vec2 p) { return {kind, p, finger, false, {}}; }
    static InputEvent Key(std::string name, bool down) { return {InputEventKind::Key, {}, 0, down, std::move(name)}; }
};

}  // namespace sea
