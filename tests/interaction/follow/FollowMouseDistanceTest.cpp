#include <cmath>
#include <string>

#include "FollowScene.h"
#include "interaction/FollowMouse.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace followtest {
namespace {

using seaside::FollowMouse;
using seaside::UIInteractiveManager;

// A skewer at rest in its slot (its home is local zero), whose sequence is: follow the finger to
// the grill, tell the probe, fade out. The grill is 200 UI units wide: a reach of 2 world units.
std::string Grilling(const std::string& followFields) {
    return R"({"name": "Slot", "rect": {"pos": [-600, 0], "size": [120, 120]}, "children": [
        {"name": "Skewer", "rect": {"size": [120, 120]},
         "components": [{"type": "Image"}, {"type": "UIInteractiveManager"}],
         "children": [{"name": "Steps", "components": [
            {"type": "FollowMouse", "targetPosGO": "Canvas/Grill",
             "actionMessage": {"TargetGO": "Probe", "MessageName": "Action"},
             "cancelMessage": {"TargetGO": "Probe", "MessageName": "Cancel"})" +
           (followFields.empty() ? "" : ", " + followFields) + R"(},
            {"type": "SendMessageOneTime", "triggerGO": "Probe", "messageName": "Play"},
            {"type": "UIItemFade", "time": 0.2}]}]}]},
      {"name": "Grill", "rect": {"pos": [500, 0], "size": [200, 200]}})";
}

class FollowMouseDistanceTest : public FollowTest {
  protected:
    FollowMouse* Follow() { return Get<FollowMouse>("Canvas/Slot/Skewer/Steps"); }
    UIInteractiveManager* Manager() { return Get<UIInteractiveManager>("Canvas/Slot/Skewer"); }
    sea::Node* Skewer() { return Find("Canvas/Slot/Skewer"); }
    // Presses at `from` and moves in `frames` steps to `to`, keeping the button down.
    void Carry(sea::Vec2 from, sea::Vec2 to, int frames) {
        Press(from);
        for (int k = 1; k <= frames; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / float(frames)));
    }
};

TEST_F(FollowMouseDistanceTest, PressDragOntoTheGrillGlidesThereAndTheSequenceGoesOn) {
    ASSERT_TRUE(LoadCanvas(
        Grilling(R"("followStartType": "ClickStart", "NotCancel": true, "positionResetWhenUntouch": true)")));
    Step();
    ASSERT_EQ(Manager()->currentIndex, 0);
    const sea::Vec3 home = Skewer()->Position();

    // Without a press on the skewer a held pointer does not move it.
    Carry(Px({0, 2, 0}), Px({2, 2, 0}), 4);
    Release(Px({2, 2, 0}));
    EXPECT_NEAR(Skewer()->Position().x, home.x, 1e-4f);

    // A drag that stops short goes back home on release; the step keeps waiting.
    Carry(Aim("Canvas/Slot/Skewer"), Px({-2, 0, 0}), 6);
    EXPECT_NEAR(Skewer()->Position().x, -2, 0.02f);
    Release(Px({-2, 0, 0}));
    EXPECT_NEAR(Skewer()->Position().x, home.x, 1e-4f);
    EXPECT_EQ(Count("Action") + Count("Cancel"), 0);
    EXPECT_EQ(Manager()->currentIndex, 0);

    // Within 2 world units of the grill the skewer stops following and glides onto it.
    Carry(Aim("Canvas/Slot/Skewer"), Aim("Canvas/Grill"), 12);
    EXPECT_EQ(Count("Action"), 1);
    EXPECT_TRUE(Follow()->inAction);
    StepSeconds(0.55);
    const sea::Vec3 grill = Find("Canvas/Grill")->Position();
    EXPECT_NEAR(Skewer()->Position().x, grill.x, 1e-3f);
    EXPECT_NEAR(Skewer()->Position().y, grill.y, 1e-3f);
    EXPECT_EQ(Count("Play"), 1);
    EXPECT_EQ(Manager()->currentIndex, 2);
    EXPECT_FALSE(Follow()->Enabled());
    Release(Aim("Canvas/Grill"));
    EXPECT_EQ(Count("Action"), 1);
}

