/*
 * Turns a view animation into up to four tweens on one item: move, rotate, scale and fade.
 * PlayAnimation() calls the four in that order, adds the common delay to each tween and returns
 * the one that ends last, so a caller can wait on a single tween. Each sub-animation picks a from
 * and a to value by animation type: In ends at the item's stored start value, Out leaves it, and
 * State goes to a value of its own. The stored start values come from the caller and are not
 * changed here, so replaying does not accumulate offsets.
 */
#include "ui/UIAnimatorSample.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

namespace {

using sea::TweenRef;
using sea::Vec2;
using sea::Vec3;

// Duration, start delay and easing of a sub-animation.
TweenRef Configure(TweenRef t, const ViewSubAnim& sub) {
    // This sets the sub-animation's own delay; PlayAnimation() later adds the common delay on top,
    // so the two sum up.
    t.SetDelay(sub.startDelay);
    if (sub.easeType == 1) {
        // A custom curve without usable keys falls back to the preset easing with a warning, so
        // the tween still runs.
        if (sub.customCurve.Usable()) return t.SetEase(sub.customCurve.curve);
        sea::Log::Warning("ViewAnim: easeType 1 without curve keys; easing with " +
                          std::string(sea::Easing::Name(sub.ease.value)));
    }
    return t.SetEase(sub.ease.value);
}

// Uses the root canvas rather than a nested one, whose rect may be smaller than the screen area.
// Without a canvas the topmost ancestor's rect serves, and without that a fixed 1920 x 1080.
Vec2 RootCanvasSize(const sea::Node& target) {
    if (sea::Canvas* c = sea::Canvas::Of(target)) return c->RootCanvas()->GetNode().RectSize();
    const sea::Node* top = &target;
    while (top->Parent()) top = top->Parent();
    return top->HasRect() ? top->RectSize() : Vec2{1920, 1080};
}

}  // namespace

void UIAnimatorSample::SetAnchoredPosition3D(sea::Node& node, Vec3 p) {
    node.SetAnchoredPosition(p.xy());
    // Read after the anchored position is written, so that x and y are the new ones; reading it
    // earlier would put the old place back when z is set.
    Vec3 local = node.LocalPosition();
    local.z = p.z;
    node.SetLocalPosition(local);
}

Vec3 UIAnimatorSample::GetTargetPosition(const sea::Node& target, const ViewMoveAnim& move,
                                         Vec3 startPosition) {
    const Vec2 canvas = RootCanvasSize(target);
    const Vec2 size = target.RectSize();
    const Vec2 pivot = target.GetRect().pivot;
    // With a 1920 x 1080 canvas and a 200 x 100 item whose pivot is (0.5, 0.5), a is 1920 + 100 =
    // 2020 and b is 1080 + 50 = 1130. Left then gives x = -2020 and keeps the start y, while
    // TopLeft gives (-2020, 1130).
    const float a = canvas.x + size.x * pivot.x;
    const float b = canvas.y + size.y * pivot.y;
    const float z = startPosition.z;
    switch (move.moveDirection) {
        case MoveDirection::Left:
            return {-a, startPosition.y, z};
        case MoveDirection::Right:
            return {a, startPosition.y, z};
        case MoveDirection::Top:
            return {startPosition.x, b, z};
        case MoveDirection::Bottom:
            return {startPosition.x, -b, z};
        case MoveDirection::TopLeft:
            return {-a, b, z};
        case MoveDirection::TopCenter:
            return {0, b, z};
        case MoveDirection::TopRight:
            return {a, b, z};
        case MoveDirection::MiddleLeft:
            return {-a, 0, z};
        case MoveDirection::MiddleCenter:
            return {0, 0, z};
        case MoveDirection::MiddleRight:
            return {a, 0, z};
        case MoveDirection::BottomLeft:
            return {-a, -b, z};
        case MoveDirection::BottomCenter:
            return {0, -b, z};
        case MoveDirection::BottomRight:
            return {a, -b, z};
        case MoveDirection::CustomPosition:
            // Taken as it is, z included, unlike the other directions, which keep the start z.
            return move.customPosition;
    }
    return startPosition;
}

TweenRef UIAnimatorSample::Move(sea::Node& target, Vec3 startPosition, const ViewAnim& anim, bool instant) {
    const ViewMoveAnim& m = anim.move;
    if (!m.enabled) return {};
    Vec3 from = startPosition, to = startPosition;
    switch (anim.animType) {
        case ViewAnimType::In:
            from = GetTargetPosition(target, m, startPosition);
            break;
        case ViewAnimType::Out:
            to = GetTargetPosition(target, m, startPosition);
            break;
        case ViewAnimType::State:
            // State begins wherever the item is now, but its end is counted from the stored start.
            // With start x 100 and custom x 50 it ends at 150 however often it is played.
            from = Vec3(target.AnchoredPosition(), target.LocalPosition().z);
            to = startPosition + m.customPosition;
            break;
    }
    if (instant) {
        SetAnchoredPosition3D(target, to);
        return {};
    }
    // The tween call is given only the end value, so the item has to be placed at the from value
    // first. It also waits there during the start delay.
    SetAnchoredPosition3D(target, from);
    return Configure(sea::NodeTweens::DoAnchorPos3D(target, to, m.duration), m);
}

