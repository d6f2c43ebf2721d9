#pragma once
// The shared preset descriptions, each built once on first use. Displays that change a
// duration work on copies.
#include "ui/ViewAnim.h"

namespace seaside {

class DefaultUIAnim {
  public:
    /// The base duration of every preset, in seconds.
    static constexpr float durationTime = 0.7f;

    /// Scale from 0, out-back.
    static const ViewAnim& ScaleInAnim();
    /// Scale to 0, in-back.
    static const ViewAnim& ScaleOutAnim();
    /// Slide from the left (out-sine) with a 180-degree flip about x (out-back, twice as long).
    static const ViewAnim& MoveInAnim();
    /// Slide to the left (in-quart) with a linear flip over twice the time.
    static const ViewAnim& MoveOutAnim();
    /// Slide from the left, out-back.
    static const ViewAnim& MoveInAnim2();
    /// Slide to the left, out-expo.
    static const ViewAnim& MoveOutAnim2();
    /// Slide from the right, out-cubic.
    static const ViewAnim& ListMoveInRightAnim();
    /// Slide to the right, in-quart.
    static const ViewAnim& ListMoveOutRightAnim();
    /// Slide from the top, out-cubic.
    static const ViewAnim& MoveUpInAnim();
    /// Slide to the top, in-quart.
    static const ViewAnim& MoveUpOutAnim();
    /// Slide from the bottom, out-cubic.
    static const ViewAnim& MoveDownInAnim();
    /// Slide to the bottom, in-quart.
    static const ViewAnim& MoveDownOutAnim();
    /// Linear fade in.
    static const ViewAnim& FadeInAnim();
    /// Linear fade out.
    static const ViewAnim& FadeOutAnim();
    /// Fade in over no time (completes on the next tween update).
    static const ViewAnim& FadeFastInAnim();
    /// Fade out over no time.
    static const ViewAnim& FadeFastOutAnim();
};

}  // namespace seaside
