/*
 * Checks that the jump animation hops 15 units above a resting height, keeps that height when
 * replayed in the air, and takes a new one after being stopped and moved. Heights are sampled
 * every frame and judged by their extremes.
 */
#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "ui/UIJumpAnim.h"

namespace animtest {
namespace {

using seaside::UIJumpAnim;

class JumpAnimTest : public AnimFixture {
  protected:
    void ExpectHopsAbove(float restY, double seconds) {
        sea::Node* n = N();
        const float x = n->LocalPosition().x;
        auto s = SampleFor(seconds, [n] { return n->LocalPosition().y; });
        EXPECT_NEAR(MinOf(s), restY, 0.2f);
        // The looser bound above proves a landing was seen; this one forbids sinking below the
        // ground. For rest 100 the lowest sample must lie between 99.999 and 100.2.
        EXPECT_GE(MinOf(s), restY - 1e-3f);
        EXPECT_NEAR(MaxOf(s), restY + 15, 0.2f);
        EXPECT_EQ(n->LocalPosition().x, x);
    }
};

TEST_F(JumpAnimTest, HopsFifteenUnitsInPlaceForever) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIJumpAnim", "durationMin": 0.6, "durationMax": 0.9})", 30, 100));
    ExpectHopsAbove(100, 6);
    EXPECT_EQ(TweensOn(*N()), 1u);
}

TEST_F(JumpAnimTest, StopLandsAndReplayingMidAirKeepsTheGround) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIJumpAnim"})", 30, 100));
    auto* a = Get<UIJumpAnim>("Canvas/N");
    sea::Node* n = N();
    // If Play took the current height as ground, each round would raise the hops.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.3);
        ASSERT_GT(n->LocalPosition().y, 101) << "in the air";
        a->Play();
    }
    ExpectHopsAbove(100, 3);

    StepSeconds(0.4);
    ASSERT_GT(n->LocalPosition().y, 101);
    a->Stop();
    // No frame is stepped in between, so Stop itself must put the node down.
    EXPECT_EQ(n->LocalPosition().y, 100.0f);
    StepSeconds(3);
    EXPECT_EQ(n->LocalPosition().y, 100.0f);
    EXPECT_EQ(TweensOn(*n), 0u);

    // Moved while stopped: the next hops start from where it now rests.
    n->SetLocalPosition({30, 200, 0});
    a->Play();
    ExpectHopsAbove(200, 3);
}

}  // namespace
}  // namespace animtest
