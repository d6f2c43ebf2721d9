#pragma once
// Plays the sub-animations of a view animation on one item. Each sub-animation gives a tween
// (targeting the node, or its canvas group for fades) or none when it is off. With the instant
// flag every sub-animation writes its end value at once and gives none.
#include "platform/core/Math.h"
#include "platform/tween/TweenRef.h"
#include "ui/ItemInfo.h"
#include "ui/ViewAnim.h"

namespace sea {
class Node;
}

namespace seaside {

class UIAnimatorSample {
  public:
    /// Anchored 3D position: In slides from the off-screen point to the start, Out the reverse,
    /// State moves to start + custom position.
    static sea::TweenRef Move(sea::Node& target, sea::Vec3 startPosition, const ViewAnim& anim, bool instant);
    /// Local Euler angles, In from the description's rotation to the start, Out the reverse,
    /// State from the start by the rotation; in the description's rotate mode.
    static sea::TweenRef Rotate(sea::Node& target, sea::Vec3 startRotation, const ViewAnim& anim,
                                bool instant);
    /// Local scale, as Rotate.
    static sea::TweenRef Scale(sea::Node& target, sea::Vec3 startScale, const ViewAnim& anim, bool instant);
    /// Canvas-group alpha (group added when missing, alpha first set to the start): In from 0 and
    /// interactable, Out to 0 and not interactable, State to the description's alpha.
    static sea::TweenRef Fade(sea::Node& target, float startAlpha, const ViewAnim& anim, bool instant);
    /// The off-screen point of a move, in the anchored-position frame: the root canvas's size
    /// plus the item's own extent past its pivot, so the item ends fully outside.
    static sea::Vec3 GetTargetPosition(const sea::Node& target, const ViewMoveAnim& move,
                                       sea::Vec3 startPosition);
    /// Plays move, rotate, scale and fade on the item, each `delay` seconds later than its own
    /// start delay; the tween that ends last (the first of equal ones), or none.
    static sea::TweenRef PlayAnimation(const ItemInfo& itemInfo, const ViewAnim& animation, float delay,
                                       bool instantAnimation);
    /// Sets the anchored position with the local z.
    static void SetAnchoredPosition3D(sea::Node& node, sea::Vec3 p);
};

}  // namespace seaside
