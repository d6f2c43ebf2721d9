#pragma once
// The on-screen arm that places one piece of the building puzzle. PickUp puts a working copy of
// the piece into the arm: dragging the handle moves it; the slider, the +/- buttons, the knob and
// the turn buttons resize and turn it (they fade out while the handle is dragged and back in
// after); a press on the background ends the placing, and so does letting go of a copy that
// touches nothing (it then vanishes). PickDown hands the copy back to the controller.
//
// Scene wiring: the arm's node has a ViewItemDisplay of type Fade or FadeFast (not Scale: the
// handle is placed while the arm shows). Children: `bg`, a full-screen transparent image first
// (it also keeps the rest of the scene from being pressed while placing); `hand`, an image, with
// `content` as its child (its world scale equal to the factory area's); the slider (0..1) and the
// knob (a RotateBtn whose Center sits on the hand, under an unrotated parent, not under
// `content`), each with a CanvasGroup; the +/- and turn buttons; `centerPos`, a separate node.
// Keep the arm outside the puzzle controller's node.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class Button;
class Slider;
}  // namespace sea

namespace seaside {

class PuzzleItem;
class RotateBtn;

class OperatingArmCtrl : public sea::Component {
  public:
    /// The tag of the delayed fade of ShowBtn.
    static constexpr const char* kFadeHandTag = "FadeHand";

    sea::Ref<sea::Node> hand;
    sea::Ref<sea::Node> bg;
    sea::Ref<sea::Node> content;
    sea::Ref<sea::Slider> scaleSlider;
    sea::Ref<sea::Button> scaleAddBtn;
    sea::Ref<sea::Button> scaleReduceBtn;
    sea::Ref<RotateBtn> rotateBtn;
    sea::Ref<sea::Button> rotateRightBtn;
    sea::Ref<sea::Button> rotateLeftBtn;
    sea::Ref<sea::Node> centerPos;
    /// Pointer world position at the previous frame.
    sea::Vec3 lastMousePos{};
    /// The fades of the slider and of the knob.
    sea::TweenRef tweener1;
    sea::TweenRef tweener2;
    /// A piece is being placed.
    bool isActive = false;
    /// The handle is being dragged.
    bool isDraging = false;
    /// The working copy.
    sea::Ref<PuzzleItem> dragItem;

    /// Wires the handle, the background, the slider, the buttons and the knob.
    void OnFirstFrame() override;
    /// Moves the handle with the finger; ends the placing when a copy touching nothing is let go.
    void OnTick() override;

    /// Shows the arm with a working copy of `item` under the finger, ready to be dragged.
    void PickUp(PuzzleItem* item);
    /// Hides the arm and returns the working copy (none when the arm holds nothing).
    PuzzleItem* PickDown();
    /// Flashes the handle at a piece (content hidden) for half a second.
    void ShowBtn(sea::Node* item);
    /// Hides the arm; it lets taps through at once.
    void ViewHide();
    /// A press on the handle starts a drag.
    void ClickHand();
    /// A press on the background ends the placing (nothing once it has ended).
    void ClickBG();
    /// Moves the handle to centerPos in 0.5 s, then ends the placing.
    void MoveToCenter();
    /// The handle is dragged: the size and turn controls fade out.
    void DragStart();
    /// The handle is let go: they fade back in.
    void DragEnd();
    /// A drag starts at once: the controls hidden at once, the knob back in place.
    void DragInit();
    /// The knob's angle turns the copy (content's local rotation).
    void RotateChange(float angle);
    /// Turn by 30 degrees clockwise / anticlockwise.
    void RotateRight();
    void RotateLeft();
    /// The slider's value resizes the copy.
    void ScaleValueChange(float value);
    /// One size step (0.1) up / down through the slider.
    void ScaleValueAdd();
    void ScaleValueReduce();

  private:
    void Turn(float degrees, sea::Button* pressed);
    void Step(float delta, sea::Button* pressed);
    void FadeControls(float alpha, float duration);
    void KeyboardEdit(PuzzleItem& copy);
    sea::Vec3 PointerWorld() const;
    bool wired_ = false;
};

}  // namespace seaside
