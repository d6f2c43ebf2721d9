// The standing flares: lit once by the burning match, the fuse burns down, the flare shoots up,
// and the fuse step ends 2.5 s after the last one is up with the zoom to the sky.
#include <gtest/gtest.h>

#include <string>

#include "Level4Fixture.h"
#include "helpers/BuiltSounds.h"
#include "interaction/TriggerActivation.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "levels/level4/XinHaoDanCtrl.h"
#include "platform/physics/BoxCollider2D.h"

namespace level4test {
namespace {

// Burns the fuses of standing flares and follows them into the air, then checks when the whole
// fuse step ends. The scene text for each flare is built from its name and x position, with its
// parts referred to by full path so that two flares never share one. The tests call a flare's
// trigger directly in place of a collision and then step the clock to moments around each expected
// change. Sounds and log lines are counted from the last ClearTrace, which shows that something
// happened once and not twice.
std::string Flare(const std::string& name, int x) {
    const std::string p = "Canvas/Flares/" + name;
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + R"(, -200], "size": [120, 300]},
      "components": [{"type": "XinHaoDanCtrl", "xinHaoDan": ")" + p + R"(/Body", "xinHaoDanEffect": ")" + p +
           R"(/Body/Trail", "movePos": ")" + p + R"(/Goal", "shadow": ")" + p + R"(/Shadow", "huoYaoXin": ")" + p +
           R"(/Spark", "huoYaoXinMovePos": ")" + p + R"(/SparkEnd", "huoYaoXinEffect": ")" + p + R"(/Spark/Fx", "time": 1},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [120, 300]}],
      "children": [{"name": "Shadow", "rect": {"pos": [0, -160], "size": [120, 30]}},
        {"name": "Body", "rect": {"size": [80, 240]}, "children": [{"name": "Trail", "active": false}]},
        {"name": "Goal", "rect": {"pos": [0, 900], "size": [10, 10]}},
        {"name": "Spark", "rect": {"pos": [0, -60], "size": [20, 20]}, "children": [{"name": "Fx"}]},
        {"name": "SparkEnd", "rect": {"pos": [0, -140], "size": [10, 10]}}]})";
}

class StandingFlareTest : public Level4Test {
  protected:
    // Two flares are loaded so that one being up can be told from all being up. The manager is
    // given no xinHaoDan2, so the sky step that follows has nothing to launch.
    bool LoadFlares() {
        return Load(R"({"name": "Manager", "components": [{"type": "Lv4_2GameManager", "xinHaoDanParent": "Canvas/Flares",
              "scaleController": "Canvas/View", "huoChaiView": "Canvas/MatchPanel"}]},
            {"name": "View", "rect": {"size": [1920, 1080]}, "components": [{"type": "ScaleController",
              "zoomScale": [0.5, 0.5, 1], "durationTime": 1}]},
            {"name": "MatchPanel", "rect": {"size": [400, 300]}, "components": [{"type": "ViewItemDisplay",
              "HideAtStart": false, "ShowAtStart": true}]},
            {"name": "Flares", "children": [)" +
                    Flare("F1", -300) + ", " + Flare("F2", 300) + "]}");
    }
    // The flare's scene text lists no TriggerActivation, so this relies on the component having
    // been added during the load. The manager node merely stands in as the object that touches.
    void Touch(const std::string& flare) {
        Get<seaside::TriggerActivation>("Canvas/Flares/" + flare)->Activation(Find("Canvas/Manager"));
    }
};

