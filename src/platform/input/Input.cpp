/*
 * Keeps one shared picture of mouse, touches and keys that moves forward in a single place,
 * Update. Events put in by Queue or the Inject methods wait until Update has cleared the one-frame
 * flags; it then applies them in order and finally lets the left mouse button follow the fingers.
 * Queries only read the result, so they give the same answers until the next Update or Reset.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"

namespace sea {

namespace {

// held lasts until the release; down and up are cleared by each Update. A quick click can fit in
// one Update: down and up are then both set while held is back to false.
struct ButtonState {
    bool held = false, down = false, up = false;
};

struct InputState {
    ButtonState mouse[3];
    Vec2 mousePosition;
    Vec2 scrollDelta;
    std::vector<Touch> touches;
    // The transparent comparator lets the key queries search by string_view without building a
    // string.
    std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;
    std::vector<InputEvent> queue;
    bool mouseFollowsTouches = true;
    bool mouseFromTouch = false;
};

InputState& State() {
    static InputState s;
    return s;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

// A repeat of the current state changes nothing, so a second down without an up does not count as
// another press.
void SetButton(ButtonState& b, bool down) {
    if (down && !b.held) {
        b.held = true;
        b.down = true;
    } else if (!down && b.held) {
        b.held = false;
        b.up = true;
    }
}

// Skips ended touches, so a finger id that is used again before the next Update gets an entry of
// its own.
Touch* FindLiveTouch(InputState& s, int finger) {
    for (auto& t : s.touches)
        if (t.fingerId == finger && t.Down()) return &t;
    return nullptr;
}

void ApplyTouch(InputState& s, const InputEvent& e) {
    Touch* t = FindLiveTouch(s, e.id);
    switch (e.kind) {
        case InputEventKind::TouchBegin:
            if (t) {  // a begin we already know of: treat it as a move
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                return;
            }
            s.touches.push_back({e.id, e.position, {}, TouchPhase::Began, true, false});
            return;
        case InputEventKind::TouchMove:
            if (!t) return;  // a move of a finger we never saw begin
            // Deltas add up over the events of one Update: moves from x 10 to 14 and then to 20
            // give 4 + 6 = 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began is kept through moves in the same Update, otherwise readers of the phase would
            // miss the start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return;
        case InputEventKind::TouchEnd:
        case InputEventKind::TouchCancel:
            if (!t) return;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // The ended touch stays in the list until the next Update so that it can be seen for
            // one frame; pressedThisFrame is left as it was.
            t->phase = e.kind == InputEventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            t->releasedThisFrame = true;
            return;
        default:
            return;
    }
}

void Apply(InputState& s, const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::MouseMove:
            s.mousePosition = e.position;
            s.mouseFromTouch = false;
            return;
        case InputEventKind::MouseButton:
            s.mousePosition = e.position;
            s.mouseFromTouch = false;
            if (ValidButton(e.id)) SetButton(s.mouse[e.id], e.down);
            return;
        case InputEventKind::MouseWheel:
            // For wheel events the position field carries the scroll amount.
            s.scrollDelta += e.position;
            return;
        case InputEventKind::Key:
            if (e.key.empty()) return;
            // Key repeat arrives as further downs and is ignored here; an up counts only if the
            // key was held.
            if (e.down && !s.keysHeld.contains(e.key)) {
                s.keysHeld.insert(e.key);
                s.keysDown.insert(e.key);
            } else if (!e.down && s.keysHeld.erase(e.key)) {
                s.keysUp.insert(e.key);
            }
            return;
        default:
            ApplyTouch(s, e);
            return;
    }
}

// The left button and the position follow the fingers: down while any finger is down,
// the position of the first touch.
void MirrorTouchesOnMouse(InputState& s, bool touchEvents) {
    // Without touch events in this Update the mouse is left alone, so a real mouse keeps its
    // position and buttons.
    if (!s.mouseFollowsTouches || !touchEvents) return;
    s.mouseFromTouch = true;
    if (!s.touches.empty()) s.mousePosition = s.touches.front().position;
    const bool began = std::any_of(s.touches.begin(), s.touches.end(), [](auto& t) { return t.pressedThisFrame; });
    const bool anyDown = std::any_of(s.touches.begin(), s.touches.end(), [](auto& t) { return t.Down(); });
    ButtonState& b = s.mouse[0];
    // began covers a tap that is already over: with no finger left down, this block sets down and
    // the next sets up, so the click is not lost.
    if ((began || anyDown) && !b.held) {
        b.held = true;
        b.down = true;
    }
    if (!anyDown && b.held) {
        b.held = false;
        b.up = true;
    }
}

}  // namespace

bool Input::GetMouseButton(int button) { return ValidButton(button) && State().mouse[button].held; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().mouse[button].down; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().mouse[button].up; }
Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::MouseScrollDelta() { return State().scrollDelta; }
int Input::TouchCount() { return int(State().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || size_t(index) >= t.size()) {
        Log::Error("Input: there is no touch " + std::to_string(index) + " (" + std::to_string(t.size()) +
                   " this frame)");
        return {};
    }
    return t[size_t(index)];
}

// Refers to the live list, which the next Update changes; copy a touch to keep it.
const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::GetKey(std::string_view name) { return State().keysHeld.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return State().keysDown.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return State().keysUp.contains(name); }
bool Input::AnyKeyDown() { return !State().keysDown.empty(); }

bool Input::Held() {
    auto& t = State().touches;
    return GetMouseButton(0) || std::any_of(t.begin(), t.end(), [](auto& x) { return x.Down(); });
}

Vec2 Input::PointerPosition() {
    auto& s = State();
    return s.touches.empty() ? s.mousePosition : s.touches.front().position;
}

bool Input::PressedThisFrame() {
    auto& t = State().touches;
    return GetMouseButtonDown(0) || std::any_of(t.begin(), t.end(), [](auto& x) { return x.pressedThisFrame; });
}

bool Input::ReleasedThisFrame() {
    auto& t = State().touches;
    return GetMouseButtonUp(0) || std::any_of(t.begin(), t.end(), [](auto& x) { return x.releasedThisFrame; });
}

// Stays true after the last finger lifts, until a real mouse move or button event comes in or
// Reset is called.
bool Input::MouseMirrorsTouch() { return State().mouseFromTouch; }

void Input::Queue(const InputEvent& event) { State().queue.push_back(event); }

void Input::InjectTouch(int finger, TouchPhase phase, Vec2 position) {
    InputEventKind kind = InputEventKind::TouchMove;
    switch (phase) {
        case TouchPhase::Began: kind = InputEventKind::TouchBegin; break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: kind = InputEventKind::TouchMove; break;
        case TouchPhase::Ended: kind = InputEventKind::TouchEnd; break;
        case TouchPhase::Canceled: kind = InputEventKind::TouchCancel; break;
    }
    Queue(InputEvent::Touch(kind, finger, position));
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    Queue(InputEvent::MouseButton(button, down, position));
}
void Input::InjectMousePosition(Vec2 position) { Queue(InputEvent::MouseMove(position)); }
void Input::InjectKey(std::string name, bool down) { Queue(InputEvent::Key(std::move(name), down)); }

void Input::Update() {
    InputState& s = State();
    for (auto& b : s.mouse) b.down = b.up = false;
    s.scrollDelta = {};
    s.keysDown.clear();
    s.keysUp.clear();
    // Runs before the new events, so touches that ended in the previous Update have been visible
    // for one full frame.
    std::erase_if(s.touches, [](const Touch& t) { return !t.Down(); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.pressedThisFrame = t.releasedThisFrame = false;
    }
    std::vector<InputEvent> queue;
    queue.swap(s.queue);
    bool touchEvents = false;
    for (const InputEvent& e : queue) {
        Apply(s, e);
        touchEvents = touchEvents || e.kind == InputEventKind::TouchBegin || e.kind == InputEventKind::TouchMove ||
                      e.kind == InputEventKind::TouchEnd || e.kind == InputEventKind::TouchCancel;
    }
    MirrorTouchesOnMouse(s, touchEvents);
}

void Input::Reset() {
    // The follow setting is configuration and survives; queued events are dropped along with the
    // state.
    const bool follow = State().mouseFollowsTouches;
    State() = InputState{};
    State().mouseFollowsTouches = follow;
}

void Input::SetMouseFollowsTouches(bool on) { State().mouseFollowsTouches = on; }

}  // namespace sea
