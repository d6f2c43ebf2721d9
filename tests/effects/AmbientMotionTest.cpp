/*
 * Runs three ambient motions in a headless engine and checks where their nodes are at chosen
 * moments: a cloud crossing the screen, a character swelling and shrinking, and a node turning
 * towards random rotations. A test loads a small JSON scene, steps one frame so that the component
 * can set itself up, then advances simulated time and compares the node with values worked out by
 * hand. Running tweens are counted through the shared TweenManager by node handle, which is how a
 * doubled animation would show up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "core/CoordinateConversion.h"
#include "effects/CharacterSampleAnim_idle.h"
#include "effects/Cloud2DMoveAnim.h"
#include "effects/PL_RandomRotate.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

using effectstest::EffectsTest;

namespace {

class CloudTest : public EffectsTest {
  protected:
    // A 200-unit-wide cloud at the centre of the screen; a full crossing takes 4 s.
    void Load(const std::string& extra = "") {
        // The extra text is pasted into the component's JSON object after durationMax, so it must
        // begin with a comma.
        ASSERT_TRUE(LoadCanvasScene(R"({"name": "Cloud", "rect": {"pos": [0, 300], "size": [200, 100]},
            "components": [{"type": "Cloud2DMoveAnim", "durationMin": 4, "durationMax": 4)" +
                                    extra + "}]}"));
        node = Find("Canvas/Cloud");
        cloud = Get<seaside::Cloud2DMoveAnim>("Canvas/Cloud");
        Step(1);  // the first frame computes the ends
    }
    size_t Crossings() const { return sea::TweenManager::Instance().CountByTarget(node->GetHandle()); }
    sea::Node* node = nullptr;
    seaside::Cloud2DMoveAnim* cloud = nullptr;
};

}  // namespace

TEST_F(CloudTest, EndsLieBeyondTheScreenEdgesByItsWidth) {
    // With AutoStart off the first frame still computes both ends but starts no crossing. The
    // cloud's 200 canvas units count as 2 world units in the margins below.
    Load(R"(, "AutoStart": false)");
    const sea::Vec3 lb = seaside::CoordinateConversion::GetLeftBottom(node);
    const sea::Vec3 rt = seaside::CoordinateConversion::GetRightTop(node);
    EXPECT_NEAR(cloud->leftPos.x, lb.x - 2.0f, 1e-4f);
    EXPECT_NEAR(cloud->rightPos.x, rt.x + 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cloud->leftPos.y, node->Position().y);
    EXPECT_EQ(Crossings(), 0u);
}

TEST_F(CloudTest, FromMidScreenItArrivesInHalfTheCrossingThenWrapsAndLoops) {
    Load();
    const float mid = (cloud->leftPos.x + cloud->rightPos.x) / 2;
    // The middle is half a span from the right end, which takes 2 s at 4 s a span, so after 1 s
    // the cloud is halfway there.
    StepSeconds(1.0);
    EXPECT_NEAR(node->Position().x, (mid + cloud->rightPos.x) / 2, 0.1f);  // constant speed
    StepSeconds(0.9);
    EXPECT_LT(node->Position().x, cloud->rightPos.x);
    StepSeconds(0.2);  // arrived at 2 s, jumped to the left end and set off again
    EXPECT_LT(node->Position().x, mid);
    EXPECT_NEAR(node->Position().x, cloud->leftPos.x, 1.0f);
    StepSeconds(1.9);  // half a crossing later: at the middle again
    EXPECT_NEAR(node->Position().x, mid, 0.1f);
    EXPECT_EQ(Crossings(), 1u);
}

TEST_F(CloudTest, PlayDuringACrossingLeavesExactlyOneRunning) {
    Load(R"(, "Left2Right": false)");
    StepSeconds(0.5);
    // A restart has to time itself by the distance left: after 0.5 s three eighths of the span
    // remain, which is 1.5 s of travel, so the arrival stays at 2 s.
    for (int i = 0; i < 3; ++i) cloud->Play();
    EXPECT_EQ(Crossings(), 1u);
    StepSeconds(1.6);  // arrival at the left end at 2 s, whatever the restarts
    EXPECT_NEAR(node->Position().x, cloud->rightPos.x, 1.0f);
    // This ends at 6.1 s, just after the next arrival at 6 s, so the loop has restarted itself
    // since the manual calls.
    StepSeconds(4.0);  // a few arrivals later still one crossing
    EXPECT_EQ(Crossings(), 1u);
}

TEST_F(CloudTest, EqualEndsAreRefusedWithoutMoving) {
    Load(R"(, "AutoStart": false)");
    cloud->leftPos = cloud->rightPos;
    const float x = node->Position().x;
    cloud->Play();
    EXPECT_TRUE(Logs().Contains("both ends at the same x"));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(node->Position().x, x);
}

TEST_F(EffectsTest, BreathingKeepsTheBottomEdgeInPlace) {
    ASSERT_TRUE(LoadCanvasScene(R"({"name": "Boy", "rect": {"pos": [0, 50], "size": [100, 200]},
        "components": [{"type": "CharacterSampleAnim_idle", "timeMin": 1, "timeMax": 1}]})"));
    sea::Node* boy = Find("Canvas/Boy");
    auto* idle = Get<seaside::CharacterSampleAnim_idle>("Canvas/Boy");
    Step(1);
    EXPECT_FLOAT_EQ(idle->height, 200.0f);
    EXPECT_FLOAT_EQ(idle->origionY, 50.0f);
    // Sampled just before each turn: swollen, shrunk, swollen; the bottom edge never moves.
    struct Half {
        // Seconds since the previous sample, not since the start: the samples fall at 0.95, 1.95
        // and 2.95 s.
        double after;
        float scale, y;
    } halves[] = {{0.95, 1.1f, 60.0f}, {1.0, 0.9f, 40.0f}, {1.0, 1.1f, 60.0f}};
    for (const Half& h : halves) {
        for (int i = 0; i < 4; ++i) {
            StepSeconds(h.after / 4);
            // The height is 200, so the bottom edge is 100 scaled units below the anchored
            // position: 60 - 100 * 1.1 and 40 - 100 * 0.9 both give -50.
            const float bottom = boy->AnchoredPosition().y - 100.0f * boy->LocalScale().y;
            EXPECT_NEAR(bottom, -50.0f, 0.05f);
        }
        SCOPED_TRACE(h.scale);
        EXPECT_NEAR(boy->LocalScale().y, h.scale, 0.01f);
        EXPECT_NEAR(boy->AnchoredPosition().y, h.y, 1.0f);
    }
    // An outside call replaces the running half instead of starting a second chain.
    idle->Scale2();
    idle->Scale1();
    // One running half counts as two tweens on the node; a second chain left alive would raise the
    // number.
    EXPECT_EQ(sea::TweenManager::Instance().CountByTarget(boy->GetHandle()), 2u);
}

TEST_F(EffectsTest, RandomRotateTurnsTowardsATargetItRenewsEverySecond) {
    ASSERT_TRUE(LoadCanvasScene("", R"({"name": "Shell", "components": [{"type": "PL_RandomRotate"}]})"));
    sea::Node* shell = Find("Shell");
    auto* rot = Get<seaside::PL_RandomRotate>("Shell");
    Step(1);
    const sea::Quat first = rot->rotTarget;
    const float len =
        std::sqrt(first.x * first.x + first.y * first.y + first.z * first.z + first.w * first.w);
    EXPECT_NEAR(len, 1.0f, 1e-4f);
    const float before = sea::Quat::Angle(shell->Rotation(), first);
    StepSeconds(0.5);
    EXPECT_LT(sea::Quat::Angle(shell->Rotation(), first), before);
    EXPECT_TRUE(rot->rotTarget == first);
    // Now 1.1 s have passed since the target was read, so a renewal must have happened in between.
    StepSeconds(0.6);
    EXPECT_FALSE(rot->rotTarget == first);
}
