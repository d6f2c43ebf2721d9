#include <string>
#include <vector>

#include "FollowScene.h"
#include "interaction/FollowMouse.h"
#include "interaction/TriggerActivation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace followtest {
namespace {

using seaside::FollowMouse;
using seaside::UIInteractiveManager;

// A sponge whose sequence rubs over the pad (trigger mode), then tells the probe "Play". The pad
// is a 300 x 300 box at (3, 0) world; a decoy target sits off to the side.
std::string Rubbing(const std::string& followFields, const std::string& managerFields = "") {
    return R"({"name": "Sponge", "rect": {"pos": [-500, -300], "size": [80, 80]},
        "components": [{"type": "Image"}, {"type": "UIInteractiveManager")" +
           (managerFields.empty() ? "" : ", " + managerFields) + R"(}],
        "children": [{"name": "Steps", "components": [
          {"type": "FollowMouse", "isTriggerCheck": true, "targetTrigger": "Canvas/Pad", "NotCancel": true,
           "triggerEffect": "Test/Spark", "triggerSound": "rub",
           "InTriggerMessage": {"TargetGO": "Probe", "MessageName": "In"},
           "OutTriggerMessage": {"TargetGO": "Probe", "MessageName": "Out"})" +
           (followFields.empty() ? "" : ", " + followFields) + R"(},
          {"type": "SendMessageOneTime", "triggerGO": "Probe", "messageName": "Play"}]}]},
      {"name": "Pad", "rect": {"pos": [300, 0], "size": [300, 300]},
       "components": [{"type": "BoxCollider2D", "size": [300, 300]}, {"type": "TriggerActivation"}]},
      {"name": "Decoy", "rect": {"pos": [-300, 300], "size": [300, 300]},
       "components": [{"type": "BoxCollider2D", "size": [300, 300]}, {"type": "TriggerActivation"}]})";
}

class FollowMouseRubTest : public FollowTest {
  protected:
    void SetUp() override {
        FollowTest::SetUp();
        WriteContent("templates/Test/Spark.json",
                     R"({"nodes": [{"name": "Spark", "rect": {"size": [10, 10]}}]})");
        UseRubSound();
    }
    FollowMouse* Follow() { return Get<FollowMouse>("Canvas/Sponge/Steps"); }
    UIInteractiveManager* Manager() { return Get<UIInteractiveManager>("Canvas/Sponge"); }
    // Loads and lets the clock pass the first message and effect intervals, which count from 0.
    bool LoadRub(const std::string& followFields, const std::string& managerFields = "") {
        Move(Px({-8, -4, 0}));  // the mouse keeps its place across scenes: start away from everything
        if (!LoadCanvas(Rubbing(followFields, managerFields))) return false;
        StepSeconds(0.6);
        Record().clear();  // the idle thing's first check found nothing
        return true;
    }
    // Sparks alive under the sponge (the parent of the step's node).
    int Sparks() {
        int n = 0;
        for (auto& c : Find("Canvas/Sponge")->Children())
            n += c->Name().rfind("Spark", 0) == 0 && !c->IsDestroying();
        return n;
    }
    // Rubs back and forth over the pad centre by half a world unit a frame (every frame is checked).
    void RubFrame(int k) { Move(Px({k % 2 ? 3.25f : 2.75f, 0, 0})); }
    std::vector<double> TimesOf(const std::string& what) {
        std::vector<double> out;
        for (const Received& r : Record())
            if (r.what == what) out.push_back(r.t);
        return out;
    }
};

