#include "TweenFixture.h"

using namespace sea;
using sea::testing::Dummy;

namespace {
class TweenManagerTest : public sea::testing::TweenFixture {};
}  // namespace

TEST_F(TweenManagerTest, KillByTargetWorksOnASnapshot) {
    Dummy node;
    int pulses = 0;
    // A pulse that re-arms itself from its completion: completing it starts a new leg.
    std::function<void()> pulse = [&] {
        ++pulses;
        TweenX(float(pulses), 1, node.GetHandle()).OnComplete(pulse);
    };
    TweenX(0, 1, node.GetHandle()).OnComplete(pulse);
    Step(0.5f);

    EXPECT_EQ(TweenManager::Instance().KillByTarget(node.GetHandle(), true), 1);
    EXPECT_EQ(pulses, 1);  // completed once, no recursion into the new leg
    EXPECT_EQ(TweenManager::Instance().CountByTarget(node.GetHandle()), 1u);  // the new leg survives
    Step(1.0f);
    EXPECT_EQ(pulses, 2);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenManagerTest, CompletingFromInsideACompletionTerminates) {
    // A shake whose completion re-arms a wobble that first completes the node's tweens.
    Dummy node;
    int shakes = 0;
    std::function<void()> shake = [&] {
        ++shakes;
        Tweens::KillByTarget(node.GetHandle(), true);
        TweenX(0, 1.5f, node.GetHandle()).SetDelay(3).OnComplete(shake);
    };
    TweenX(0, 1.5f, node.GetHandle()).OnComplete(shake);
    TweenX(5, 1.5f, node.GetHandle()).OnComplete(shake);
    Tweens::KillByTarget(node.GetHandle(), true);
    EXPECT_LE(shakes, 4);
    EXPECT_GE(shakes, 2);
    EXPECT_LE(TweenManager::Instance().CountByTarget(node.GetHandle()), 2u);
}

TEST_F(TweenManagerTest, KillByTargetLeavesOtherTargetsAlone) {
    Dummy placement, canvasGroup;
    float alpha = 1;
    TweenX(10, 1, placement.GetHandle()).OnComplete(Mark("move"));
    Tweens::To(canvasGroup.GetHandle(), [&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 1.0f)
        .OnComplete(Mark("fade"));
    TweenX(3, 1).OnComplete(Mark("untargeted"));

    EXPECT_EQ(Tweens::KillByTarget(placement.GetHandle(), false), 1);
    EXPECT_EQ(Tweens::KillByTarget(Handle{}, true), 0);  // the empty handle names nothing
    Step(2.0f);
    EXPECT_EQ(trace, "fade;untargeted;");
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenManagerTest, KillAllIsQuiet) {
    TweenX(1, 1).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    SequenceRef s = Tweens::MakeSequence();
    s.Append(TweenX(2, 1).OnKill(Mark("nested")));
    Step(0.5f);
    TweenManager::Instance().KillAll();
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
    Step(1.0f);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenManagerTest, CallbacksMayKillAndCreateDuringTheUpdate) {
    // One tween kills a later one and creates another; the new one waits for the next update.
    TweenRef later;
    float y = 0;
    TweenX(1, 0.1f).OnComplete([&] {
        later.Kill();
        Tweens::To(Handle{}, [&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.0f);
    });
    later = TweenX(50, 0.1f).OnComplete(Mark("later"));
    Step(0.2f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    Step(0.01f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenManagerTest, KillingItselfInsideItsOwnCallbacks) {
    TweenRef self;
    self = TweenX(10, 1).OnUpdate([&] { self.Kill(true); }).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Step(0.1f);
    EXPECT_EQ(trace, "complete;kill;");
    EXPECT_EQ(x, 10.0f);
    EXPECT_FALSE(self.IsActive());
}
