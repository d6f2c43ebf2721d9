/*
 * Plays a finger on a headless building site and checks what becomes of a piece between pick-up
 * and put-down. While a placing runs, the original piece is inactive and the arm holds a working
 * copy. Letting go on the foundation leaves the copy in the arm, to be turned and sized, until a
 * tap on the background ends the placing and the original takes over its position, angle and
 * scale. Letting go over nothing or over the bin ends it at once and the piece vanishes. Each test
 * must load the site before it uses the helpers.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "PuzzleScene.h"
#include "interaction/puzzle/OperatingArmCtrl.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/PuzzleStartArea.h"
#include "interaction/puzzle/RotateBtn.h"
#include "interaction/puzzle/TrashCan.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "ui/ViewItemDisplay.h"

namespace puzzletest {
namespace {

using seaside::PuzzleItem;

class PlacingTest : public PuzzleTest {
  protected:
    bool ArmShown() { return Get<seaside::ViewItemDisplay>("Canvas/Arm")->isShowing(); }
    // rfind from position 0 matches just the front of the name, so "Star" with a suffix counts
    // too.
    int Stars() {
        int n = 0;
        for (const auto& c : Find("Canvas/Puzzle/Factory")->Children()) n += c->Name().rfind("Star", 0) == 0;
        return n;
    }
    // Can be null, and goes stale once the copy is destroyed; a test that looks at the copy after
    // that holds a Ref instead.
    PuzzleItem* Copy() { return Arm()->dragItem.Get(); }
    /// Presses the plank button and pulls sideways until the list makes a piece; the finger stays down.
    void PullPlank() {
        // A press needs the button on screen, hence the wait after Play; a list already showing is
        // left as it is.
        if (!Get<seaside::ViewItemDisplay>("Canvas/List")->isShowing()) {
            Ctrl()->Play();  // the list comes in
            StepSeconds(0.3);
        }
        const sea::Vec2 start = Aim("Canvas/List/PlankBtn");
        Press(start);
        Move(sea::Vec2{start.x + 30, start.y});
        Step();
    }
    /// Moves the held finger in steps to a world point.
    void CarryTo(sea::Vec3 world) {
        // Starts at the pointer's present place, so the finger must already be down. The last of
        // the eight moves lands exactly on the target, which is why a following Release can reuse
        // PointerPosition.
        const sea::Vec2 from = sea::Input::PointerPosition();
        const sea::Vec2 to = Px(world);
        for (int i = 1; i <= 8; ++i) Move(sea::Vec2::Lerp(from, to, float(i) / 8));
    }
    float ControlsAlpha() { return Find("Canvas/Arm/Slider")->GetComponent<sea::CanvasGroup>()->Alpha(); }
};

TEST_F(PlacingTest, APiecePulledOutOfTheListAndLetGoOnTheFoundationStaysWhereTheArmLeftIt) {
    ASSERT_TRUE(LoadSite());
    PullPlank();
    ASSERT_TRUE(Ctrl()->IsPlacing());
    ASSERT_EQ(Pieces().size(), 1u);
    PuzzleItem* piece = Pieces()[0];
    EXPECT_FALSE(piece->GetNode().ActiveSelf());  // the arm holds a copy meanwhile
    ASSERT_NE(Copy(), nullptr);
    EXPECT_TRUE(Copy()->isActive);
    EXPECT_TRUE(ArmShown());
    EXPECT_EQ(ControlsAlpha(), 0);  // the size and turn controls wait until the piece is let go
    // World y -3.6 is -360 in UI units, below the foundation's top edge at -400 + 50 = -350, so a
    // plank centred there overlaps it.
    CarryTo({0, -3.6f, 0});
    Release(sea::Input::PointerPosition());
    StepSeconds(0.3);
    EXPECT_TRUE(Ctrl()->IsPlacing());  // it touches the foundation: the child may turn and size it now
    EXPECT_TRUE(Copy()->isFirm);
    EXPECT_NEAR(ControlsAlpha(), 1, 1e-3f);
    // Read while the arm still holds the copy; the original has to reappear at this spot.
    const sea::Vec3 there = Copy()->GetNode().Position();
    EndPlacing();
    EXPECT_FALSE(Ctrl()->IsPlacing());
    EXPECT_TRUE(piece->GetNode().ActiveSelf());
    EXPECT_TRUE(piece->isFirm);
    EXPECT_FALSE(piece->IsDeleting());
    EXPECT_NEAR((piece->GetNode().Position() - there).Length(), 0, 1e-4f);
    EXPECT_EQ(Sounds("chuxian"), 1);
    StepSeconds(1);
    EXPECT_FALSE(ArmShown());
    // The list must hold the original's node, not the copy's: the original was inactive meanwhile
    // and has to make contact anew.
    auto& touching = Get<seaside::PuzzleStartArea>("Canvas/Puzzle/Start")->collisionGOs;
    EXPECT_TRUE(std::any_of(touching.begin(), touching.end(), [&](auto& n) { return n.Get() == &piece->GetNode(); }));
}

TEST_F(PlacingTest, APieceLetGoTouchingNothingVanishesWithStarsAtOnce) {
    ASSERT_TRUE(LoadSite());
    PullPlank();
    // (300, 200) in UI units is clear of the foundation's top at -350 and of the bin's left edge
    // at 800 - 80 = 720.
    CarryTo({3, 2, 0});
    Release(sea::Input::PointerPosition());
    Step();
    EXPECT_FALSE(Ctrl()->IsPlacing());
    ASSERT_EQ(Pieces().size(), 1u);
    PuzzleItem* piece = Pieces()[0];
    EXPECT_TRUE(piece->IsDeleting());
    EXPECT_EQ(piece->GetNode().GetComponent<sea::Collider2D>(), nullptr);  // it touches nothing any more
    EXPECT_EQ(Sounds("daojuchuxian"), 1);
    EXPECT_EQ(Sounds("chuxian"), 1);
    EXPECT_EQ(Stars(), 1);
    StepSeconds(0.5);
    EXPECT_LT(piece->GetNode().LocalScale().x, 0.9f);  // shrinking away
    StepSeconds(0.6);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_FALSE(ArmShown());
}

TEST_F(PlacingTest, APlacedPieceIsPickedUpAgainAndTurnedAndSizedByTheArmsControls) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* piece = AddPiece("Plank", {0, -330});  // resting on the foundation
    Step(2);
    ASSERT_TRUE(piece->isFirm);
    // Half a world unit is 50 UI units: the plank then spans -50 to 150, still over the
    // foundation's -300 to 300, so the placing goes on after the release.
    Place(piece, {0.5f, 0, 0});
    ASSERT_TRUE(Ctrl()->IsPlacing());
    ASSERT_NE(Copy(), nullptr);
    EXPECT_TRUE(Copy()->isFirm);
    StepSeconds(0.3);
    auto* knob = Get<seaside::RotateBtn>("Canvas/Arm/Hand/Knob");
    const sea::Vec3 knobAt = knob->GetNode().Position();
    for (int i = 0; i < 3; ++i) Tap("Canvas/Arm/TurnRight");
    // Three taps make -90, so one tap turns by 30 degrees. The knob is a sibling of Content under
    // the hand and therefore stays put.
    EXPECT_NEAR(Find("Canvas/Arm/Hand/Content")->LocalEuler().z, 270, 0.01f);  // -90
    EXPECT_NEAR((knob->GetNode().Position() - knobAt).Length(), 0, 1e-4f);
    EXPECT_EQ(Sounds("doudou"), 3);
    // The size steps go through the slider, which keeps within 0..1.
    auto* slider = Get<sea::Slider>("Canvas/Arm/Slider");
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    const struct {
        float from;
        const char* button;
        float to;
        int changes;
    } steps[] = {{0.5f, "Canvas/Arm/Add", 0.6f, 1}, {0.95f, "Canvas/Arm/Add", 1, 1}, {1, "Canvas/Arm/Add", 1, 0},
                 {0.05f, "Canvas/Arm/Reduce", 0, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " from " + std::to_string(s.from));
        slider->SetValue(s.from);
        const float before = Copy()->GetNode().LocalScale().x;
        // Cleared after SetValue, which may fire the event itself, so that just the tap is
        // counted.
        changes = 0;
        Tap(s.button);
        EXPECT_NEAR(slider->Value(), s.to, 1e-5f);
        EXPECT_EQ(changes, s.changes);
        // Slider value 0.6 gives 0.3 + 1.02 = 1.32; the ends 0 and 1 give 0.3 and 2. A step that
        // changes nothing must leave the scale as it was.
        const float expected = s.changes ? 0.3f + 1.7f * s.to : before;
        EXPECT_NEAR(Copy()->GetNode().LocalScale().x, expected, 1e-4f);
        EXPECT_NEAR(Copy()->scaleValue, s.to, 1e-5f);
        StepSeconds(0.6);  // the button's spring settles
    }
    slider->SetValue(0.4f);
    EndPlacing();
    EXPECT_NEAR(piece->GetNode().Euler().z, 270, 0.01f);
    EXPECT_NEAR(piece->GetNode().LocalScale().x, 0.3f + 1.7f * 0.4f, 1e-4f);
    EXPECT_NEAR(piece->scaleValue, 0.4f, 1e-5f);
}

TEST_F(PlacingTest, TheKnobTurnsThePieceByTheDirectionOfTheFinger) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* piece = AddPiece("Plank", {0, -330});
    Step(2);
    Place(piece, {0, 0, 0});
    StepSeconds(0.3);
    auto* knob = Get<seaside::RotateBtn>("Canvas/Arm/Hand/Knob");
    const sea::Vec3 centre = Find("Canvas/Arm/Hand")->Position();
    EXPECT_NEAR(knob->distance, 1.5f, 1e-4f);
    // Angle 0 points down and grows counter-clockwise. Straight up is -180, not 180, because the
    // range leaves out its upper end.
    const struct {
        const char* name;
        sea::Vec3 towards;
        float angle;
    } cases[] = {{"right", {1, 0, 0}, 90}, {"below", {0, -1, 0}, 0}, {"left", {-1, 0, 0}, -90},
                 {"above", {0, 1, 0}, -180}, {"below right", {1, -1, 0}, 45}};
    Press(Px(knob->GetNode().Position()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Move(Px(centre + c.towards * 2.5f));
        Step();
        EXPECT_NEAR(knob->angle, c.angle, 0.2f);
        EXPECT_GE(knob->angle, -180);
        EXPECT_LT(knob->angle, 180);
        const sea::Vec3 d = knob->GetNode().Position() - centre;
        EXPECT_NEAR(d.Length(), 1.5f, 1e-3f);  // it runs on its circle
        // The node may report 270 where the knob says -90; the remainder of that difference of 360
        // is 0, so equal directions compare equal.
        const float turned = std::remainder(Copy()->GetNode().Euler().z - c.angle, 360.0f);
        EXPECT_NEAR(turned, 0, 0.2f);
    }
    Release(Px(centre + sea::Vec3{1, -1, 0} * 2.5f));
    Step();
    EXPECT_FALSE(knob->startMove);
}

TEST_F(PlacingTest, LettingGoOverTheBinThrowsThePieceAwayButALaterReleaseLeavesPlacedPiecesAlone) {
    ASSERT_TRUE(LoadSite());
    auto* bin = Get<seaside::TrashCan>("Canvas/Bin");
    // The block's bottom edge at -380 lies 60 units below the bin's top at -320, and the
    // foundation ends far to the left, at x 300.
    PuzzleItem* kept = AddPiece("Block", {800, -330});  // a placed piece that touches the bin
    Step(2);
    ASSERT_TRUE(bin->isOpen);
    Tap(sea::Vec2{40, 700});  // a release with nothing being placed
    Step();
    EXPECT_FALSE(kept->IsDeleting());
    EXPECT_TRUE(kept->GetNode().ActiveSelf());

    PullPlank();
    CarryTo({8, -4, 0});
    sea::Ref<PuzzleItem> copy(Copy());
    Release(sea::Input::PointerPosition());
    Step();
    EXPECT_TRUE(copy->IsDeleting());
    EXPECT_FALSE(Ctrl()->IsPlacing());
    EXPECT_FALSE(Arm()->isActive);
    StepSeconds(1.2);
    EXPECT_FALSE(ArmShown());
    EXPECT_FALSE(copy);
    // The thrown plank is gone, and so is the block resting on the bin: a throw takes all it touches.
    EXPECT_TRUE(Pieces().empty());
    EXPECT_GE(LogCount("Open"), 1);
}

TEST_F(PlacingTest, APressOnAnotherPieceWhilePlacingPutsTheFirstOneDownFirst) {
    ASSERT_TRUE(LoadSite());
    // The planks span -250 to -50 and 50 to 250, so each rests on the foundation and neither
    // touches the other.
    PuzzleItem* a = AddPiece("Plank", {-150, -330});
    PuzzleItem* b = AddPiece("Plank", {150, -330});
    Step(2);
    Ctrl()->OperateStart(a);
    Step();
    Ctrl()->OperateStart(b);
    StepSeconds(0.2);  // the arm has come back in with b
    EXPECT_TRUE(a->GetNode().ActiveSelf());
    EXPECT_FALSE(b->GetNode().ActiveSelf());
    EXPECT_EQ(Ctrl()->pickUpGO.Get(), &b->GetNode());
    Ctrl()->OperateEnd();
    Step();
    EXPECT_TRUE(a->isFirm);
    EXPECT_TRUE(b->isFirm);
    EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(PlacingTest, APieceTakenWhileTheArmStillFadesOutKeepsWhatItTouches) {
    ASSERT_TRUE(LoadSite("", "Fade"));  // the arm takes 0.7 s to fade out
    PuzzleItem* a = AddPiece("Plank", {-200, -330});
    PuzzleItem* b = AddPiece("Plank", {200, -330});
    Step(2);
    Place(a, {0, 0, 0});
    StepSeconds(1);  // the arm has faded in
    EndPlacing();
    StepSeconds(0.2);  // the arm is still fading out ...
    // Lifting by 5 units moves the plank's bottom edge from -360 to -355, still under the
    // foundation's top at -350, so contact must hold throughout.
    Place(b, {0, 0.05f, 0});  // ... when b is taken
    ASSERT_TRUE(Ctrl()->IsPlacing());
    // 0.2 s and 0.5 s add up to the 0.7 s fade-out, while the fade-in that began with b is still
    // short of its own 0.7 s.
    StepSeconds(0.5);  // the fade-out would have ended by now, and the fade-in not yet
    ASSERT_NE(Copy(), nullptr);
    EXPECT_TRUE(Copy()->isFirm);
    EndPlacing();
    EXPECT_FALSE(b->IsDeleting());
    EXPECT_TRUE(b->isFirm);
}

TEST_F(PlacingTest, EndingAPlacingThatHasNoWorkingCopySaysSoAndChangesNothing) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* piece = AddPiece("Plank", {0, -330});
    Step(2);
    const sea::Vec3 at = piece->GetNode().Position();
    Ctrl()->OperateEnd();
    Step();
    EXPECT_EQ(LogCount("item is null"), 1);
    EXPECT_NEAR((piece->GetNode().Position() - at).Length(), 0, 1e-5f);
    EXPECT_FALSE(piece->IsDeleting());
}

}  // namespace
}  // namespace puzzletest