TEST_F(FollowMouseRubTest, RubbingSendsAtMostEveryTenthAndEndsAtTheTenthMessage) {
    ASSERT_TRUE(LoadRub(R"("useTriggerValue": true, "triggerDurationTime": 1)"));
    int hits = 0;
    Get<seaside::TriggerActivation>("Canvas/Pad")->triggerEvent.AddListener([&](sea::Vec3, sea::Node* by) {
        ++hits;
        EXPECT_EQ(by, Find("Canvas/Sponge/Steps"));
    });
    Press(Px({3, 0, 0}));
    int k = 0;
    int sparksAtEnd = 0;
    while (Count("Play") == 0 && k < 300) {
        const int before = Count("In");
        RubFrame(++k);
        // The step ends in the very frame of the tenth message, not later.
        if (before < 10 && Count("In") == 10) {
            EXPECT_NE(Manager()->currentIndex, 0);
            sparksAtEnd = Sparks();
        }
    }
    const std::vector<double> in = TimesOf("In");
    ASSERT_EQ(in.size(), 10u);
    EXPECT_EQ(Count("Play"), 1);
    for (size_t i = 1; i < in.size(); ++i) EXPECT_GT(in[i] - in[i - 1], 0.1 - 1e-6) << i;
    EXPECT_NEAR(in.back() - in.front(), 1.0, 0.1);  // about a second of rubbing
    EXPECT_GE(hits, 10);                            // every check over the pad activates it
    EXPECT_FLOAT_EQ(Follow()->triggerValue, 1.0000001f);

    // One spark at most every half second, each gone five seconds after it appeared.
    EXPECT_EQ(sparksAtEnd, LogCount("Create Effect"));
    EXPECT_GE(sparksAtEnd, 2);
    EXPECT_LE(sparksAtEnd, 3);
    StepSeconds(4.0);
    EXPECT_GE(Sparks(), 1);
    StepSeconds(1.2);
    EXPECT_EQ(Sparks(), 0);
    Release(Px({3, 0, 0}));
}

TEST_F(FollowMouseRubTest, TheRubSoundStopsHalfASecondAfterTheFingerLeavesThePad) {
    ASSERT_TRUE(LoadRub(""));
    sea::AudioSystem& audio = sea::AudioSystem::Instance();
    Press(Px({3, 0, 0}));
    for (int k = 1; k <= 20; ++k) RubFrame(k);
    EXPECT_TRUE(audio.IsPlaying("rub"));
    EXPECT_EQ(Count("Out"), 0);
    Move(Px({-6, -4, 0}));  // off every target: one miss
    EXPECT_EQ(Count("Out"), 1);
    StepSeconds(0.4);
    EXPECT_TRUE(audio.IsPlaying("rub"));
    StepSeconds(0.2);
    EXPECT_FALSE(audio.IsPlaying("rub"));
    Release(Px({-6, -4, 0}));
}

TEST_F(FollowMouseRubTest, OnlyItsOwnTargetCountsAndAnEmptyListTakesAnyActivationOnTheMask) {
    const struct {
        const char* fields;
        sea::Vec3 at;
        int ins;
    } cases[] = {
        {"", {-3, 3, 0}, 0},                                                    // the decoy is not its target
        {"", {3, 0, 0}, 1},                                                     // the pad is
        {R"("targetTrigger": null, "castLayerMask": "People")", {3, 0, 0}, 0},  // nothing on that layer
        {R"("targetTrigger": null, "castLayerMask": 0)", {-3, 3, 0}, 1},        // any activation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Record().clear();
        ASSERT_TRUE(LoadRub(c.fields));
        Press(Px(c.at));
        Step();
        EXPECT_EQ(Count("In"), c.ins);
        EXPECT_EQ(Count("Out"), 1 - c.ins);
        Release(Px(c.at));
    }
}

TEST_F(FollowMouseRubTest, ALoopingSequenceNeedsTenMessagesOnEveryRun) {
    ASSERT_TRUE(LoadRub(R"("useTriggerValue": true, "triggerDurationTime": 0.5)", R"("IsLoop": true)"));
    Press(Px({3, 0, 0}));
    for (int k = 1; k <= 200 && Count("Play") < 2; ++k) RubFrame(k);
    ASSERT_EQ(Count("Play"), 2);
    int inBetween = 0;
    bool afterFirst = false;
    for (const Received& r : Record()) {
        if (r.what == "Play") {
            if (afterFirst) break;
            afterFirst = true;
        } else if (afterFirst && r.what == "In") {
            ++inBetween;
        }
    }
    EXPECT_EQ(inBetween, 10);
    Release(Px({3, 0, 0}));
}

TEST_F(FollowMouseRubTest, AWaitAfterEachHitPausesFollowing) {
    ASSERT_TRUE(LoadRub(R"("InTriggerWaitTime": 0.3)"));
    Press(Px({3, 0, 0}));
    Step();
    ASSERT_EQ(Count("In"), 1);
    EXPECT_TRUE(Follow()->inAction);
    const float x = Find("Canvas/Sponge")->Position().x;
    Move(Px({1, 1, 0}));
    EXPECT_NEAR(Find("Canvas/Sponge")->Position().x, x, 1e-4f);
    StepSeconds(0.35);
    EXPECT_FALSE(Follow()->inAction);
    EXPECT_NEAR(Find("Canvas/Sponge")->Position().x, 1, 0.02f);
    Release(Px({1, 1, 0}));
}

}  // namespace
}  // namespace followtest
