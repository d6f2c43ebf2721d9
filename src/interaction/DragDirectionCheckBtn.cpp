/*
 * Classifies a press on a list button as horizontal or vertical and locks the scroll view's other
 * axis until release. OnPointerDown arms the check, OnTick measures the travel from the press
 * point, and Decide disarms it and raises at most one event.
 */
#include "interaction/DragDirectionCheckBtn.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/widgets/ScrollRect.h"

namespace seaside {

namespace {
constexpr float kDeadZone = 5;   // pixels before a press counts as a pull
constexpr float kCeiling = 100;  // pixels beyond which a pull is not classified
}  // namespace

void DragDirectionCheckBtn::OnFirstFrame() {
    // The search starts at the parent, so a scroll view on this very node is not picked.
    sea::Node* parent = GetNode().Parent();
    sea::ScrollRect* s = parent ? parent->GetComponentInParent<sea::ScrollRect>() : nullptr;
    scrollRect = sea::Ref<sea::ScrollRect>(s);
    if (!s) return;
    checkVertical = s->Vertical();
    checkHorizontal = s->Horizontal();
}

void DragDirectionCheckBtn::OnPointerDown(sea::PointerEventData&) {
    mouseMoveCheck = true;
    isPointerDown = true;
    const sea::Vec2 m = sea::Input::MousePosition();
    mouseStartPos = {m.x, m.y, 0};
}

void DragDirectionCheckBtn::OnTick() {
    // Release is polled because only pointer-down is handled. This runs before the early return
    // below, so the axes come back after a decided press too.
    if (isPointerDown && !sea::Input::Held()) {
        isPointerDown = false;
        if (sea::ScrollRect* s = scrollRect.Get()) {
            if (checkVertical) s->SetVertical(true);
            if (checkHorizontal) s->SetHorizontal(true);
        }
    }
    if (!mouseMoveCheck || !isPointerDown) return;
    const sea::Vec2 m = sea::Input::MousePosition();
    const sea::Vec2 d{m.x - mouseStartPos.x, m.y - mouseStartPos.y};
    // Both axes must stay below 5 to keep waiting: (4, 4) waits, (5, 0) goes on.
    if (std::fabs(d.x) < kDeadZone && std::fabs(d.y) < kDeadZone) return;
    // The check stays armed here, so a pull that comes back within range can still be decided.
    if (std::hypot(d.x, d.y) > kCeiling) return;
    Decide(d);
}

void DragDirectionCheckBtn::Decide(sea::Vec2 d) {
    const float ax = std::fabs(d.x), ay = std::fabs(d.y);
    bool horizontal;
    // With one kind of listener the pull leans towards it: (6, 10) is horizontal with horizontal
    // listeners only, since 12 > 10, and vertical otherwise.
    if (HorizontalEventCount > 0 && VerticalEventCount == 0)
        horizontal = 2 * ax > ay;
    else if (VerticalEventCount > 0 && HorizontalEventCount == 0)
        horizontal = ax > 2 * ay;
    else
        horizontal = ax > ay;
    // Disarmed before any listener runs, so this press is not decided twice.
    mouseMoveCheck = false;
    // A listener may destroy this button or the list: only copies are read after raising.
    sea::Ref<sea::ScrollRect> scroll = scrollRect;
    if (horizontal) {
        sea::Log::Info("左右");
        const bool wasVertical = checkVertical;
        HorizontalEvent.Invoke();
        if (wasVertical && scroll) scroll->SetVertical(false);
    } else if (ax < ay) {
        sea::Log::Info("上下");
        const bool wasHorizontal = checkHorizontal;
        VerticalEvent.Invoke();
        if (wasHorizontal && scroll) scroll->SetHorizontal(false);
    }
}

void DragDirectionCheckBtn::AddHorizontalListener(std::function<void()> listener) {
    HorizontalEvent.AddListener(std::move(listener));
    // Decide weighs by this count; a listener added straight to the event is not counted.
    ++HorizontalEventCount;
}

void DragDirectionCheckBtn::AddVerticalListener(std::function<void()> listener) {
    VerticalEvent.AddListener(std::move(listener));
    ++VerticalEventCount;
}

void DragDirectionCheckBtn::CheckEnd() {
    mouseMoveCheck = false;
}

void DragDirectionCheckBtn::ScrollRectVerticalEnable(bool value) {
    if (sea::ScrollRect* s = scrollRect.Get()) s->SetVertical(value);
}

void DragDirectionCheckBtn::ScrollRectHorizontalEnable(bool value) {
    if (sea::ScrollRect* s = scrollRect.Get()) s->SetHorizontal(value);
}

}  // namespace seaside
