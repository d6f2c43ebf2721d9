/*
 * Turns the pointer state kept by Input into calls on node components, once per engine frame.
 * Process gathers touches or the mouse, cancels pointers that vanished, and sends each remaining
 * one through ProcessPointer, which raycasts and then runs Hover, Press, Release or Drag, and
 * Scroll in that order. What must survive between frames, such as the press, drag and hover
 * targets, sits in pointers_ by pointer id. Handlers may destroy or deactivate nodes while they
 * run, so targets are held as Ref and looked at again before use.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/input/PotentialDragHandler.h"
#include "platform/input/ScrollHandler.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Canvas.h"

namespace sea {

namespace {

EventSystem* g_current = nullptr;

// Double clicks: presses on the same handler closer than this (real seconds) count up.
constexpr double kClickInterval = 0.3;

bool Live(const Component& c) { return c.IsActiveAndEnabled() && !c.IsDestroying(); }

bool Handles(const Node& n, unsigned mask) {
    if (!n.ActiveInHierarchy() || n.IsDestroying()) return false;
    for (auto& c : n.Components())
        if ((c->PointerHandlerMask() & mask) && Live(*c)) return true;
    return false;
}

void Call(Component& c, unsigned bit, PointerEventData& d) {
    switch (bit) {
        case PointerHandler::Down: c.OnPointerDown(d); break;
        case PointerHandler::Up: c.OnPointerUp(d); break;
        case PointerHandler::Click: c.OnPointerClick(d); break;
        case PointerHandler::Enter: c.OnPointerEnter(d); break;
        case PointerHandler::Exit: c.OnPointerExit(d); break;
        case PointerHandler::BeginDrag: c.OnBeginDrag(d); break;
        case PointerHandler::Drag: c.OnDrag(d); break;
        case PointerHandler::EndDrag: c.OnEndDrag(d); break;
        default: break;
    }
}

bool Contains(const std::vector<Ref<Node>>& list, const Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const Ref<Node>& r) { return r.Get() == n; });
}

constexpr unsigned kDragMask = PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag;

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    if (g_current) Log::Error("A second event system was created; the first one stays current");
    else g_current = this;
    systemId_ = engine_.AddSystem(FramePhase::PointerDispatch, "pointer events", [this] { Process(); });
}

EventSystem::~EventSystem() {
    // The engine is touched only while it is still the one TryGet reports.
    if (Engine::TryGet() == &engine_) engine_.RemoveSystem(systemId_);
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

bool EventSystem::IsPointerOverUI() {
    const auto& touches = Input::Touches();
    return IsPointerOverUI(touches.empty() ? -1 : touches.front().fingerId);
}

// Answers from the raycast stored by the last dispatch; no new raycast is made, so a pointer not
// yet processed counts as not over the UI.
bool EventSystem::IsPointerOverUI(int pointerId) {
    const PointerEventData* d = g_current ? g_current->Pointer(pointerId) : nullptr;
    Node* over = d ? d->pointerCurrentRaycast.Get() : nullptr;
    return over && !over->IsDestroying() && Canvas::Of(*over) != nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // After re-enabling, a button still held has no press or drag target, so it stays without
    // down, drag or click events until the next press.
    if (!enabled) pointers_.clear();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

Node* EventSystem::FindHandler(Node* start, unsigned mask) {
    for (Node* n = start; n; n = n->Parent())
        if (Handles(*n, mask)) return n;
    return nullptr;
}

int EventSystem::Execute(Node* node, unsigned bit, PointerEventData& data) {
    if (!node || !node->ActiveInHierarchy() || node->IsDestroying()) return 0;
    Ref<Node> self(node);
    // Targets are copied first because a hook may add or remove components, which would upset a
    // loop over Components() itself.
    std::vector<Ref<Component>> targets;
    for (auto& c : node->Components())
        if (c->PointerHandlerMask() & bit) targets.emplace_back(c.get());
    int called = 0;
    for (auto& r : targets) {
        if (!self.Alive() || !self->ActiveInHierarchy()) break;
        Component* c = r.Get();
        if (!c || !Live(*c)) continue;
        Call(*c, bit, data);
        ++called;
    }
    return called;
}

void EventSystem::Process() {
    if (!enabled_) return;
    std::vector<PointerInput> inputs;
    for (const Touch& t : Input::Touches())
        inputs.push_back({t.fingerId, t.position, t.pressedThisFrame, t.releasedThisFrame, t.Down(), {}});
    // The mouse is skipped while its state comes from a finger; otherwise a touch would be
    // followed by mouse events under id -1.
    if (inputs.empty() && !Input::MouseMirrorsTouch())
        inputs.push_back({-1, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                          Input::GetMouseButton(0), Input::MouseScrollDelta()});
    // Pointers that went away without a release (the mouse once touches take over, a reset).
    std::vector<int> gone;
    for (auto& [id, d] : pointers_)
        if (std::none_of(inputs.begin(), inputs.end(), [id = id](const PointerInput& in) { return in.id == id; }))
            gone.push_back(id);
    // Each entry is looked up afresh and moved out before Cancel, since the handlers it calls may
    // clear the map through SetEnabled.
    for (int id : gone) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData d = std::move(it->second);
        pointers_.erase(it);
        Cancel(d);
    }
    for (const PointerInput& in : inputs) ProcessPointer(in);
}

void EventSystem::ProcessPointer(const PointerInput& in) {
    auto [it, fresh] = pointers_.try_emplace(in.id);
    PointerEventData& d = it->second;
    // Starting at the current position gives a new pointer a zero delta in its first frame.
    if (fresh) {
        d.pointerId = in.id;
        d.position = in.position;
    }
    d.delta = in.position - d.position;
    d.position = in.position;
    d.scrollDelta = in.scroll;
    d.worldPosition = ScreenToWorld(in.position);
    d.used = false;

    Ref<Node> over;
    for (const RaycastHit& h : PointerRaycasters::RaycastAll(in.position))
        if (h.node.Alive() && h.node->ActiveInHierarchy()) {
            over = h.node;
            break;
        }
    d.pointerCurrentRaycast = over;

    Hover(d, over.Get());
    // Press comes before release, so a tap that begins and ends within one frame still gets down,
    // up and click.
    if (in.pressed) Press(d, over.Get());
    if (in.released) Release(d, over.Get());
    else if (in.held) Drag(d);
    if (in.scroll.x != 0 || in.scroll.y != 0) Scroll(d, over.Get());
    // Mouse state under -1 is kept, and with it the last press for click counting; a touch starts
    // from nothing each time.
    if (in.id >= 0 && in.released) {
        // A lifted finger leaves whatever it was over.
        Hover(d, nullptr);
        pointers_.erase(in.id);
    }
}

void EventSystem::Press(PointerEventData& d, Node* over) {
    if (d.pointerPress.IsSet() || d.pointerDrag.IsSet()) Release(d, nullptr);  // a release we never saw
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = {};
    d.pressPosition = d.position;
    d.rawPointerPress = over;

    Node* handler = FindHandler(over, PointerHandler::Down);
    if (!handler) handler = FindHandler(over, PointerHandler::Click);
    const double now = engine_.Time().RealTime();
    // The gap is counted from the previous press: presses on one handler at 1.0, 1.2 and 1.6
    // seconds give counts 1, 2 and 1.
    if (handler && d.lastPress == handler && now - d.clickTime < kClickInterval) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = handler;
    d.lastPress = handler;
    d.pointerDrag = FindHandler(over, kDragMask);
    // Reset with every press, before the potential-drag hooks receive the data; when it is false,
    // Drag uses a threshold of 0.
    d.useDragThreshold = true;
    if (Node* drag = d.pointerDrag.Get()) {
        std::vector<Ref<Component>> list;
        for (auto& c : drag->Components())
            if (dynamic_cast<PotentialDragHandler*>(c.get()) && Live(*c)) list.emplace_back(c.get());
        for (auto& r : list)
            if (Component* c = r.Get(); c && Live(*c)) dynamic_cast<PotentialDragHandler*>(c)->OnInitializePotentialDrag(d);
    }
    Execute(handler, PointerHandler::Down, d);
}

void EventSystem::Release(PointerEventData& d, Node* over) {
    Ref<Node> press = d.pointerPress;
    Ref<Node> drag = d.pointerDrag;
    const bool dragging = d.dragging;
    // Decided before the up hook runs, because that hook may change the tree. With over null
    // nothing is found, so a cancelled press gets up but no click.
    const bool click = d.eligibleForClick && press.Get() && press.Get() == FindHandler(over, PointerHandler::Click);
    Execute(press.Get(), PointerHandler::Up, d);
    if (click) Execute(press.Get(), PointerHandler::Click, d);
    if (dragging) Execute(drag.Get(), PointerHandler::EndDrag, d);
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::Hover(PointerEventData& d, Node* over) {
    if (!over && d.hovered.empty()) {
        d.pointerEnter.Reset();
        return;
    }
    if (over && d.pointerEnter.Get() == over && !d.hovered.empty() && d.hovered.front().Get() == over) return;
    std::vector<Ref<Node>> chain;
    for (Node* n = over; n; n = n->Parent()) chain.emplace_back(n);
    std::vector<Ref<Node>> old;
    old.swap(d.hovered);
    d.pointerEnter = over;
    // Only the difference between the two chains gets events: moving from child B to child C of A
    // sends exit to B and enter to C, while A hears nothing.
    for (auto& r : old) {
        Node* n = r.Get();
        if (n && !Contains(chain, n)) Execute(n, PointerHandler::Exit, d);
    }
    for (auto& r : chain) {
        Node* n = r.Get();
        if (n && !Contains(old, n)) Execute(n, PointerHandler::Enter, d);
    }
    // Nodes destroyed by those hooks are dropped from the stored chain.
    std::erase_if(chain, [](const Ref<Node>& r) { return !r.Get(); });
    d.hovered = std::move(chain);
}

void EventSystem::Drag(PointerEventData& d) {
    Node* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const Vec2 moved = d.position - d.pressPosition;
        const float threshold = d.useDragThreshold ? dragThreshold_ : 0.0f;
        // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and starts
        // the drag, while (6, 7) gives 85 and does not. A frame without movement never starts one,
        // even at threshold 0.
        if (moved.SqrLength() < threshold * threshold || (d.delta.x == 0 && d.delta.y == 0)) return;
        d.dragging = true;
        // A drag rules out the click for the rest of this press.
        d.eligibleForClick = false;
        Execute(drag, PointerHandler::BeginDrag, d);
    }
    // Read again because the begin hook may have destroyed the node.
    drag = d.pointerDrag.Get();
    if (d.dragging && drag && (d.delta.x != 0 || d.delta.y != 0)) Execute(drag, PointerHandler::Drag, d);
}

// An inactive node ends the search, and the nearest node with live scroll handlers keeps the event
// from its ancestors.
void EventSystem::Scroll(PointerEventData& d, Node* over) {
    for (Node* n = over; n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) return;
        std::vector<Ref<Component>> handlers;
        for (auto& c : n->Components())
            if (dynamic_cast<ScrollHandler*>(c.get()) && Live(*c)) handlers.emplace_back(c.get());
        if (handlers.empty()) continue;
        for (auto& r : handlers)
            if (Component* c = r.Get(); c && Live(*c)) dynamic_cast<ScrollHandler*>(c)->OnScroll(d);
        return;
    }
}

void EventSystem::Cancel(PointerEventData& d) {
    if (d.pointerPress.IsSet() || d.pointerDrag.IsSet()) Release(d, nullptr);
    Hover(d, nullptr);
}

Vec3 EventSystem::ScreenToWorld(Vec2 screen) const { return ScreenPoints::ScreenToWorld(screen); }

}  // namespace sea
