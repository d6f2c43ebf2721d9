/*
 * Runs one placing from pick-up to put-down. PickUp makes a copy of the piece under content and
 * starts a drag; OnTick then moves the hand by the pointer's movement, and content, being the
 * hand's child, takes the copy along. Sizing acts on the copy itself, while the knob and the turn
 * buttons rotate content around it. isActive spans the whole placing, isDraging only the time the
 * handle is held. The original piece is only read here: a placing ends through
 * PuzzleCtrl::OperateEnd, which calls PickDown and takes the result off the copy.
 */
#include "interaction/puzzle/OperatingArmCtrl.h"

#include <algorithm>

#include "core/CoordinateConversion.h"
#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/PointerDown.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/RotateBtn.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kControlFadeSeconds = 0.2f;
constexpr float kFlashFadeSeconds = 0.25f;
constexpr float kFlashHoldSeconds = 0.5f;
constexpr float kCentreSeconds = 0.5f;
constexpr float kTurnDegrees = 30;
constexpr float kSizeStep = 0.1f;
constexpr float kSpring = 0.2f;
constexpr float kKeyScaleStep = 0.1f;
constexpr float kKeyTurnDegrees = 10;

// Adds a missing CanvasGroup, so a control without one still fades; an unassigned control gives
// null.
sea::CanvasGroup* GroupOf(sea::Component* c) {
    return c ? c->GetNode().GetOrAddComponent<sea::CanvasGroup>() : nullptr;
}
}  // namespace

sea::Vec3 OperatingArmCtrl::PointerWorld() const {
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    return {w.x, w.y, 0};
}

