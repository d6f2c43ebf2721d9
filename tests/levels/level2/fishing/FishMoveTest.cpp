// One fish: swimming across and vanishing, being hooked (the looks swap, the swim stops, the
// collider goes), and the single splash of a hooked fish leaving the water.
#include <cmath>

#include "FishingScene.h"
#include "platform/fx/KeyframeAnimation.h"
#include "platform/physics/Collider2D.h"

namespace fishingtest {
namespace {

// Tests place their fish themselves, so the fish they measure is the only one in the water.
class FishMoveTest : public FishingTest {
  protected:
    // A maximum of 0 fish and no background templates keep the scene from adding nodes or sounds
    // of its own to the counts.
    bool LoadQuiet() { return Load(R"("fishCountMax": 0, "BGTemplates": [])"); }
};

TEST_F(FishMoveTest, ItSwimsToTheGivenXAtItsSpeedFacingThereAndIsThenDestroyed) {
    struct Case {
        const char* name;
        bool toLeft;
        float fromX, toX, speed;
    };
    const Case cases[] = {
        {"to the right", false, -6, 6, 2},
        {"to the left", true, 6, -6, 2},
        {"a short way, slowly", true, 1, -1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, so no fish or sound is carried over from the one before.
        ASSERT_TRUE(LoadQuiet());
        seaside::FishMove* fish = PlaceFish({c.fromX, -2});
        ASSERT_NE(fish, nullptr);
        // Set before the move starts, because the duration is worked out from it at that moment.
        fish->moveSpeed = c.speed;
        // A Ref turns false once its node is destroyed, which a plain pointer could not show. The
        // fish pointer itself must not be used after the swim ends.
        sea::Ref<sea::Node> node(fish->GetNode());
        if (c.toLeft) {
            fish->Move2Left(c.toX);
        } else {
            fish->Move2Right(c.toX);
        }
        // Distance over speed: from -6 to 6 at 2 units a second takes 6 s, and from 1 to -1 at 0.5
        // takes 4 s.
        const float seconds = std::fabs(c.toX - c.fromX) / c.speed;
        EXPECT_FLOAT_EQ(fish->tweener.Duration(), seconds);
        EXPECT_NEAR(node->Right().x, c.toLeft ? -1.0f : 1.0f, 1e-4) << "a left swimmer is mirrored";
        // Stops a tenth of a second before the end, while the fish must still exist.
        StepSeconds(seconds - 0.1);
        ASSERT_TRUE(node);
        EXPECT_NEAR(node->Position().y, -2.0f, 1e-4) << "only x moves";
        // More than half the way is enough to show real progress without fixing the exact
        // position.
        EXPECT_GT(std::fabs(node->Position().x - c.fromX), 0.5f * std::fabs(c.toX - c.fromX));
        // Ends 0.05 s after the computed arrival, which leaves room for the frame that removes the
        // fish.
        StepSeconds(0.15);
        EXPECT_FALSE(node) << "gone at the far edge";
    }
}

TEST_F(FishMoveTest, AHookedFishStopsLosesItsColliderAndStruggles) {
    struct Case {
        const char* name;
        const char* templatePath;
        bool animated;
        bool beforeFirstFrame;
    };
    const Case cases[] = {
        {"animated looks", "Fish/Test", true, false},
        {"animated looks, hooked before its first frame", "Fish/Test", true, true},
        {"plain pictures", "Fish/Picture", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadQuiet());
        seaside::FishMove* fish = PlaceFish({-6, -2}, c.templatePath);
        ASSERT_NE(fish, nullptr);
        sea::Ref<sea::Node> node(fish->GetNode());
        // The two looks are children of the fish, and exactly one of them is active at a time:
        // Swim before the hook, Struggle after it.
        sea::Node* swim = node->Find("Looks/Swim");
        sea::Node* struggle = node->Find("Looks/Struggle");
        fish->Move2Right(6);
        // One case skips this frame, so that BeCatched reaches a fish that has not been updated
        // yet and must still end in the same state.
        if (!c.beforeFirstFrame) {
            Step();
            EXPECT_TRUE(swim->ActiveSelf());
            EXPECT_FALSE(struggle->ActiveSelf());
            if (c.animated) {
                EXPECT_TRUE(swim->GetComponent<sea::KeyframeAnimation>()->IsPlaying());
            }
        }
        // Drops earlier sounds, so the single yusheng below belongs to the hooking.
        ClearTrace();
        fish->BeCatched();
        Step();
        EXPECT_TRUE(fish->beCatched);
        EXPECT_FALSE(fish->tweener.IsActive());
        EXPECT_FALSE(node->GetComponent<sea::Collider2D>()->Enabled());
        EXPECT_FALSE(swim->ActiveSelf());
        EXPECT_TRUE(struggle->ActiveSelf());
        // The plain pictures have no KeyframeAnimation, so there is nothing to look up or play for
        // them.
        if (c.animated) {
            EXPECT_EQ(fish->IdleAnim.Get(), swim->GetComponent<sea::KeyframeAnimation>());
            EXPECT_EQ(fish->BeCatchedAnim.Get(), struggle->GetComponent<sea::KeyframeAnimation>());
            EXPECT_TRUE(struggle->GetComponent<sea::KeyframeAnimation>()->IsPlaying());
        }
        EXPECT_EQ(Sounds("yusheng"), 1);
        // Taken after the hooking; an exact match seven seconds later shows that the swim has
        // really stopped and not just slowed.
        const float x = node->Position().x;
        StepSeconds(7);  // past the time it needed to cross
        ASSERT_TRUE(node) << "a hooked fish is not destroyed";
        EXPECT_FLOAT_EQ(node->Position().x, x);
    }
}

TEST_F(FishMoveTest, AHookedFishRisingThroughTheSurfaceSplashesOnce) {
    struct Case {
        const char* name;
        bool hooked;
        int splashes;
    };
    // The surface trigger stays on: a hooked fish's collider is off, so only the fish splashes; a
    // free fish crossing it splashes through the surface alone.
    const Case cases[] = {{"hooked", true, 1}, {"swimming", false, 1}};
    // Both cases expect one splash but get it by different routes, and outSea tells them apart: it
    // is set only for the hooked fish.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadQuiet());
        seaside::FishMove* fish = PlaceFish({2, 0});
        ASSERT_NE(fish, nullptr);
        // The height at which a hooked fish counts as out of the water. The fish starts below it,
        // at 0.
        fish->seaLevel = 1.2f;
        ClearTrace();
        if (c.hooked) fish->BeCatched();
        sea::Node& node = fish->GetNode();
        // Up through the surface and on above it, over many frames.
        for (int frame = 0; frame < 60; ++frame) {
            // Rises 0.05 a frame from 0 to 2.95 and passes 1.2 at about frame 24. The remaining
            // frames above the surface would show a splash that repeats.
            node.SetPosition({2, float(frame) * 0.05f, 0});
            Step();
        }
        EXPECT_EQ(fish->outSea, c.hooked);
        EXPECT_EQ(Sounds("rushui_shuihua"), c.splashes);
        EXPECT_EQ(CountNamed(*Find("Canvas"), "WaterFlower"), c.splashes);
    }
}

}  // namespace
}  // namespace fishingtest