TEST_F(FollowMouseDistanceTest, ReachRadiusComesFromTheTargetWidthWhenUnsetOrAHundred) {
    const struct {
        float given, expected;
    } cases[] = {{-1, 2},  {0, 2},     {99.95f, 2},    {100.05f, 2},
                 {100, 2}, {150, 150}, {99.8f, 99.8f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("targetDistance " + std::to_string(c.given));
        ASSERT_TRUE(LoadCanvas(Grilling(R"("targetDistance": )" + std::to_string(c.given))));
        Step();
        EXPECT_FLOAT_EQ(Follow()->targetDistance, c.expected);
    }
}

TEST_F(FollowMouseDistanceTest, TheFirstCloseEntryOfTheArrayIsTheTargetAndTheLastStaysWhenNoneIsClose) {
    // Three places 1 world unit apart, 80 UI units wide (a reach of 0.8): A and B both lie
    // within reach of a point between them, C does not.
    const std::string places = R"(,
      {"name": "A", "rect": {"pos": [300, 300], "size": [80, 80]}},
      {"name": "B", "rect": {"pos": [400, 300], "size": [80, 80]}},
      {"name": "C", "rect": {"pos": [500, 300], "size": [80, 80]}})";
    const std::string follow = R"({"name": "Thing", "rect": {"size": [50, 50]},
        "components": [{"type": "Image"}, {"type": "UIInteractiveManager"}],
        "children": [{"name": "Steps", "components": [{"type": "FollowMouse",
          "targetPosGOArray": ["Canvas/A", "Canvas/B", "Canvas/C"],
          "actionMessage": {"TargetGO": "Probe", "MessageName": "Action"}, "NotCancel": true},
          {"type": "UIInteractiveItem"}]}]})";
    const struct {
        sea::Vec3 at;
        const char* target;
        int actions;
    } cases[] = {{{3.5f, 3, 0}, "A", 1}, {{3.9f, 3.3f, 0}, "B", 1}, {{-3, -3, 0}, "C", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Record().clear();
        ASSERT_TRUE(LoadCanvas(follow + places));
        Press(Px({-6, -3, 0}));
        Move(Px(c.at));
        Step();
        auto* f = Get<FollowMouse>("Canvas/Thing/Steps");
        ASSERT_TRUE(f->targetPosGO);
        EXPECT_EQ(f->targetPosGO->Name(), c.target);
        EXPECT_EQ(Count("Action"), c.actions);
        Release(Px(c.at));
    }
}

TEST_F(FollowMouseDistanceTest, ChecksWaitUntilTheThingMovedMoreThanTwoTenthsSinceTheLastCheck) {
    const struct {
        float step;
        int frames, checks;
    } cases[] = {{0.15f, 6, 3}, {0.25f, 4, 4}, {0.06f, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ASSERT_TRUE(LoadCanvas(Grilling(R"("NotCancel": true, "targetDistance": 0.01)")));
        Press(Px({-5, -2, 0}));
        Step(2);  // the first check happens far from the start
        FollowMouse* f = Follow();
        int checks = 0;
        sea::Vec3 last = f->lastPos;
        for (int k = 1; k <= c.frames; ++k) {
            Move(Px({-5 + c.step * float(k), -2, 0}));
            if (f->lastPos.x != last.x) ++checks;
            last = f->lastPos;
        }
        EXPECT_EQ(checks, c.checks);
        Release(Px({0, -2, 0}));
    }
}

TEST_F(FollowMouseDistanceTest, LiftingTheFingerCancelsUnlessToldNot) {
    const struct {
        const char* fields;
        int cancels;
        bool enabledAfter, followingAfter;
    } cases[] = {
        {R"("positionResetWhenUntouch": true)", 1, false, false},
        {R"("positionResetWhenUntouch": true, "NotCancel": true)", 0, true, true},
        {R"("positionResetWhenUntouch": true, "NotCancel": true, "followStartType": "ClickStart")", 0, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Record().clear();
        ASSERT_TRUE(LoadCanvas(Grilling(c.fields)));
        // A press step listens from its first frame on; a following one is already held there
        // (nobody touching would cancel it at once).
        if (std::string(c.fields).find("ClickStart") != std::string::npos) Step();
        Press(Aim("Canvas/Slot/Skewer"));
        Move(Px({-3, 1, 0}));
        Move(Px({-2, 1, 0}));
        EXPECT_NEAR(Skewer()->Position().x, -2, 0.02f);
        Release(Px({-2, 1, 0}));
        EXPECT_EQ(Count("Cancel"), c.cancels);
        EXPECT_EQ(Follow()->Enabled(), c.enabledAfter);
        EXPECT_EQ(Follow()->isDraging, c.followingAfter);
        EXPECT_NEAR(Skewer()->LocalPosition().x, 0, 1e-4f);
        EXPECT_NEAR(Skewer()->LocalPosition().y, 0, 1e-4f);
        EXPECT_EQ(Manager()->currentIndex, 0);
    }
}

}  // namespace
}  // namespace followtest
