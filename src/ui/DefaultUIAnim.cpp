/*
 * Builds the preset view animations from four small recipes: scale, move, move with flip, and
 * fade. Each recipe starts from a ViewAnim of the given type and switches on just the parts it
 * needs through Enable. The public getters each keep one finished preset and return a reference to
 * it, so all callers share the same object for the rest of the program.
 */
#include "ui/DefaultUIAnim.h"

namespace seaside {

namespace {

constexpr float d = DefaultUIAnim::durationTime;

// Works for any part that has enabled, ease.value and duration; here these are scale, move, rotate
// and fade. Other settings of the part keep the values ViewAnim gave them.
template <class S>
void Enable(S& sub, sea::Ease ease, float duration) {
    sub.enabled = true;
    sub.ease.value = ease;
    sub.duration = duration;
}

ViewAnim Scale(ViewAnimType type, sea::Ease ease) {
    ViewAnim a(type);
    Enable(a.scale, ease, d);
    // Zero is the collapsed end of the animation: the start for an In preset, the target for an
    // Out preset.
    a.scale.scale = {0, 0, 0};
    return a;
}

// For an Out preset, from names the side the view leaves to.
ViewAnim Move(ViewAnimType type, MoveDirection from, sea::Ease ease) {
    ViewAnim a(type);
    Enable(a.move, ease, d);
    a.move.moveDirection = from;
    return a;
}

ViewAnim Flip(ViewAnimType type, sea::Ease moveEase, sea::Ease flipEase) {
    ViewAnim a = Move(type, MoveDirection::Left, moveEase);
    // The flip lasts 1.4 s against 0.7 s for the slide, so the view goes on turning after it has
    // arrived.
    Enable(a.rotate, flipEase, 2 * d);
    a.rotate.rotation = {180, 0, 0};
    return a;
}

ViewAnim Fade(ViewAnimType type, float duration) {
    ViewAnim a(type);
    Enable(a.fade, sea::Ease::Linear, duration);
    return a;
}

}  // namespace

using sea::Ease;
using T = ViewAnimType;

// Function-local statics: built once, on first use, and never changed.
const ViewAnim& DefaultUIAnim::ScaleInAnim() {
    // OutBack overshoots full size a little before settling; the InBack of the matching Out preset
    // swells first and then shrinks.
    static const ViewAnim a = Scale(T::In, Ease::OutBack);
    return a;
}
const ViewAnim& DefaultUIAnim::ScaleOutAnim() {
    static const ViewAnim a = Scale(T::Out, Ease::InBack);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveInAnim() {
    // The unnumbered pair carries the flip; MoveInAnim2 and MoveOutAnim2 are plain slides.
    static const ViewAnim a = Flip(T::In, Ease::OutSine, Ease::OutBack);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveOutAnim() {
    static const ViewAnim a = Flip(T::Out, Ease::InQuart, Ease::Linear);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveInAnim2() {
    static const ViewAnim a = Move(T::In, MoveDirection::Left, Ease::OutBack);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveOutAnim2() {
    static const ViewAnim a = Move(T::Out, MoveDirection::Left, Ease::OutExpo);
    return a;
}
const ViewAnim& DefaultUIAnim::ListMoveInRightAnim() {
    // The list, top and bottom presets share one pairing: OutCubic slows down on arrival, InQuart
    // speeds up on leaving.
    static const ViewAnim a = Move(T::In, MoveDirection::Right, Ease::OutCubic);
    return a;
}
const ViewAnim& DefaultUIAnim::ListMoveOutRightAnim() {
    static const ViewAnim a = Move(T::Out, MoveDirection::Right, Ease::InQuart);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveUpInAnim() {
    static const ViewAnim a = Move(T::In, MoveDirection::Top, Ease::OutCubic);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveUpOutAnim() {
    static const ViewAnim a = Move(T::Out, MoveDirection::Top, Ease::InQuart);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveDownInAnim() {
    static const ViewAnim a = Move(T::In, MoveDirection::Bottom, Ease::OutCubic);
    return a;
}
const ViewAnim& DefaultUIAnim::MoveDownOutAnim() {
    static const ViewAnim a = Move(T::Out, MoveDirection::Bottom, Ease::InQuart);
    return a;
}
const ViewAnim& DefaultUIAnim::FadeInAnim() {
    static const ViewAnim a = Fade(T::In, d);
    return a;
}
const ViewAnim& DefaultUIAnim::FadeOutAnim() {
    static const ViewAnim a = Fade(T::Out, d);
    return a;
}
const ViewAnim& DefaultUIAnim::FadeFastInAnim() {
    // A duration of 0 still yields an enabled fade, so the fast presets go through the same path
    // as the timed ones.
    static const ViewAnim a = Fade(T::In, 0);
    return a;
}
const ViewAnim& DefaultUIAnim::FadeFastOutAnim() {
    static const ViewAnim a = Fade(T::Out, 0);
    return a;
}

}  // namespace seaside
