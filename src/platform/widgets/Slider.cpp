/*
 * Keeps a value inside a range and maps it to anchors or a fill amount, and maps pointer positions
 * back to values. Setters, including those for the bounds, go through Set, which clamps, stores,
 * updates the visuals and only then notifies, so listeners find the slider already consistent.
 * Pointer input works in the normalized 0 to 1 space and enters through SetNormalizedValue.
 * OnPointerDown fixes offset_ for the whole drag, and UpdateDrag subtracts it on each move.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/WidgetUi.h"

namespace sea {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::Register(TypeRegistry& r) {
    r.Add<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::ClampValue(float v) const {
    // std::clamp needs its low bound first, while minValue_ may be the larger one, so the two are
    // ordered here.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    // The visuals are refreshed even for an equal value, because the range may have moved: 5 in
    // 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // A range this narrow would make the mapping divide by almost zero.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0;
    return InverseLerp(minValue_, maxValue_, value_);
}

// With a range of -10 to 10, 0.25 becomes -5; whole-number rounding follows in ClampValue.
void Slider::SetNormalizedValue(float value) { SetValue(Lerp(minValue_, maxValue_, Clamp01(value))); }

void Slider::SetMinValue(float v) {
    minValue_ = wholeNumbers_ ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = wholeNumbers_ ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(Node* n) {
    fillRect_ = n;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* n) {
    handleRect_ = n;
    UpdateVisuals();
}

unsigned Slider::PointerHandlerMask() const { return Selectable::PointerHandlerMask() | PointerHandler::Drag; }

bool Slider::MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    Set(value_, false);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a press on the track does not reuse the grip of an earlier drag on
    // the handle.
    offset_ = {};
    Node* h = handleRect_.Get();
    if (h && h->HasRect() && ScreenPoints::RectContains(*h, eventData.position)) {
        // Pressed on the handle: keep the grip point, so the value does not jump.
        if (auto local = ScreenPoints::ScreenToLocal(*h, eventData.position)) offset_ = *local;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag()) return;
    UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Positions are measured in the handle's parent, or the fill's parent when there is no handle.
    // With neither, the pointer cannot change the value.
    Node* click = handleRect_ ? handleRect_->Parent() : fillRect_ ? fillRect_->Parent() : nullptr;
    if (!click || !click->HasRect()) return;
    const int axis = AxisOf(direction_);
    const Rect r = click->LocalRect();
    const float length = axis == 0 ? r.w : r.h;
    if (length <= 0) return;
    auto local = ScreenPoints::ScreenToLocal(*click, eventData.position);
    if (!local) return;
    const Vec2 p = *local - r.Min() - offset_;
    // At 50 units along a 200 unit track t is 0.25; reversed, the slider gets 0.75, which is 7.5
    // in a range of 0 to 10.
    const float t = Clamp01(At(p, axis) / length);
    SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = AxisOf(direction_);
    const bool rev = Reversed(direction_);
    if (Node* f = fillRect_.Get(); f && f->HasRect()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // When SetFill takes the amount, the anchors stay at full stretch, so the fill is not
        // shortened twice. Otherwise 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (!WidgetUi::SetFill(*f, n)) {
            if (rev) At(mn, axis) = 1 - n;
            else At(mx, axis) = n;
        }
        f->SetAnchors(mn, mx);
    }
    if (Node* h = handleRect_.Get(); h && h->HasRect()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // Equal anchors along the axis pin the handle to a point, leaving its length there to its
        // own size; across the axis it stretches with the track.
        At(mn, axis) = At(mx, axis) = rev ? 1 - n : n;
        h->SetAnchors(mn, mx);
    }
}

}  // namespace sea
