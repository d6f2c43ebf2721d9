// The fishing part of "Level2" on the shipped content, played with pointer input only: the part
// starts by itself, fish cross the sea both ways, taps on the water throw the hook, the haul goes
// into the barrel, more than 15 fish bring the small victory, and its button switches to the
// campfire part behind the black screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "levels/level2/FishMove.h"
#include "levels/level2/FishingCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"
#include "ui/ViewItemDisplay.h"

namespace {

constexpr const char* kRod = "Canvas1/FishingManager";
constexpr const char* kFish = "Canvas1/FishParent";
constexpr const char* kGoButton = "Canvas1/SmallVictory/group_button_spring/GoBtn";

/// A fish swimming left is turned half round about y, so its x axis points left.
bool FacesLeft(const sea::Node& fish) {
    return fish.TransformDirection({1, 0, 0}).x < 0;
}

class Level2FishingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetShell();
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        run = std::make_unique<seatest::HeadlessRun>(options);
        ASSERT_TRUE(run->Host().Scenes().ReadBuildList());
        ASSERT_TRUE(run->LoadScene("Level2"));
    }
    void TearDown() override {
        run.reset();
        ResetShell();
    }
    static void ResetShell() {
        seaside::MySceneLoader::SceneLoaderInstance.Reset();
        seaside::MySceneLoader::lastSceneName.clear();
        seatest::ResetAdState();
    }

    seaside::FishingCtrl& Rod() { return *run->Get<seaside::FishingCtrl>(kRod); }
    bool RodIdle() { return !Rod().isMoving && !Rod().isBacking; }
    double Now() { return run->GetEngine().Time().Time(); }

    /// Steps until the rod is idle again; false when it stays busy.
    bool WaitRodIdle(double maxSeconds = 6) {
        const double end = Now() + maxSeconds;
        while (!RodIdle()) {
            if (Now() > end) return false;
            run->Step();
        }
        return true;
    }

    /// The point on screen where a swimming fish will be when a hook thrown now arrives (1 s),
    /// for the fish nearest the middle of the screen that will still be on it; none: (-1, -1).
    sea::Vec2 AimAhead() {
        sea::Node* parent = run->Find(kFish);
        sea::Vec2 best{-1, -1};
        float bestDistance = 1e9f;
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            sea::Node* fish = parent->Child(i);
            auto* move = fish->GetComponent<seaside::FishMove>();
            if (!move || move->beCatched) continue;
            const bool left = FacesLeft(*fish);
            sea::Vec3 p = fish->Position();
            p.x += (left ? -1.0f : 1.0f) * move->moveSpeed * 1.05f;
            if (std::fabs(p.x) > 7.5f) continue;  // keep clear of the shore and the edges
            if (std::fabs(p.x) < bestDistance) {
                bestDistance = std::fabs(p.x);
                best = sea::ScreenPoints::WorldToScreen(p);
            }
        }
        return best;
    }

    std::unique_ptr<seatest::HeadlessRun> run;
};

TEST_F(Level2FishingTest, TheFishingStartsByItselfWithFishSwimmingBothWays) {
    EXPECT_FALSE(Rod().isPlaying);
    run->StepSeconds(2);
    EXPECT_TRUE(Rod().isPlaying);
    EXPECT_TRUE(run->Get<seaside::ViewItemDisplay>("Canvas1/NumView")->isShowing());
    EXPECT_EQ(run->Get<sea::Text>("Canvas1/NumView/Num")->GetText(), "0");
    EXPECT_TRUE(run->TraceHas("music", "bgm_level2"));

    bool right = false, left = false;
    size_t most = 0;
    for (int s = 0; s < 20; ++s) {
        run->StepSeconds(1);
        sea::Node* parent = run->Find(kFish);
        most = std::max(most, parent->ChildCount());
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            (FacesLeft(*parent->Child(i)) ? left : right) = true;
        }
    }
    EXPECT_TRUE(left && right);
    EXPECT_LE(most, 10u);
    EXPECT_GE(most, 6u) << "the sea should be busy enough for blind taps";
    EXPECT_GT(run->Find("Canvas1/BGParent")->ChildCount(), 0u) << "no swimmer in the background";
}

TEST_F(Level2FishingTest, AimedTapsFillTheBarrelAndTheVictoryButtonOpensTheCampfire) {
    run->StepSeconds(4);
    const double end = Now() + 120;
    int throws = 0;
    while (Rod().fishCount <= 15 && Now() < end) {
        const sea::Vec2 aim = AimAhead();
        if (aim.x < 0) {
            run->Step();
            continue;
        }
        run->Tap(aim);
        ++throws;
        ASSERT_TRUE(WaitRodIdle()) << "the hook did not come back";
    }
    ASSERT_GT(Rod().fishCount, 15) << "after " << throws << " throws";
    EXPECT_LE(throws, 20) << "aimed throws mostly catch";
    EXPECT_FALSE(Rod().isPlaying);
    EXPECT_EQ(run->Get<sea::Text>("Canvas1/NumView/Num")->GetText(), std::to_string(Rod().fishCount));
    EXPECT_TRUE(run->TraceHas("sound", "yusheng"));
    EXPECT_TRUE(run->TraceHas("sound", "rushui"));
    EXPECT_TRUE(run->TraceHas("sound", "rushui_shuihua"));
    EXPECT_GT(run->Find("Canvas1/Barrel")->ChildCount(), 15u);

    run->StepSeconds(1.5);
    EXPECT_TRUE(run->TraceHas("sound", "成功通关"));
    EXPECT_FALSE(run->Get<seaside::ViewItemDisplay>("Canvas1/NumView")->isShowing());
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*run->Find(kGoButton)), 0.99f);

    // A tap now is for the button only: the rod stays where it is.
    run->Tap(kGoButton);
    EXPECT_TRUE(RodIdle());
    run->StepSeconds(1.5);
    EXPECT_FALSE(run->Find("Canvas1")->ActiveSelf());
    ASSERT_NE(run->Find("Canvas2"), nullptr);
    EXPECT_TRUE(run->Find("Canvas2")->ActiveSelf());
}

TEST_F(Level2FishingTest, BlindTapsOnTheWaterCatchFish) {
    // A child tapping the water without aiming still catches fish every few throws.
    run->StepSeconds(6);
    const sea::Vec2 spots[] = {{760, 500}, {980, 420}, {560, 600}, {880, 640}};
    for (int k = 0; k < 12; ++k) {
        run->Tap(spots[k % 4]);
        ASSERT_TRUE(WaitRodIdle());
    }
    EXPECT_GE(Rod().fishCount, 4) << "12 blind throws";
}

TEST_F(Level2FishingTest, TheBackButtonLeadsToTheMapWithoutThrowingTheHook) {
    // The child meant the button: a tap on it never also throws the hook at it.
    const double start = Now();
    while (!Rod().isPlaying && Now() < start + 10) run->Step();
    ASSERT_TRUE(Rod().isPlaying);
    run->ClearTrace();
    run->Tap("TopCanvas/BackBtn");
    EXPECT_TRUE(RodIdle());
    EXPECT_FALSE(run->TraceHas("sound", "鱼竿"));
    const double end = Now() + 10;
    while (run->Host().Scenes().ActiveSceneName() != "Map" && Now() < end) run->Step();
    EXPECT_EQ(run->Host().Scenes().ActiveSceneName(), "Map");
}

}  // namespace
