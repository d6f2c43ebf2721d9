/*
 * Turns pointer input and setter calls into one stored position, and shows it by moving the
 * handle's anchors. Dragging and per-tick paging both end in SetValue, and from there in Set,
 * which clamps and stores, lays out the handle, then notifies. value_ keeps the clamped but
 * unsnapped number, while Value() snaps it on reading, so the layout and the event both use the
 * snapped one. A press arms paging; a release, the start of a drag or disabling disarms it.
 */
#include "platform/widgets/Scrollbar.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::Register(TypeRegistry& r) {
    r.Add<Scrollbar, Selectable>("Scrollbar")
        .Field("handleRect", &Scrollbar::handleRect_)
        .Field("direction", &Scrollbar::direction_)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::Value() const {
    float v = Clamp01(value_);
    // Five steps leave four gaps: 0.3 * 4 = 1.2 rounds to 1, and 1 / 4 gives 0.25. Counts of 0 and
    // 1 skip this, which also avoids a division by zero.
    if (numberOfSteps_ > 1) v = std::round(v * float(numberOfSteps_ - 1)) / float(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float value, bool notify) {
    // Snapped values are compared, so with 5 steps a move from 0.26 to 0.3 is stored but raises
    // nothing: both read as 0.25.
    const float before = Value();
    value_ = Clamp01(value);
    UpdateVisuals();
    if (notify && Value() != before) onValueChanged.Invoke(Value());
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = std::max(steps, 0);
    Set(value_, true);
}

void Scrollbar::SetDirection(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(Node* n) {
    handleRect_ = n;
    UpdateVisuals();
}

unsigned Scrollbar::PointerHandlerMask() const {
    return Selectable::PointerHandlerMask() | PointerHandler::BeginDrag | PointerHandler::Drag;
}

bool Scrollbar::MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    size_ = Clamp01(size_);
    Set(value_, false);
}

void Scrollbar::OnDisabled() {
    pagingHeld_ = false;
    Selectable::OnDisabled();
}

void Scrollbar::UpdateVisuals() {
    Node* h = handleRect_.Get();
    if (!h || !h->HasRect()) return;
    const int axis = AxisOf(direction_);
    // The handle travels only over the part of the track it does not cover. Value 0.25 with size
    // 0.2 moves it 0.25 * 0.8 = 0.2, so the anchors are 0.2 and 0.4, or 0.6 and 0.8 when reversed.
    const float movement = Value() * (1 - size_);
    Vec2 mn{0, 0}, mx{1, 1};
    if (Reversed(direction_)) {
        At(mn, axis) = 1 - movement - size_;
        At(mx, axis) = 1 - movement;
    } else {
        At(mn, axis) = movement;
        At(mx, axis) = movement + size_;
    }
    h->SetAnchors(mn, mx);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    // Set for a press on the handle too; OnTick then does nothing while the handle contains the
    // pointer.
    pagingHeld_ = true;
    pagingPointer_ = eventData.pointerId;
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    pagingHeld_ = false;
    Selectable::OnPointerUp(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    pagingHeld_ = false;
    if (!MayDrag()) return;
    offset_ = {};
    Node* h = handleRect_.Get();
    // The grip is measured where the press began, not where the drag was recognised. Outside the
    // handle the offset stays zero, so the drag aims the handle's centre at the pointer.
    if (h && h->HasRect() && ScreenPoints::RectContains(*h, eventData.pressPosition))
        if (auto local = ScreenPoints::ScreenToLocal(*h, eventData.pressPosition))
            offset_ = *local - h->LocalRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag()) return;
    UpdateDrag(eventData.position);
}

void Scrollbar::UpdateDrag(Vec2 screen) {
    Node* h = handleRect_.Get();
    Node* track = h ? h->Parent() : nullptr;
    if (!track || !track->HasRect()) return;
    auto local = ScreenPoints::ScreenToLocal(*track, screen);
    if (!local) return;
    const int axis = AxisOf(direction_);
    const Rect r = track->LocalRect();
    // Where the handle's low corner would go, relative to the track's low corner.
    const Vec2 handleSpan = h->RectSize() - h->SizeDelta();
    // Half the anchor span leads from the wanted centre to the low corner; the size added by
    // SizeDelta is not part of that span.
    const Vec2 corner = *local - offset_ - r.Min() - handleSpan * 0.5f;
    const float remaining = (axis == 0 ? r.w : r.h) * (1 - size_);
    if (remaining <= 0) return;
    // On a 200 unit track with size 0.2, 160 units remain, so a corner at 40 gives 0.25, or 0.75
    // when reversed. Set clamps results beyond the ends.
    const float t = At(corner, axis) / remaining;
    SetValue(Reversed(direction_) ? 1 - t : t);
}

void Scrollbar::OnTick() {
    Selectable::OnTick();
    if (!pagingHeld_ || !MayDrag()) return;
    EventSystem* es = EventSystem::Current();
    const PointerEventData* d = es ? es->Pointer(pagingPointer_) : nullptr;
    Node* h = handleRect_.Get();
    if (!d || !h || !h->HasRect()) return;
    if (ScreenPoints::RectContains(*h, d->position)) return;  // the handle has reached the pointer
    auto local = ScreenPoints::ScreenToLocal(*h, d->position);
    if (!local) return;
    const int axis = AxisOf(direction_);
    // The sign says on which side of the handle's centre the pointer lies along the axis. A
    // reversed direction flips it, because there a higher value means a lower position.
    const float towards = At(*local - h->LocalRect().Center(), axis) < 0 ? -size_ : size_;
    SetValue(Value() + (Reversed(direction_) ? -towards : towards));
}

}  // namespace sea
