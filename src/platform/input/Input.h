#pragma once
// The input state of the current frame, filled at frame step 1 from the queued events of the
// window or of scripted input. Everything reads it through static accessors; it stays fixed
// for the rest of the frame.
//
// "Held" means the left mouse button or any touch; the pointer position is the first touch's,
// else the mouse's. Touches also drive the mouse (position of the first touch, left button
// while any finger is down), so code that polls the mouse works on touch screens; the mouse
// keeps its last position when nothing touches.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

namespace sea {

class Input {
public:
    // ---- polling ----
    /// Button 0 left, 1 right, 2 middle: held now / pressed this frame / released this frame.
    static bool GetMouseButton(int button);
    /// Pressed during this frame's input step (held may already be false again).
    static bool GetMouseButtonDown(int button);
    /// Released during this frame's input step.
    static bool GetMouseButtonUp(int button);
    /// Pixels from the top left; the last known position when the mouse is not over the window.
    static Vec2 MousePosition();
    /// The wheel's turn this frame (y up, in wheel steps).
    static Vec2 MouseScrollDelta();
    /// Fingers on the screen this frame, including those that ended this frame.
    static int TouchCount();
    /// The touch at an index in [0, TouchCount()); a default touch (logged) outside it.
    static Touch GetTouch(int index);
    /// Every touch of this frame, in the order the fingers went down.
    static const std::vector<Touch>& Touches();
    /// Keys by name ("Escape" is also the device back key).
    static bool GetKey(std::string_view name);
    /// Pressed during this frame's input step.
    static bool GetKeyDown(std::string_view name);
    /// Released during this frame's input step.
    static bool GetKeyUp(std::string_view name);
    /// Some key was pressed during this frame's input step.
    static bool AnyKeyDown();

    /// Left mouse button held or any finger down.
    static bool Held();
    /// The first touch's position, else the mouse's.
    static Vec2 PointerPosition();
    /// The left button or a finger went down this frame.
    static bool PressedThisFrame();
    /// The left button or a finger went up this frame.
    static bool ReleasedThisFrame();
    /// True while the mouse state only mirrors touches (no real mouse event since).
    static bool MouseMirrorsTouch();

    // ---- feeding ----
    /// Queues an event; it takes effect at the next frame's input step, in queue order.
    static void Queue(const InputEvent& event);
    /// Test helpers, queued like window events: a finger begins, moves, ends or is cancelled.
    static void InjectTouch(int finger, TouchPhase phase, Vec2 position);
    /// Test helper: the mouse button goes down or up at a position.
    static void InjectMouseButton(int button, bool down, Vec2 position);
    /// Test helper: the mouse moves.
    static void InjectMousePosition(Vec2 position);
    /// Test helper: a key goes down or up.
    static void InjectKey(std::string name, bool down);

    /// Frame step 1: clears this frame's flags, drops ended touches and applies the queue.
    static void Update();
    /// Forgets every state and queued event (a new run or test).
    static void Reset();
    /// Whether touches drive the mouse state (on by default).
    static void SetMouseFollowsTouches(bool on);
};

}  // namespace sea
