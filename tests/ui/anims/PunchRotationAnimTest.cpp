/*
 * Checks the rhythm of the punch rotation: a shake, a random pause, then the next shake, with at
 * most one tween on the node at a time. ShakeStarts steps the frames and turns the node's z angle
 * into a list of start times, and ExpectPausesInRange judges the gaps between them. The tests
 * apply both to an automatic start, to Stop at two moments, and to overlapping Punch calls.
 */
#include <cmath>
#include <vector>

#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "ui/UIPunchRotationAnim.h"

namespace animtest {
namespace {

using seaside::UIPunchRotationAnim;

class PunchRotationAnimTest : public AnimFixture {
  protected:
    // Game times at which a shake began (the node leaving rest after a second or more at rest),
    // over `seconds`; fails if the node's tweens ever exceed one.
    std::vector<double> ShakeStarts(double seconds) {
        std::vector<double> starts;
        sea::Node* n = N();
        // A value well in the past lets a shake on the very first frames count as a start.
        double restSince = -10;
        bool moving = false;
        const double end = Now() + seconds;
        while (Now() < end) {
            Step();
            EXPECT_LE(TweensOn(*n), 1u) << "one chain at t = " << Now();
            const bool away = std::fabs(n->LocalEuler().z) > 0.01f;
            // A shake swings through zero, so leaving rest is not enough: a crossing at rest for
            // only a frame or two is under the 1 s limit and is not counted again.
            if (away && !moving && Now() - restSince > 1.0) starts.push_back(Now());
            if (!away && moving) restSince = Now();
            moving = away;
        }
        return starts;
    }
    void ExpectPausesInRange(const std::vector<double>& starts) {
        for (size_t i = 1; i < starts.size(); ++i) {
            const double gap = starts[i] - starts[i - 1];
            // A gap runs from start to start, so it holds the shake as well as the pause: 1.5 s
            // plus 3 to 5 s gives 4.5 to 6.5 s, with two frames allowed for rounding to frames.
            EXPECT_GE(gap, 4.5 - 1e-6) << "shake " << i;
            EXPECT_LE(gap, 6.5 + 2.0 / 60) << "shake " << i;
        }
    }
};

TEST_F(PunchRotationAnimTest, ShakesAtOnceThenAfterEachPauseOfThreeToFiveSeconds) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIPunchRotationAnim"})"));
    auto starts = ShakeStarts(40);
    ASSERT_GE(starts.size(), 6u);
    EXPECT_LT(starts[0], 0.1);
    ExpectPausesInRange(starts);
    EXPECT_NE(starts[2] - starts[1], starts[3] - starts[2]) << "each pause is drawn anew";
}

TEST_F(PunchRotationAnimTest, StopEndsTheCycleAtRest) {
    struct Case {
        const char* name;
        double stopAt;
    };
    // With a 1.5 s shake, 0.7 s falls inside it and 3.0 s falls in the pause, which lasts until at
    // least 4.5 s.
    for (const Case& c : {Case{"mid-shake", 0.7}, Case{"during the pause", 3.0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadNode(R"({"type": "UIPunchRotationAnim"})"));
        StepSeconds(c.stopAt);
        Get<UIPunchRotationAnim>("Canvas/N")->Stop();
        EXPECT_FLOAT_EQ(N()->LocalEuler().z, 0.0f);
        // Twenty seconds is about three of the longest gaps, so a cycle that survived Stop would
        // show.
        EXPECT_TRUE(ShakeStarts(20).empty());
        EXPECT_FLOAT_EQ(N()->LocalEuler().z, 0.0f);
        EXPECT_EQ(TweensOn(*N()), 0u);
    }
}

TEST_F(PunchRotationAnimTest, PunchDuringAShakeKeepsOneChain) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIPunchRotationAnim", "autoStart": false})"));
    Step();
    auto* a = Get<UIPunchRotationAnim>("Canvas/N");
    a->Punch(0);
    StepSeconds(0.5);
    a->Punch(0);
    StepSeconds(0.5);
    a->Punch(0.2);
    auto starts = ShakeStarts(30);
    ASSERT_GE(starts.size(), 4u);
    // Now() is already 30 s past the start of the sampling, so this asks for a start within its
    // first second.
    EXPECT_LT(starts[0], Now() - 29);  // the last Punch shakes first, after its delay
    ExpectPausesInRange(starts);
    a->Stop();
}

}  // namespace
}  // namespace animtest