TEST_F(StandingFlareTest, AFlareTouchedTwiceBurnsItsFuseOnceThenShootsUpAndHides) {
    ASSERT_TRUE(LoadFlares());
    // The scene leaves Fx active, so finding it off shows that the flare hides its spark at the
    // start.
    EXPECT_FALSE(Find("Canvas/Flares/F1/Spark/Fx")->ActiveSelf());
    ClearTrace();
    const double lit = Now();
    const float sparkFrom = Find("Canvas/Flares/F1/Spark")->Position().y;
    const float sparkTo = Find("Canvas/Flares/F1/SparkEnd")->Position().y;
    Touch("F1");
    // Three frames separate the touches, so a second touch that started the fuse again would leave
    // the spark visibly behind at the halfway check.
    Step(3);
    Touch("F1");
    EXPECT_FALSE(Find("Canvas/Flares/F1")->GetComponent<sea::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Find("Canvas/Flares/F1/Spark/Fx")->ActiveSelf());
    // Half of the 0.8 s fuse, counted from the first touch. The spark runs from -60 to -140 within
    // the flare, so it should be at -100 here.
    StepSeconds(lit + 0.4 - Now());
    EXPECT_NEAR(Find("Canvas/Flares/F1/Spark")->Position().y, (sparkFrom + sparkTo) / 2, 0.05f) << "the fuse burns down evenly";
    // Now 0.85 s after the first touch, just past the end of the fuse: the spark is off, the trail
    // is on and the launch sound has played.
    StepSeconds(0.45);
    EXPECT_FALSE(Find("Canvas/Flares/F1/Spark/Fx")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Flares/F1/Body/Trail")->ActiveSelf());
    EXPECT_EQ(seatest::SoundCount(*this, "咻"), 1);
    auto* flare = Get<seaside::XinHaoDanCtrl>("Canvas/Flares/F1");
    StepSeconds(0.8);
    EXPECT_TRUE(Find("Canvas/Flares/F1")->ActiveSelf()) << "still rising at 1.65 s";
    // The rise takes the flare's time of 1 s after the 0.8 s fuse, so it ends at 1.8 s. It is
    // still going at 1.65 s and over at 1.85 s.
    StepSeconds(0.2);
    EXPECT_TRUE(flare->IsFinish);
    EXPECT_FALSE(Find("Canvas/Flares/F1")->ActiveSelf());
    EXPECT_NEAR(Find("Canvas/Flares/F1/Body")->Position().y, Find("Canvas/Flares/F1/Goal")->Position().y, 0.01f);
    EXPECT_NEAR(Find("Canvas/Flares/F1/Shadow")->LocalScale().x, 0, 0.001f);
    // Counted at the very end, so a second fuse or launch started by the repeated touch would show
    // up here.
    EXPECT_EQ(seatest::SoundCount(*this, "引信燃烧"), 1);
    EXPECT_EQ(seatest::SoundCount(*this, "咻"), 1);
}

TEST_F(StandingFlareTest, TheFuseStepEndsTwoAndAHalfSecondsAfterTheLastFlareIsUp) {
    ASSERT_TRUE(LoadFlares());
    ClearTrace();
    Touch("F1");
    // F1 is up after 1.8 s, so a step that ended on the first flare would have finished at 4.3 s
    // and been caught by this wait.
    StepSeconds(5);
    EXPECT_EQ(LogLines("IsFinish"), 0) << "one flare still stands";
    EXPECT_TRUE(Showing("Canvas/MatchPanel"));
    Touch("F2");
    StepSeconds(1.85);  // F2 is up
    ASSERT_TRUE(Get<seaside::XinHaoDanCtrl>("Canvas/Flares/F2")->IsFinish);
    // F2 finished its rise about 0.05 s before this, so the two looks below fall at roughly 2.45 s
    // and 2.6 s after it, on either side of the 2.5 s.
    const double up = Now();
    StepSeconds(2.4);
    EXPECT_EQ(LogLines("IsFinish"), 0);
    StepSeconds(0.15);
    EXPECT_EQ(LogLines("IsFinish"), 1);
    EXPECT_FALSE(Showing("Canvas/MatchPanel"));
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 1);
    // The zoom begins with the end of the step and lasts the scene's durationTime of 1 s, so it is
    // complete by now.
    StepSeconds(1.0);
    EXPECT_NEAR(Find("Canvas/View")->LocalScale().x, 0.5f, 0.001f) << "zoomed out to the sky";
    // Step2 launches the first flare 2.5 s later; without a flare template it says so once.
    StepSeconds(up + 5.1 - Now());
    // The launch was due about 5 s after the last flare, 2.5 s for the end of the step and 2.5 s
    // more. With no flare to copy, the count must stay at 0.
    EXPECT_EQ(Get<seaside::Lv4_2GameManager>("Canvas/Manager")->currentIndex, 0);
}

}  // namespace
}  // namespace level4test
