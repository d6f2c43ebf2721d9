#pragma once
// Pointer-event dispatch, at frame step 2. Each pointer (the mouse, every touch) is raycast
// through the registered raycasters and its events go to the components of the nodes hit:
//  - down goes to the nearest node up the tree from the topmost hit whose component handles it
//    (else to the nearest click handler, so that it can click);
//  - up goes to the node that took the down, wherever the release happens;
//  - a click needs the release over the same handler and no drag begun;
//  - drags begin once the pointer moved the threshold from its press and go to the nearest node
//    handling drags (begin-drag, drag, end-drag);
//  - enter and exit follow the pointer between nodes, to the node under it and its ancestors
//    (exits first, deepest first; then enters, deepest first).
// Components that are disabled, or on inactive nodes, receive nothing.
#include <map>
#include <vector>

#include "platform/input/PointerEventData.h"

namespace sea {

class Engine;
class Component;

class EventSystem {
public:
    /// Registers the dispatch at frame step 2 of the engine; it must outlive this object.
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The event system of the running engine, or nullptr.
    static EventSystem* Current();
    /// True when the topmost thing under the primary pointer (first touch, else the mouse) is
    /// inside a canvas; as raycast at this frame's step 2.
    static bool IsPointerOverUI();
    /// The same for one pointer (-1 the mouse, else a finger id).
    static bool IsPointerOverUI(int pointerId);

    /// Pixels the pointer must move from its press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    /// Negative values count as 0.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    /// Off: nothing is dispatched (pointers in progress are dropped without events).
    void SetEnabled(bool enabled);
    /// Whether dispatch runs.
    bool Enabled() const { return enabled_; }

    /// The state of a pointer this frame, or nullptr when it is not known.
    const PointerEventData* Pointer(int pointerId) const;
    /// One dispatch pass (frame step 2; tests may call it directly).
    void Process();

    /// The nearest node from `start` up whose live components handle any of `mask`.
    static Node* FindHandler(Node* start, unsigned mask);
    /// Calls the hook `bit` on every live component of the node that handles it; returns how many.
    static int Execute(Node* node, unsigned bit, PointerEventData& data);

private:
    struct PointerInput {
        int id;
        Vec2 position;
        bool pressed, released, held;
        Vec2 scroll;
    };
    void ProcessPointer(const PointerInput& in);
    void Press(PointerEventData& d, Node* over);
    void Release(PointerEventData& d, Node* over);
    void Hover(PointerEventData& d, Node* over);
    void Drag(PointerEventData& d);
    void Scroll(PointerEventData& d, Node* over);
    void Cancel(PointerEventData& d);
    Vec3 ScreenToWorld(Vec2 screen) const;

    Engine& engine_;
    int systemId_ = 0;
    float dragThreshold_ = 10;
    bool enabled_ = true;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace sea