TweenRef UIAnimatorSample::Rotate(sea::Node& target, Vec3 startRotation, const ViewAnim& anim, bool instant) {
    const ViewRotateAnim& r = anim.rotate;
    if (!r.enabled) return {};
    Vec3 from = startRotation, to = startRotation;
    switch (anim.animType) {
        case ViewAnimType::In:
            from = r.rotation;
            break;
        case ViewAnimType::Out:
            to = r.rotation;
            break;
        case ViewAnimType::State:
            // Unlike Move() and Scale(), State starts from the stored start rotation and not from
            // the current one.
            to = startRotation + r.rotation;
            break;
    }
    target.SetLocalEuler(from);
    if (instant) {
        target.SetLocalEuler(to);
        return {};
    }
    // The angles run from the values set here, not from a read-back of the rotation (which
    // would give an equivalent but differently interpolating triple such as (0, 180, 180)).
    sea::Ref<sea::Node> node(&target);
    // This mode takes a turn relative to the current rotation, so it is passed the difference. In
    // with rotation z 90 and start z 0 sets 90 first and then turns by 0 - 90 = -90.
    const bool addTurn = r.rotateMode == sea::RotateMode::LocalAxisAdd;
    auto get = [from] { return from; };
    // Holds a reference that is checked on each call, so a tween that outlives the node writes
    // nothing.
    auto set = [node](Vec3 e) {
        if (sea::Node* n = node.Get()) n->SetLocalEuler(e);
    };
    TweenRef t =
        addTurn ? sea::NodeTweens::DoLocalRotate(target, to - from, r.duration, sea::RotateMode::LocalAxisAdd)
                : sea::Tweens::Rotate(target.GetHandle(), get, set, to, r.duration, r.rotateMode);
    return Configure(t, r);
}

TweenRef UIAnimatorSample::Scale(sea::Node& target, Vec3 startScale, const ViewAnim& anim, bool instant) {
    const ViewScaleAnim& s = anim.scale;
    if (!s.enabled) return {};
    Vec3 from = startScale, to = startScale;
    switch (anim.animType) {
        case ViewAnimType::In:
            from = s.scale;
            break;
        case ViewAnimType::Out:
            to = s.scale;
            break;
        case ViewAnimType::State:
            from = target.LocalScale();
            // For State the described scale is an offset: start 1 and 0.2 give 1.2. For In and Out
            // it is the absolute scale at the far end.
            to = startScale + s.scale;
            break;
    }
    if (instant) {
        target.SetLocalScale(to);
        return {};
    }
    target.SetLocalScale(from);
    return Configure(sea::NodeTweens::DoScale(target, to, s.duration), s);
}

TweenRef UIAnimatorSample::Fade(sea::Node& target, float startAlpha, const ViewAnim& anim, bool instant) {
    const ViewFadeAnim& f = anim.fade;
    if (!f.enabled) return {};
    sea::CanvasGroup* group = target.GetOrAddComponent<sea::CanvasGroup>();
    // In and State depend on this reset: State fades from the stored start alpha, not from the
    // alpha a previous animation left behind.
    group->SetAlpha(startAlpha);
    float to = startAlpha;
    switch (anim.animType) {
        case ViewAnimType::In:
            group->SetAlpha(0);
            group->SetInteractable(true);
            break;
        case ViewAnimType::Out:
            // Switched off before the fade begins, so the item stops reacting while it is still
            // visible. The instant path keeps this change too, since it branches off after the
            // switch.
            group->SetInteractable(false);
            to = 0;
            break;
        case ViewAnimType::State:
            to = f.alpha;
            break;
    }
    if (instant) {
        group->SetAlpha(to);
        return {};
    }
    TweenRef t = sea::UiTweens::DoFade(*group, to, f.duration);
    return Configure(t, f);
}

TweenRef UIAnimatorSample::PlayAnimation(const ItemInfo& itemInfo, const ViewAnim& animation, float delay,
                                         bool instantAnimation) {
    sea::Node* node = itemInfo.go.Get();
    if (!node) return {};
    // Move() reads the pivot and size and writes the anchored position, so the node needs a rect
    // before the sub-animations run.
    node->EnsureRect();
    // A braced list is evaluated left to right, so the sub-animations start in the order written.
    // With the instant flag all four entries are empty, the loop skips them, and delay has no
    // effect.
    const TweenRef made[] = {
        Move(*node, itemInfo.startPosition, animation, instantAnimation),
        Rotate(*node, itemInfo.startRotation, animation, instantAnimation),
        Scale(*node, itemInfo.startScale, animation, instantAnimation),
        Fade(*node, itemInfo.startAlpha, animation, instantAnimation),
    };
    TweenRef last;
    float lastEnd = 0;
    for (TweenRef t : made) {
        if (!t) continue;
        t.AddDelay(delay);
        // With delay 0.2, a move of 0.5 s without its own delay ends at 0.7, and a fade of 0.4 s
        // with start delay 0.3 ends at 0.9, so the fade is returned.
        const float end = t.Delay() + t.Duration();
        if (!last || end > lastEnd) {
            last = t;
            lastEnd = end;
        }
    }
    return last;
}

}  // namespace seaside
