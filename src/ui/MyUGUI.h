#pragma once
// The toolbox of one-line UI effects: fades with and without pointer blocking, the refusal
// shake, the spring bounce, stretching over the parent, raising above siblings, sliding off
// screen, stepwise rotations, fitting an image to a box and pointer distances. Canvas groups,
// canvases and raycasters an effect needs are added when missing. A null node makes every
// operation do nothing and return an empty tween.
#include <limits>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRef.h"
#include "ui/Direction.h"

namespace sea {
class Node;
}

namespace seaside {

class MyUGUI {
  public:
    // ---- canvas-group alpha and pointer blocking ----
    /// Completes and kills the group's running tweens, then tweens its alpha (default easing).
    static sea::TweenRef Fade(sea::Node* node, float value, float duration);
    /// Fade to 1 or 0.
    static sea::TweenRef Fade(sea::Node* node, bool isDisplay, float duration);
    /// Blocks pointer input exactly when value >= 0.5; a duration under 0.01 s sets the alpha at
    /// once (stopping a running fade), otherwise Fade.
    static sea::TweenRef FadeWithRay(sea::Node* node, float value, float duration);
    /// Sets the alpha at once; a running fade is killed first so it cannot overwrite it.
    static void FadeImmediate(sea::Node* node, float value);
    /// Whether the group blocks pointer input (`duration` is not used).
    static void Ray(sea::Node* node, bool isDisplay, float duration = 0);
    /// Alpha 1 and blocking, or alpha 0 and not blocking, at once.
    static void DisplayTran(sea::Node* node, bool isDisplay);
    /// Canvas-group alpha above 0.5 (a node without a group counts as shown).
    static bool IsDisplay(const sea::Node* node);

    // ---- placement effects ----
    /// Alpha 0 then fade to 1 over 0.5 s; uniform scale `scaleValue`, then tween to 1 over `time`.
    static sea::TweenRef ShowItem(sea::Node* node, float scaleValue, float time);
    /// The refusal shake: completes the node's tweens, then punches its rotation by 50 degrees on z.
    static sea::TweenRef PunchRotation(sea::Node* node);
    /// The spring bounce: completes the node's tweens, then punches its scale by `scaleValue`.
    static sea::TweenRef Spring(sea::Node* node, float scaleValue);
    /// The stamp: kills the node's tweens, scale `scaleStart`, tween to `scaleEnd`.
    static sea::TweenRef YinZhang(sea::Node* node, float scaleStart, float scaleEnd, float duration);
    /// Show: scale 0.1, alpha 1, scale to 1 with `ease`. Hide: scale to 0.1, then alpha 0.
    static sea::TweenRef ScaleAndFade(sea::Node* node, bool isShow, float duration,
                                      sea::Ease ease = sea::Easing::kDefault);
    /// ScaleAndFade with an overshoot to 1.3 on the way in, or a swell to 1.3 before hiding.
    static sea::TweenRef ScaleFadeWithSpring(sea::Node* node, bool isShow);
    /// Turns to the Euler angles `angle` in steps of at most 170 degrees, so no step takes the
    /// short way round by mistake.
    static sea::TweenRef Rotate(sea::Node* node, sea::Vec3 angle, float time);
    /// Turns by `angle`, in the same steps.
    static sea::TweenRef RotateAdd(sea::Node* node, sea::Vec3 angle, float time);
    /// Sets the world rotation so that the node's `direction` axis points at the target, in the
    /// screen plane.
    static void LookAt(sea::Node* node, const sea::Node* target, Direction direction);
    static void LookAt(sea::Node* node, sea::Vec3 targetPos, Direction direction);

    // ---- layout ----
    /// Stretches over the parent at scale 1; the children keep their place on screen.
    static void ToFullScreen(sea::Node* node);
    /// The same at scale 1.5.
    static void ToFullScreen2(sea::Node* node);
    /// Draws (and hits) above its siblings: a nested canvas with overridden sorting, order 88.
    static void ToTop(sea::Node* node);
    /// The same with order 102.
    static void ToTop2(sea::Node* node);
    /// Back to normal sorting; with `withRay` the node gets a raycaster marker.
    static void ToNormal(sea::Node* node, bool withRay = true);
    /// Moves to the world x of the topmost ancestor, keeping y and z (linear, or at once).
    static sea::TweenRef MoveToCenter(sea::Node* node, float duration);
    /// Moves one reference screen width left or right of the root, keeping y and z.
    static sea::TweenRef MoveToOutScreen(sea::Node* node, float duration, bool isMoveLeft);
    /// Moves the anchored position by (x, y), linear, or at once when duration <= 0.
    static sea::TweenRef AnchorMoveTo(sea::Node* rect, float x, float y, float duration);
    /// AnchorMoveTo, fading out over the last quarter.
    static sea::TweenRef AnchorMoveToWithFade(sea::Node* node, float x, float y, float duration);
    /// AnchorMoveTo (first jumping back by (-x, -y) with returnOriginalPos), fading in over the
    /// first quarter.
    static sea::TweenRef AnchorMoveToWithDisplay(sea::Node* node, float x, float y, float duration,
                                                 bool returnOriginalPos);
    /// Fits the image into maxWidth x maxHeight by its picture's aspect.
    static void RectScale(sea::Node* node, float maxWidth, float maxHeight);
    /// Size (width, width x picture height / picture width); a no-op (logged) without a picture.
    static void RectScaleWithWidth(sea::Node* node, float width);
    /// Size (height x picture width / picture height, height); a no-op (logged) without a picture.
    static void RectScaleWithHeight(sea::Node* node, float height);

    // ---- pointer ----
    /// World distance (x, y) between the node and the pointer; the largest float when the pointer
    /// is not held.
    static float GetTouchDistance(const sea::Node* node);
    /// Pointer held within `distance` UI units of the node.
    static bool IsTouch(const sea::Node* node, float distance);
};

}  // namespace seaside
