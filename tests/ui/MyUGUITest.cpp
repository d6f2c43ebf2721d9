/*
 * Tests the static MyUGUI helpers on a single Box node under a canvas. A test calls a helper,
 * often checks the node at once to tell immediate changes from timed ones, then steps game time a
 * little past the duration and checks the end state. Alpha and raycast blocking live in the box's
 * CanvasGroup, while position, scale and rotation live on the node itself. Successive calls in a
 * test work on that same state, so their order matters and many expected values build on the call
 * before.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiImage.h"
#include "ui/MyUGUI.h"

namespace uitest {
namespace {

using sea::Vec2;
using sea::Vec3;
using seaside::MyUGUI;

// Gives each test a fresh Box of 400 x 200 at (100, 50). The off-centre position and the two
// children matter to the full-screen test, and the relative moves count from (100, 50).
class MyUGUITest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(LoadCanvas(R"({"name": "Box", "rect": {"pos": [100, 50], "size": [400, 200]},
            "children": [{"name": "C1", "rect": {"pos": [10, 10], "size": [50, 50]}},
                         {"name": "C2", "rect": {"pos": [-20, 5], "size": [50, 50]}}]})"));
        box = Find("Canvas/Box");
    }
    // Adds the group when the box has none, so a test can read the alpha without checking for
    // null.
    sea::CanvasGroup& Group() { return *box->GetOrAddComponent<sea::CanvasGroup>(); }
    float ZAngle() { return box->LocalEuler().z; }
    sea::Node* box = nullptr;
};

TEST_F(MyUGUITest, FadeWithRayBlocksFromHalfAlphaAndSetsAtOnceWithoutTime) {
    // Blocking is decided by the target value, not the current alpha: with 0.4 over 1 s the alpha
    // is still 1 right after the call, yet rays already pass. The value 0.5 itself still blocks. A
    // negative duration acts like zero and sets the value at once.
    struct Case {
        float value, duration;
        bool blocks;
        float rightAfter, afterOneSecond;
    } cases[] = {{0.5f, 0, true, 0.5f, 0.5f}, {0.4f, 1, false, 1, 0.4f}, {0.2f, -0.005f, false, 0.2f, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Brings the alpha back to 1, so that a case does not start from the previous one's end
        // value.
        MyUGUI::DisplayTran(box, true);
        MyUGUI::FadeWithRay(box, c.value, c.duration);
        EXPECT_EQ(Group().BlocksRaycasts(), c.blocks);
        EXPECT_FLOAT_EQ(Group().Alpha(), c.rightAfter);
        StepSeconds(1.05);
        EXPECT_FLOAT_EQ(Group().Alpha(), c.afterOneSecond);
    }
}

TEST_F(MyUGUITest, SettingAlphaAtOnceStopsARunningFade) {
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one initializer list.
    for (auto setNow : {+[](sea::Node* n) { MyUGUI::FadeImmediate(n, 1); },
                        +[](sea::Node* n) { MyUGUI::FadeWithRay(n, 1, 0); },
                        +[](sea::Node* n) { MyUGUI::DisplayTran(n, true); }}) {
        MyUGUI::Fade(box, 0.0f, 1);
        StepSeconds(0.3);
        setNow(box);
        // The interrupted fade would have ended 0.7 s from here, so if it were still running the
        // alpha would be 0 by the check.
        StepSeconds(1);
        EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    }
}

TEST_F(MyUGUITest, FadeCompletesTheRunningFadeFirst) {
    MyUGUI::DisplayTran(box, true);
    MyUGUI::Fade(box, 0.0f, 1);
    StepSeconds(0.2);
    MyUGUI::Fade(box, 0.5f, 1);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);  // the first fade jumped to its end
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.5f);
    // Half alpha does not count as displayed.
    EXPECT_FALSE(MyUGUI::IsDisplay(box));
}

TEST_F(MyUGUITest, StepwiseRotationTakesStepsOfAtMost170Degrees) {
    // The arg is the target angle for Rotate and the amount to turn for RotateAdd. The number of
    // steps is the turn divided by 170, rounded up: 350 needs 3, 171 needs 2, and going from 30 to
    // 200 is a turn of exactly 170 and needs 1.
    struct Case {
        float from;
        Vec3 arg;
        bool add;
        int steps;
        float end;
    } cases[] = {
        {0, {0, 0, 350}, false, 3, 350},  {0, {0, 0, 170}, false, 1, 170}, {0, {0, 0, 171}, false, 2, 171},
        {30, {0, 0, 200}, false, 1, 200}, {30, {0, 0, 90}, true, 1, 120},  {10, {0, 0, 300}, true, 2, 310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.arg.z) + (c.add ? " add" : ""));
        // Tweens left from the previous case could move the box after it is placed, so they go
        // first.
        sea::NodeTweens::DoKill(*box);
        box->SetLocalEuler({0, 0, c.from});
        const float time = 0.6f;
        if (c.add) {
            MyUGUI::RotateAdd(box, c.arg, time);
        } else {
            MyUGUI::Rotate(box, c.arg, time);
        }
        // One step lasts time / steps, after which the box must be the same fraction of the way:
        // for 350 in 3 steps, about 116.7 after 0.2 s. A turn that took the short way to 350 would
        // be just below 360 here.
        StepSeconds(time / float(c.steps));
        EXPECT_NEAR(ZAngle(), std::fmod(c.from + (c.end - c.from) / float(c.steps), 360.0f), 0.5f);
        StepSeconds(time);
        EXPECT_NEAR(ZAngle(), c.end, 0.01f);
    }
}

TEST_F(MyUGUITest, FullScreenKeepsCentredChildrenInPlace) {
    // World positions, taken before the call. C1 sits 110 right and 60 up from the canvas centre,
    // so once the box is centred there its own offset has to change for it to stay put.
    const Vec3 c1 = Find("Canvas/Box/C1")->Position(), c2 = Find("Canvas/Box/C2")->Position();
    MyUGUI::ToFullScreen(box);
    EXPECT_EQ(box->GetRect().anchorMin, Vec2(0, 0));
    EXPECT_EQ(box->GetRect().anchorMax, Vec2(1, 1));
    EXPECT_EQ(box->SizeDelta(), Vec2(0, 0));
    EXPECT_EQ(box->AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(box->LocalScale(), Vec3(1, 1, 1));
    EXPECT_NEAR(Vec3::Distance(Find("Canvas/Box/C1")->Position(), c1), 0, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(Find("Canvas/Box/C2")->Position(), c2), 0, 1e-4f);
    MyUGUI::ToFullScreen2(box);
    EXPECT_EQ(box->LocalScale(), Vec3(1.5f, 1.5f, 1.5f));
}

TEST_F(MyUGUITest, RaisingUsesANestedCanvasAndNormalRestores) {
    MyUGUI::ToTop(box);
    // The same canvas is read after ToTop2 and ToNormal as well: the raised order changes on it,
    // and going back to normal clears its flag and order but leaves the component on the box.
    auto* canvas = box->GetComponent<sea::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 88);
    MyUGUI::ToTop2(box);
    EXPECT_EQ(canvas->SortingOrder(), 102);
    MyUGUI::ToNormal(box, true);
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 0);
    EXPECT_NE(box->GetComponent<sea::GraphicRaycaster>(), nullptr);
    // A node outside every canvas is not turned into a canvas of its own.
    sea::Node* loose = host->GetEngine().ActiveScene()->CreateRoot("Loose");
    MyUGUI::ToTop(loose);
    EXPECT_EQ(loose->GetComponent<sea::Canvas>(), nullptr);
}

TEST_F(MyUGUITest, AnchoredMovesAreRelative) {
    // A duration of 0 applies the offset at once: (100, 50) plus (10, 20) is (110, 70).
    MyUGUI::AnchorMoveTo(box, 10, 20, 0);
    EXPECT_EQ(box->AnchoredPosition(), Vec2(110, 70));
    MyUGUI::AnchorMoveToWithFade(box, -10, -20, 0.4f);
    StepSeconds(0.45);
    EXPECT_EQ(box->AnchoredPosition(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    // Here the offset tells where the box comes from. It jumps back by 30 to x 70, then moves
    // forward to the 100 where it stood.
    MyUGUI::AnchorMoveToWithDisplay(box, 30, 0, 0.4f, true);
    EXPECT_EQ(box->AnchoredPosition(), Vec2(70, 50));
    StepSeconds(0.45);
    EXPECT_EQ(box->AnchoredPosition(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
}

TEST_F(MyUGUITest, ScreenMovesFollowTheRoot) {
    // With time 0 the box is moved at once, so its place is checked without stepping a frame.
    MyUGUI::MoveToOutScreen(box, 0, true);
    EXPECT_NEAR(box->Position().x, Find("Canvas")->Position().x - 19.2f, 1e-4f);
    MyUGUI::MoveToCenter(box, 0.3f);
    StepSeconds(0.35);
    EXPECT_NEAR(box->Position().x, Find("Canvas")->Position().x, 1e-4f);
}

TEST_F(MyUGUITest, ShakesOnARearmingPulseEndAtRest) {
    // A pulse that starts itself again from its completion, as looping effects do.
    sea::Ref<sea::Node> ref(box);
    // The function captures itself by reference to be able to call itself again. Each leg takes
    // 0.3 s and heads for 1.1 or back to 1, depending on the current scale.
    std::function<void()> pulse = [&] {
        if (!ref) return;
        sea::NodeTweens::DoScale(*ref, ref->LocalScale().x > 1 ? 1.0f : 1.1f, 0.3f).OnComplete([&] {
            pulse();
        });
    };
    pulse();
    StepSeconds(0.1);
    MyUGUI::PunchRotation(box);  // completes the pulse once; its next leg survives
    StepSeconds(1.6);
    EXPECT_NEAR(sea::Quat::Angle(box->LocalRotation(), sea::Quat()), 0, 0.01f);
    sea::NodeTweens::DoKill(*box);
    // Killing the pulse leaves the scale wherever it was, so it is put back to 1 before Spring is
    // tested from rest.
    box->SetLocalScale({1, 1, 1});
    MyUGUI::Spring(box, 0.2f);
    StepSeconds(0.6);
    EXPECT_NEAR(Vec3::Distance(box->LocalScale(), {1, 1, 1}), 0, 1e-4f);
    // With the reference empty, a late callback returns before it touches the node.
    ref.Reset();
    sea::NodeTweens::DoKill(*box);  // the pulse's callbacks refer to this test's locals
}

TEST_F(MyUGUITest, ScaleEffects) {
    MyUGUI::ScaleAndFade(box, false, 0.2f);
    StepSeconds(0.25);
    EXPECT_NEAR(box->LocalScale().x, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    MyUGUI::ScaleFadeWithSpring(box, true);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    StepSeconds(0.55);
    // Caught in mid-spring: the scale must go above 1 before it settles there by the next check.
    EXPECT_GT(box->LocalScale().x, 1.0f);  // the overshoot
    StepSeconds(0.5);
    EXPECT_NEAR(box->LocalScale().x, 1, 1e-5f);
    MyUGUI::YinZhang(box, 3, 1, 0.2f);
    EXPECT_EQ(box->LocalScale().x, 3);
    // No frame is stepped after YinZhang, so its scale tween has barely begun when ShowItem is
    // called; the box must still end at scale 1. The alpha drops to 0 at once and is back at 1
    // within 0.55 s.
    MyUGUI::ShowItem(box, 0.5f, 0.2f);
    EXPECT_EQ(Group().Alpha(), 0);
    StepSeconds(0.55);
    EXPECT_EQ(box->LocalScale().x, 1);
    EXPECT_EQ(Group().Alpha(), 1);
}

TEST_F(MyUGUITest, RectScaleFollowsThePictureAspect) {
    auto* image = box->AddComponent<sea::UiImage>();
    MyUGUI::RectScaleWithWidth(box, 50);  // no picture yet: logged, unchanged
    EXPECT_EQ(box->SizeDelta(), Vec2(400, 200));
    EXPECT_TRUE(logs->Contains("has no picture"));
    image->SetSprite(sea::Sprite::FromImage(sea::Image(200, 100)));
    // The current size only decides which side to fit; the result takes the picture's aspect of 2.
    // A size of 400 x 100 is wider than the square limit, so the width becomes 100 and the height
    // 50. In the last case 300 x 100 has aspect 3 against a limit of 6, so the height becomes 50
    // and the width 100. When the height is fitted, the width may exceed its limit, as 200 does in
    // the second case.
    struct Case {
        Vec2 size;
        float maxW, maxH;
        Vec2 expected;
    } cases[] = {{{400, 100}, 100, 100, {100, 50}},   // wider than the box: fit the width
                 {{100, 400}, 100, 100, {200, 100}},  // taller: fit the height
                 {{300, 100}, 300, 50, {100, 50}}};
    for (const auto& c : cases) {
        box->SetSizeDelta(c.size);
        MyUGUI::RectScale(box, c.maxW, c.maxH);
        EXPECT_EQ(box->SizeDelta(), c.expected);
    }
}

TEST_F(MyUGUITest, TouchDistanceNeedsAHeldPointer) {
    box->SetPosition({1, 0, 0});
    // With no button held the distance is the largest float, so even a generous limit of 1000 is
    // not met.
    EXPECT_EQ(MyUGUI::GetTouchDistance(box), std::numeric_limits<float>::max());
    EXPECT_FALSE(MyUGUI::IsTouch(box, 1000));
    sea::Input::InjectMouseButton(0, true, {640, 360});  // the screen centre: world (0, 0)
    // The injected press is followed by an Update before the helpers read the input.
    sea::Input::Update();
    EXPECT_NEAR(MyUGUI::GetTouchDistance(box), 1, 1e-4f);
    // The distance is 1 in world units, yet a limit of 50 fails and 150 passes, so the limit is on
    // a different scale from the distance.
    EXPECT_TRUE(MyUGUI::IsTouch(box, 150));
    EXPECT_FALSE(MyUGUI::IsTouch(box, 50));
    // Input is shared static state; without the reset the held button would carry over into later
    // tests.
    sea::Input::Reset();
}

TEST_F(MyUGUITest, LookAtTurnsTheChosenAxis) {
    // The angle is the one that makes the chosen side of the box face the target. For Up and a
    // target to the right that is a quarter turn clockwise, -90 or 270. Null gives the same result
    // as Up would: a target to the left needs 90. The target's z of 3 in the Down case has no
    // influence.
    struct Case {
        seaside::Direction dir;
        Vec3 target;
        float z;
    } cases[] = {{seaside::Direction::Right, {5, 0, 0}, 0},
                 {seaside::Direction::Up, {5, 0, 0}, 270},
                 {seaside::Direction::Left, {5, 0, 0}, 180},
                 {seaside::Direction::Down, {0, 5, 3}, 180},
                 {seaside::Direction::Null, {-5, 0, 0}, 90}};
    box->SetPosition({0, 0, 0});
    for (const auto& c : cases) {
        MyUGUI::LookAt(box, c.target, c.dir);
        // Brings a negative angle such as -90 into the range from 0 to 360 before comparing.
        EXPECT_NEAR(std::fmod(box->Euler().z + 360.0f, 360.0f), c.z, 0.01f) << int(c.dir);
    }
    MyUGUI::LookAt(nullptr, Vec3{}, seaside::Direction::Up);
}

TEST_F(MyUGUITest, NullNodesDoNothing) {
    // The helpers that return a tween or a state must give a false result for null; the void ones
    // below only have to return.
    EXPECT_FALSE(MyUGUI::Fade(nullptr, 1.0f, 1));
    EXPECT_FALSE(MyUGUI::PunchRotation(nullptr));
    EXPECT_FALSE(MyUGUI::Rotate(nullptr, {}, 1));
    EXPECT_FALSE(MyUGUI::IsDisplay(nullptr));
    MyUGUI::ToFullScreen(nullptr);
    MyUGUI::ToTop(nullptr);
    MyUGUI::RectScale(nullptr, 1, 1);
}

}  // namespace
}  // namespace uitest
