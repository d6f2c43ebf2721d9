// The rod: the throw and reel cycle under scripted taps, catching only on the way back, the
// haul into the barrel with its sounds and count, and the end of the fishing.
#include <cmath>

#include "FishingScene.h"
#include "platform/fx/LineRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ViewItemDisplay.h"

namespace fishingtest {
namespace {

// No fish of their own: the tests place them.
const char* kNoSpawns = R"("fishCountMax": 0, "BGTemplates": [])";

class FishingCtrlTest : public FishingTest {
  protected:
    bool LoadRod(const std::string& rodFields = "") { return Load(kNoSpawns, rodFields); }
    sea::Node& Hook() { return *Find("Canvas/Rod/Hook"); }
    bool VictoryShown() { return sea::CanvasGroup::AlphaAt(*Find("Canvas/Victory/Panel")) > 0.9f; }
};

TEST_F(FishingCtrlTest, ATapThrowsTheHookThereAndItComesBackWhileOtherTapsAreIgnored) {
    ASSERT_TRUE(LoadRod());
    Tap(Pixel({3, -2}));
    EXPECT_FALSE(Rod()->isMoving) << "the rod waits for Play";
    Manager()->Play();
    EXPECT_TRUE(Rod()->isPlaying);
    EXPECT_TRUE(Manager()->isPlaying);
    ClearTrace();

    Tap(Pixel({3, -2}));
    EXPECT_TRUE(Rod()->isMoving);
    EXPECT_FALSE(Rod()->isBacking);
    EXPECT_EQ(Sounds("鱼竿"), 1);
    StepSeconds(0.5);
    // Flying out, the hook's x axis points back at the rod tip.
    const sea::Vec3 toTip = (Find("Canvas/Rod")->Position() - Hook().Position()).Normalized();
    EXPECT_NEAR(Hook().Right().x, toTip.x, 1e-3);
    EXPECT_NEAR(Hook().Right().y, toTip.y, 1e-3);
    Tap(Pixel({-6, -1}));  // ignored: the hook is out
    for (int frame = 0; frame < 60 && !Rod()->isBacking; ++frame) Step();
    EXPECT_FALSE(Rod()->isMoving);
    ASSERT_TRUE(Rod()->isBacking);
    EXPECT_EQ(Sounds("鱼竿"), 2) << "thrown and reeled once";
    // It reached the first tap's point, not the second's (at most a frame of reeling ago).
    EXPECT_LT(sea::Vec3::Distance(Hook().Position(), {3, -2, 0}), 0.16f);
    Tap(Pixel({-6, -1}));  // ignored: the hook is reeling in
    StepSeconds(std::sqrt(34.0) / 9.0);  // back linearly at 9 units a second
    EXPECT_FALSE(Rod()->isMoving);
    EXPECT_FALSE(Rod()->isBacking);
    EXPECT_NEAR(Hook().LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(Hook().LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(Sounds("鱼竿"), 2);

    Tap(Pixel({-6, -1}));  // idle again: a new throw
    EXPECT_TRUE(Rod()->isMoving);
    EXPECT_EQ(Sounds("鱼竿"), 3);
}

TEST_F(FishingCtrlTest, TheLineRunsFromTheReelPointToTheHookEveryFrame) {
    ASSERT_TRUE(LoadRod(R"("lineWidth": 0.05)"));
    auto* line = Get<sea::LineRenderer>("Canvas/Rod/Line");
    Hook().SetLocalPosition({120, -340, 0});
    Step();
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (sea::Vec3{0, 0, 0}));
    EXPECT_EQ(line->GetPosition(1), Hook().LocalPosition());
    EXPECT_NEAR(line->GetPosition(1).x, 120, 1e-3);
    EXPECT_NEAR(line->GetPosition(1).y, -340, 1e-3);
    EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
    // It follows the flying hook in the frame the hook moved.
    Manager()->Play();
    Tap(Pixel({0, -3}));
    StepSeconds(0.3);
    EXPECT_EQ(line->GetPosition(1), Hook().LocalPosition());
}

TEST_F(FishingCtrlTest, AFishIsHookedOnTheWayBackOnlyAndEndsInTheBarrel) {
    ASSERT_TRUE(LoadRod());
    // Right under the rod tip, in the hook's path both ways.
    seaside::FishMove* fish = PlaceFish({0, 0});
    ASSERT_NE(fish, nullptr);
    sea::Ref<sea::Node> node(fish->GetNode());
    Manager()->Play();
    ClearTrace();
    Tap(Pixel({0, -2}));
    StepSeconds(0.9);
    EXPECT_FALSE(fish->beCatched) << "the hook passed it on the way out";
    EXPECT_EQ(node->Parent(), Find("Canvas/Fish"));
    StepSeconds(0.4);  // arrived, reeling in past it
    ASSERT_TRUE(node);
    EXPECT_TRUE(fish->beCatched);
    EXPECT_EQ(node->Parent(), Find("Canvas/Rod/Hook/Content"));
    EXPECT_NEAR(node->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(Sounds("yusheng"), 1);
    EXPECT_EQ(Sounds("doudou"), 1) << "hooked once, not once per frame";
    StepSeconds(0.6);  // back at the rod tip: unloaded
    EXPECT_EQ(node->Parent(), Find("Canvas/Barrel"));
    EXPECT_EQ(Rod()->fishCount, 1);
    EXPECT_EQ(Get<sea::Text>("Canvas/NumView/Count")->GetText(), "1");
}

TEST_F(FishingCtrlTest, AHaulSoundsByItsSizeAndEveryFishJumpsIntoTheBarrel) {
    struct Case {
        const char* name;
        int fish;
        int xiaochenggong, hecai;
    };
    const Case cases[] = {
        {"empty haul", 0, 0, 0},
        {"one fish", 1, 1, 0},
        {"three fish", 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadRod());
        for (int i = 0; i < c.fish; ++i) ASSERT_NE(HookedFish(), nullptr);
        Step();
        ClearTrace();
        Rod()->ToBarrel();
        EXPECT_EQ(Sounds("xiaochenggong"), c.xiaochenggong);
        EXPECT_EQ(Sounds("hecai"), c.hecai);
        EXPECT_EQ(Rod()->fishCount, c.fish);
        EXPECT_EQ(Get<sea::Text>("Canvas/NumView/Count")->GetText(), std::to_string(c.fish));
        sea::Node* barrel = Find("Canvas/Barrel");
        EXPECT_EQ(Find("Canvas/Rod/Hook/Content")->ChildCount(), 0u);
        EXPECT_EQ(CountNamed(*barrel, "Fish"), c.fish);
        StepSeconds(0.7);  // jumped, faded, splashed
        EXPECT_EQ(Sounds("rushui"), c.fish);
        EXPECT_EQ(CountNamed(*barrel, "Splash"), c.fish);
        for (const auto& child : barrel->Children()) {
            if (child->Name().rfind("Fish", 0) != 0) continue;
            EXPECT_NEAR(child->Position().x, barrel->Position().x, 1e-3);
            EXPECT_NEAR(child->Position().y, barrel->Position().y, 1e-3);
            EXPECT_NEAR(child->LocalScale().x, 0.5f, 1e-4);
            EXPECT_NEAR(child->Right().x, std::sqrt(0.5f), 1e-3) << "turned to -45 degrees";
            EXPECT_NEAR(child->Right().y, -std::sqrt(0.5f), 1e-3);
        }
    }
}

TEST_F(FishingCtrlTest, MoreThanFifteenFishEndTheFishingOnceAfterTheWholeHaul) {
    struct Case {
        const char* name;
        int before, haul;
        bool ends;
    };
    const Case cases[] = {
        {"14 + 1 stays at 15", 14, 1, false},
        {"15 + 1 ends", 15, 1, true},
        {"14 + 3 ends once", 14, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadRod(R"("fishCount": )" + std::to_string(c.before)));
        Manager()->Play();
        for (int i = 0; i < c.haul; ++i) ASSERT_NE(HookedFish(), nullptr);
        Step();
        ClearTrace();
        Rod()->ToBarrel();
        EXPECT_EQ(Rod()->fishCount, c.before + c.haul);
        EXPECT_EQ(Sounds("成功通关"), c.ends ? 1 : 0);
        EXPECT_EQ(Rod()->isPlaying, !c.ends);
        StepSeconds(1.0);
        EXPECT_EQ(VictoryShown(), c.ends);
        EXPECT_EQ(Get<seaside::ViewItemDisplay>("Canvas/NumView")->isShowing(), !c.ends);
        // Stopped: taps no longer throw.
        ClearTrace();
        Tap(Pixel({2, -2}));
        EXPECT_EQ(Rod()->isMoving, !c.ends);
    }
}

TEST_F(FishingCtrlTest, ToPart2SwitchesCanvasesBehindTheBlackScreenAndClosesTheVictory) {
    ASSERT_TRUE(LoadRod(R"("fishCount": 15)"));
    Manager()->Play();
    ASSERT_NE(HookedFish(), nullptr);
    Step();
    Rod()->ToBarrel();
    StepSeconds(1.0);
    ASSERT_TRUE(VictoryShown());
    Manager()->ToPart2();
    StepSeconds(1.2);
    EXPECT_FALSE(Find("Canvas")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas2")->ActiveSelf());
    EXPECT_FALSE(VictoryShown());
}

}  // namespace
}  // namespace fishingtest
