#pragma once
// Tween shortcuts on UI properties. Each tween targets the component it animates: it dies
// quietly with it, and killing by that component's handle finds it (a canvas group's tweens
// are apart from its node's placement tweens).
#include "platform/core/Math.h"
#include "platform/tween/TweenRef.h"

namespace sea {

class CanvasGroup;
class Component;
class Graphic;
class UiImage;

class UiTweens {
  public:
    /// The group's alpha.
    static TweenRef DoFade(CanvasGroup& group, float alpha, float duration);
    /// The graphic's colour alpha.
    static TweenRef DoFade(Graphic& graphic, float alpha, float duration);
    /// The graphic's whole colour.
    static TweenRef DoColor(Graphic& graphic, Color color, float duration);
    /// A filled image's fill amount.
    static TweenRef DoFillAmount(UiImage& image, float amount, float duration);
    /// Kills the tweens of a component (not its node's); with complete they jump to their ends.
    static int DoKill(Component& component, bool complete = false);
};

}  // namespace sea
