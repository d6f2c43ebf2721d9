/*
 * Scrolls a content node by changing its anchored position, driven by drags, the wheel, scrollbars
 * and the late tick. UpdateBounds measures the view and the content in viewport space, and
 * CalculateOffset tells from those boxes how far a planned move would leave a gap at an edge. The
 * boxes are cached and go stale when the content moves, so UpdateBounds has to run before they are
 * read. OnLateTick springs or glides while no drag is on, then passes any change to the scrollbars
 * and listeners.
 */
#include "platform/widgets/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/WidgetUi.h"

namespace sea {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic overscroll moves for a pull of `over` past the edge: less and less the
// further it goes, never more than the view's size.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The sign follows `over`. A pull of 100 on a view of 200 gives (1 - 1 / 1.275) * 200, about
    // 43.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target`, settling in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of 0 from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Equal tests mean the target was reached or passed. From 0 to 10 an out of 10.2 makes both
    // true; from 10 to 0 an out of -0.2 makes both false.
    if ((target - current > 0) == (out > target)) {  // never overshoot
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::Register(TypeRegistry& r) {
    // The fields bind straight to the members, so values set through them bypass SetViewport and
    // the scrollbar setters. OnCreated and OnEnabled do the masking and the listening for them.
    r.Add<ScrollRect, Component>("ScrollRect")
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontal", &ScrollRect::SetHorizontal)
        .Method("SetVertical", &ScrollRect::SetVertical)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

Node* ScrollRect::Viewport() const {
    Node* v = viewport_.Get();
    return v ? v : &GetNode();
}

void ScrollRect::SetViewport(Node* viewport) {
    viewport_ = viewport;
    if (IsActiveAndEnabled() && viewport) WidgetUi::EnsureClipping(*viewport);
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
Scrollbar* ScrollRect::VerticalScrollbar() const { return verticalScrollbar_.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Both axes are unhooked because ConnectScrollbars hooks both again. Connecting twice would
    // overwrite the listener ids and leave the older listeners impossible to remove.
    DisconnectScrollbars();
    horizontalScrollbar_ = bar;
    if (IsActiveAndEnabled()) ConnectScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    DisconnectScrollbars();
    verticalScrollbar_ = bar;
    if (IsActiveAndEnabled()) ConnectScrollbars();
}

void ScrollRect::ConnectScrollbars() {
    Ref<ScrollRect> self(this);
    Scrollbar* bars[2] = {horizontalScrollbar_.Get(), verticalScrollbar_.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        // Remembers the bar that was really hooked, since the scrollbar field may name another one
        // by the time the listener is removed.
        hooked_[axis] = bars[axis];
        // The listener holds a Ref, not `this`, so a bar that outlives this component calls into
        // nothing.
        hookIds_[axis] = bars[axis]->onValueChanged.AddListener([self, axis](float v) {
            ScrollRect* s = self.Get();
            if (!s || s->updatingScrollbars_) return;  // our own update: do not move back
            s->SetNormalized(v, axis);
        });
    }
}

void ScrollRect::DisconnectScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* b = hooked_[axis].Get()) b->onValueChanged.RemoveListener(hookIds_[axis]);
        hooked_[axis].Reset();
        hookIds_[axis] = 0;
    }
}

// ---- bounds ----

ScrollRect::Box ScrollRect::ContentBoxInView() const {
    Node* c = content_.Get();
    if (!c) return {};
    Node* v = Viewport();
    const Rect r = c->LocalRect();
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    // Content local to world to viewport local. All four corners are taken because under a
    // rotation any of them can be the extreme one.
    const Mat4 toView = v->WorldToLocalMatrix() * c->WorldMatrix();
    // Starts inside out, so the first corner sets both min and max.
    Box b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
          {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec2& p : corners) {
        const Vec2 q = toView.MultiplyPoint(Vec3(p, 0)).xy();
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    return b;
}

void ScrollRect::UpdateBounds() const {
    const Rect vr = Viewport()->LocalRect();
    view_ = {vr.Min(), vr.Max()};
    contentBox_ = ContentBoxInView();
    Node* c = content_.Get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vec2 size = contentBox_.Size(), centre = contentBox_.Center();
    const Vec2 pivot = c->HasRect() ? c->GetRect().pivot : Vec2{0.5f, 0.5f};
    const Vec2 excess = view_.Size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0) {
            // Moves the centre so that the edge the pivot names stays put. With a view of 0..100
            // and content at 40..100 with pivot 1, the excess is 40, the centre goes from 70 to 50
            // and the box becomes 0..100.
            At(centre, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view_.Size(), axis);
        }
    contentBox_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add to a move of `delta` that is not yet applied; zero means no gap.
// It reads the cached boxes, so `delta` must be relative to the position they were measured at.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vec2 mn = contentBox_.min + delta, mx = contentBox_.max + delta;
    if (horizontal_) {
        // With a view of 0..100 and content of 0..300, a delta of 20 puts the left edge at 20, so
        // minOffset is -20 and pulls it back.
        const float minOffset = view_.min.x - mn.x, maxOffset = view_.max.x - mx.x;
        // UpdateBounds makes the box at least as large as the view, so only one side can show a
        // gap. The tolerance keeps rounding errors from counting as overscroll.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        const float minOffset = view_.min.y - mn.y, maxOffset = view_.max.y - mx.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// ---- positions ----

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    Node* c = content_.Get();
    if (!c) return;
    const Vec2 now = c->AnchoredPosition();
    // A disabled axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    // Callers go on reading the boxes after the move.
    UpdateBounds();
}

float ScrollRect::Normalized(int axis) const {
    UpdateBounds();
    const float content = At(contentBox_.Size(), axis), view = At(view_.Size(), axis);
    // Nothing is hidden, so the division below would be by zero or nearly so. The answer is 1 when
    // the content starts below or left of the view's edge, else 0.
    if (content <= view || std::abs(content - view) < 1e-5f) return At(view_.min, axis) > At(contentBox_.min, axis) ? 1.0f : 0.0f;
    // A view of 0..100 over content of -50..250 gives 50 / 200 = 0.25.
    return (At(view_.min, axis) - At(contentBox_.min, axis)) / (content - view);
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalized(float value, int axis) {
    Node* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = At(contentBox_.Size(), axis) - At(view_.Size(), axis);
    // The inverse of Normalized: with 200 units hidden and a view starting at 0, a value of 0.25
    // wants the content's edge at -50.
    const float wantedMin = At(view_.min, axis) - value * hidden;
    Vec2 pos = c->AnchoredPosition();
    const float target = At(pos, axis) + wantedMin - At(contentBox_.min, axis);
    if (std::abs(At(pos, axis) - target) <= 0.01f) return;
    At(pos, axis) = target;
    // Written directly, not through SetContentAnchoredPosition, so it also moves an axis that is
    // disabled for dragging.
    c->SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;
    UpdateBounds();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// ---- pointer ----

unsigned ScrollRect::PointerHandlerMask() const {
    return PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_.Get()) return;
    UpdateBounds();
    auto local = ScreenPoints::ScreenToLocal(*Viewport(), eventData.position);
    // dragging_ stays false here, so the drag events that follow are ignored.
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_.Get()) return;
    auto local = ScreenPoints::ScreenToLocal(*Viewport(), eventData.position);
    if (!local) return;
    UpdateBounds();
    // Measured from the start of the drag instead of summed per event, so skipped events and
    // rounding leave no drift.
    Vec2 position = contentStart_ + (*local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // The full offset has already put the content back at its edge; elastic movement now gives
    // part of it back. A pull 100 past the edge of a 200 view ends about 43 past it.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_.Get()) return;
    UpdateBounds();
    // The wheel turned up shows what is above: the content moves down.
    Vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // A view with one axis takes the stronger wheel direction: a delta of (3, 1) becomes (0,
        // 3) here.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the next late tick use a slower spring; that tick clears it again.
    scrolling_ = true;
    Vec2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge here and is brought back by the late tick.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// ---- lifecycle ----

void ScrollRect::OnCreated() {
    // When no viewport is set this node serves as one, but it gets no mask here.
    if (viewport_.Get()) WidgetUi::EnsureClipping(*viewport_);
}

void ScrollRect::OnEnabled() {
    ConnectScrollbars();
    // Forces the next late tick with content to refresh the scrollbars and raise onValueChanged,
    // even if nothing moved.
    havePrev_ = false;
}

void ScrollRect::OnDisabled() {
    DisconnectScrollbars();
    dragging_ = scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::OnLateTick() {
    Node* c = content_.Get();
    if (!c) return;
    Engine* engine = Engine::TryGet();
    // Unscaled time keeps the motion independent of the game's time scale. Without an engine dt is
    // 0, which skips the motion but not the change check below.
    const float dt = engine ? engine->Time().UnscaledDeltaTime() : 0;
    UpdateBounds();
    // With no planned move this is the present overscroll.
    const Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // A reference, so SmoothDamp and the decay below update velocity_ in place.
            float& v = At(velocity_, axis);
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                const float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                const float from = At(c->AnchoredPosition(), axis);
                At(position, axis) = SmoothDamp(from, from + At(offset, axis), v, smooth, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia_) {
                // Raising to dt makes the slowdown independent of frame rate: at a rate of 0.135 a
                // speed of 1000 is about 367 after half a second and 135 after one.
                v *= std::pow(decelerationRate_, dt);
                // Decay alone would never reach zero, so a glide under one unit per second is
                // stopped.
                if (std::abs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        const Vec2 measured = (c->AnchoredPosition() - prevPosition_) / dt;
        // Smooths the measured speed: a frame of 0.02 s takes 20% of the new value. Holding the
        // pointer still before release therefore bleeds the glide away.
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(dt * 10, 1.0f));
    }
    if (!havePrev_ || view_ != prevView_ || contentBox_ != prevContent_ || c->AnchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(NormalizedPosition());
        if (!content_.Get()) return;  // a listener may destroy the content
        // Measured again because listeners may have moved the content. The snapshot includes their
        // move, so it does not raise the event again next tick.
        UpdateBounds();
        prevView_ = view_;
        prevContent_ = contentBox_;
        prevPosition_ = content_->AnchoredPosition();
        havePrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
    // Makes the listeners from ConnectScrollbars ignore changes made here, which would otherwise
    // move the content in return.
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar_.Get(), verticalScrollbar_.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* b = bars[axis];
        if (!b) continue;
        const float content = At(contentBox_.Size(), axis);
        // The handle shrinks while overscrolled: a view of 100, content of 400 and an offset of 20
        // give 80 / 400 = 0.2.
        b->SetSize(content > 0 ? Clamp01((At(view_.Size(), axis) - std::abs(At(offset, axis))) / content) : 1.0f);
        b->SetValue(Normalized(axis));
    }
    updatingScrollbars_ = false;
}

}  // namespace sea