void OperatingArmCtrl::OnFirstFrame() {
    // A second run would add each listener again, and one click would then turn or resize twice.
    if (wired_) return;
    wired_ = true;
    // The listeners hold a Ref instead of a bare pointer: a button that outlives the arm finds it
    // empty and does nothing.
    sea::Ref<OperatingArmCtrl> self(this);
    auto call = [self](void (OperatingArmCtrl::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    if (sea::Node* h = hand.Get()) h->GetOrAddComponent<PointerDown>()->trigger.AddListener(call(&OperatingArmCtrl::ClickHand));
    if (sea::Node* b = bg.Get()) b->GetOrAddComponent<PointerDown>()->trigger.AddListener(call(&OperatingArmCtrl::ClickBG));
    if (auto* s = scaleSlider.Get())
        s->onValueChanged.AddListener([self](float v) {
            if (auto* me = self.Get()) me->ScaleValueChange(v);
        });
    if (auto* b = scaleAddBtn.Get()) b->onClick.AddListener(call(&OperatingArmCtrl::ScaleValueAdd));
    if (auto* b = scaleReduceBtn.Get()) b->onClick.AddListener(call(&OperatingArmCtrl::ScaleValueReduce));
    if (auto* b = rotateRightBtn.Get()) b->onClick.AddListener(call(&OperatingArmCtrl::RotateRight));
    if (auto* b = rotateLeftBtn.Get()) b->onClick.AddListener(call(&OperatingArmCtrl::RotateLeft));
    if (auto* k = rotateBtn.Get())
        k->onValueChanged.AddListener([self](float a) {
            if (auto* me = self.Get()) me->RotateChange(a);
        });
}

void OperatingArmCtrl::OnTick() {
    if (!isActive) return;
    // The keys work for the whole placing, also while the handle is not held, so this comes before
    // the isDraging test.
    if (PuzzleItem* copy = dragItem.Get()) KeyboardEdit(*copy);
    if (!isDraging) return;
    // Tested before Held(), whose early return could otherwise swallow the release and leave
    // isDraging set.
    if (sea::Input::ReleasedThisFrame()) {
        DragEnd();
        PuzzleItem* copy = dragItem.Get();
        // A piece let go in empty space goes at once.
        if (!copy || !copy->isFirm)
            if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
        return;
    }
    if (!sea::Input::Held()) return;
    const sea::Vec3 p = PointerWorld();
    if (sea::Node* h = hand.Get()) {
        // Moving by the difference keeps the spot where the finger took the handle: a pointer
        // going from x 2.0 to 2.3 moves a hand at 5.0 to 5.3. The hand's z stays as it is.
        const sea::Vec3 d = p - lastMousePos;
        h->SetPosition(h->Position() + sea::Vec3{d.x, d.y, 0});
    }
    lastMousePos = p;
}

void OperatingArmCtrl::KeyboardEdit(PuzzleItem& copy) {
    sea::Node& n = copy.GetNode();
    float step = 0;
    if (sea::Input::GetKeyDown("W")) step += kKeyScaleStep;
    if (sea::Input::GetKeyDown("S")) step -= kKeyScaleStep;
    if (step != 0) {
        // x stands for both axes. With scaleMax 1, a copy at 0.95 goes to 1 and not to 1.05.
        const float s = std::clamp(n.LocalScale().x + step, copy.scaleMin, copy.scaleMax);
        n.SetLocalScale({s, s, 1});
    }
    float turn = 0;
    if (sea::Input::GetKeyDown("A")) turn += kKeyTurnDegrees;
    if (sea::Input::GetKeyDown("D")) turn -= kKeyTurnDegrees;
    // This turns the copy inside content, so a later RotateChange, which overwrites content's
    // rotation, leaves the key turns in place.
    if (turn != 0) n.SetLocalRotation(sea::Quat::Euler({0, 0, turn}) * n.LocalRotation());
}

void OperatingArmCtrl::PickUp(PuzzleItem* item) {
    // A fade-out still pending from ShowBtn would hide the arm in the middle of the new placing.
    DeferredCall::Kill({kFadeHandTag});
    sea::Node* c = content.Get();
    if (!item || !c) return;
    // ShowBtn leaves content switched off.
    c->SetActive(true);
    for (const auto& child : c->Children()) {
        child->SetActive(false);  // its contacts end now, not at the end of the frame
        sea::Engine::Get().Destroy(*child);
    }
    // A new placing starts unturned, in step with the knob, which goes back below its centre.
    c->SetLocalRotation({});
    if (auto* display = GetNode().GetComponent<ViewItemDisplay>()) {
        // A hide still running would switch the new copy's collider off when it ends (and the copy
        // would lose what it touches): it is cut short instead.
        if (display->isAnimPlaying)
            display->ShowImmediately();
        else
            display->Show();
    }
    sea::Node& piece = item->GetNode();
    if (sea::Node* h = hand.Get()) h->SetPosition(piece.Position());
    // Position and rotation are then set in world space, so the copy lies exactly over the piece.
    // The scale is copied as a local value and fits only while content and the piece's parent have
    // the same world scale.
    sea::Node* copyNode = sea::Instantiate(piece, c, false);
    copyNode->SetActive(true);
    copyNode->SetPosition(piece.Position());
    copyNode->SetRotation(piece.Rotation());
    copyNode->SetLocalScale(piece.LocalScale());
    auto* copy = copyNode->GetComponent<PuzzleItem>();
    copy->isActive = true;
    dragItem = sea::Ref<PuzzleItem>(copy);
    // Without this the first tick would add all the pointer movement since the last placing to the
    // hand.
    lastMousePos = PointerWorld();
    isActive = true;
    // The press that picked up the piece goes on as the drag; no separate press on the hand is
    // needed.
    DragInit();
    // dragItem already points to the new copy here, so a change reported by the slider cannot
    // resize the previous one.
    if (auto* s = scaleSlider.Get()) s->SetValue(copy->scaleValue);
}

PuzzleItem* OperatingArmCtrl::PickDown() {
    ViewHide();
    sea::Node* c = content.Get();
    if (c) c->SetActive(true);
    isActive = false;
    DragEnd();
    if (!c) return nullptr;
    // Copies destroyed by PickUp can still be listed until the end of the frame and are passed
    // over. The copy returned stays under content until the next PickUp clears it, so the caller
    // only borrows it.
    for (const auto& child : c->Children())
        if (!child->IsDestroying())
            if (auto* piece = child->GetComponent<PuzzleItem>()) return piece;
    return nullptr;
}

void OperatingArmCtrl::ViewHide() {
    if (auto* display = GetNode().GetComponent<ViewItemDisplay>()) display->Hide();
    // While it fades out the arm lets taps through: the next piece can be taken at once.
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
}

void OperatingArmCtrl::ShowBtn(sea::Node* item) {
    if (item)
        if (sea::Node* h = hand.Get()) h->SetPosition(item->Position());
    if (sea::Node* c = content.Get()) c->SetActive(false);
    MyUGUI::Fade(&GetNode(), 1.0f, kFlashFadeSeconds);
    sea::Ref<OperatingArmCtrl> self(this);
    // The delay runs from the start of the fade-in: fully visible at 0.25 s, fading from 0.5 s,
    // gone at 0.75 s. The tag lets PickUp cancel it.
    DeferredCall::Run(kFlashHoldSeconds, kFadeHandTag, [self] {
        if (auto* s = self.Get()) MyUGUI::Fade(&s->GetNode(), 0.0f, kFlashFadeSeconds);
    });
}

void OperatingArmCtrl::ClickHand() {
    if (isDraging) return;
    DragStart();
    // Set at the press, or the first tick would make the hand jump by the distance the pointer
    // covered since the last drag.
    lastMousePos = PointerWorld();
}

void OperatingArmCtrl::ClickBG() {
    if (!isActive) return;  // a placing that already ended
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
}

void OperatingArmCtrl::MoveToCenter() {
    sea::Node* h = hand.Get();
    sea::Node* centre = centerPos.Get();
    if (!h || !centre) return;
    sea::Ref<OperatingArmCtrl> self(this);
    sea::NodeTweens::DoMove(*h, centre->Position(), kCentreSeconds).OnComplete([self] {
        auto* s = self.Get();
        if (!s) return;
        if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateEnd();
        if (sea::Node* c = s->centerPos.Get()) s->lastMousePos = c->Position();
        // OperateEnd has already cleared both flags through PickDown; they are cleared here for
        // the case that there is no controller.
        s->isActive = false;
        s->isDraging = false;
    });
}

void OperatingArmCtrl::FadeControls(float alpha, float duration) {
    // A fade still running would keep pulling alpha to its old target, for example to 0 after a
    // quick release that wants 1.
    tweener1.Kill();
    tweener2.Kill();
    sea::CanvasGroup* slider = GroupOf(scaleSlider.Get());
    sea::CanvasGroup* knob = GroupOf(rotateBtn.Get());
    if (duration <= 0) {
        if (slider) slider->SetAlpha(alpha);
        if (knob) knob->SetAlpha(alpha);
        return;
    }
    if (slider) tweener1 = sea::UiTweens::DoFade(*slider, alpha, duration);
    if (knob) tweener2 = sea::UiTweens::DoFade(*knob, alpha, duration);
}

void OperatingArmCtrl::DragInit() {
    isDraging = true;
    FadeControls(0, 0);
    if (auto* k = rotateBtn.Get()) k->ResetPos();
}

void OperatingArmCtrl::DragStart() {
    isDraging = true;
    FadeControls(0, kControlFadeSeconds);
}

void OperatingArmCtrl::DragEnd() {
    isDraging = false;
    FadeControls(1, kControlFadeSeconds);
}

void OperatingArmCtrl::RotateChange(float angle) {
    // The angle is absolute: 40 followed by 50 leaves content at 50, not 90.
    if (sea::Node* c = content.Get()) c->SetLocalEuler({0, 0, angle});
}

void OperatingArmCtrl::Turn(float degrees, sea::Button* pressed) {
    MyPlaySound::Play("doudou");
    // Added to the present turn: two presses to the right from 0 give -60.
    if (sea::Node* c = content.Get()) c->SetLocalRotation(sea::Quat::Euler({0, 0, degrees}) * c->LocalRotation());
    if (pressed) MyUGUI::Spring(&pressed->GetNode(), kSpring);
}

void OperatingArmCtrl::RotateRight() {
    Turn(-kTurnDegrees, rotateRightBtn.Get());
}

void OperatingArmCtrl::RotateLeft() {
    Turn(kTurnDegrees, rotateLeftBtn.Get());
}

void OperatingArmCtrl::ScaleValueChange(float value) {
    if (PuzzleItem* copy = dragItem.Get()) copy->ScaleChange(value);
}

void OperatingArmCtrl::Step(float delta, sea::Button* pressed) {
    MyPlaySound::Play("doudou");
    PuzzleItem* copy = dragItem.Get();
    // Stepping the slider instead of the copy keeps the two in agreement: from scaleValue 0.5 the
    // add button asks for 0.6, and the slider's listener resizes the copy. Without a copy only the
    // sound and the spring remain.
    if (auto* s = scaleSlider.Get(); s && copy) s->SetValue(copy->scaleValue + delta);
    if (pressed) MyUGUI::Spring(&pressed->GetNode(), kSpring);
}

void OperatingArmCtrl::ScaleValueAdd() {
    Step(kSizeStep, scaleAddBtn.Get());
}

void OperatingArmCtrl::ScaleValueReduce() {
    Step(-kSizeStep, scaleReduceBtn.Get());
}

}  // namespace seaside
