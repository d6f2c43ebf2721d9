#pragma once
// One direction of a view animation: up to four sub-animations (move, rotate, scale, fade)
// played together on an item, relative to the placement captured when its display was set up.
#include "ui/ViewAnimType.h"
#include "ui/ViewFadeAnim.h"
#include "ui/ViewMoveAnim.h"
#include "ui/ViewRotateAnim.h"
#include "ui/ViewScaleAnim.h"

namespace seaside {

struct ViewAnim {
    ViewAnimType animType = ViewAnimType::In;
    ViewMoveAnim move;
    ViewRotateAnim rotate;
    ViewScaleAnim scale;
    ViewFadeAnim fade;

    /// A description of that type with every sub-animation off.
    ViewAnim() = default;
    explicit ViewAnim(ViewAnimType type) : animType(type) {}

    /// True when at least one sub-animation is on.
    bool AnyEnabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }

    template <class V>
    void Reflect(V& v) {
        v("animType", animType);
        v("move", move);
        v("rotate", rotate);
        v("scale", scale);
        v("fade", fade);
    }
};

}  // namespace seaside
