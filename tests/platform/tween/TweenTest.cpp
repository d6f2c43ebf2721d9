/*
 * Pins down the life of a single tween: when it reads its start value, when it writes, which
 * callbacks run, and when its handle goes dead. Tests create tweens on the float x of the fixture,
 * move time by hand, then compare x and the trace string. One large step often stands for a slow
 * frame, so results must not depend on how time is cut up. The rest covers delays, loops, relative
 * and reversed tweens, dead targets, pausing and refused settings.
 */
#include "TweenFixture.h"

#include <cmath>

#include "platform/tween/AnimationCurve.h"

using namespace sea;
using sea::testing::Dummy;

namespace {
class TweenTest : public sea::testing::TweenFixture {};
}  // namespace

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdateNotAtCreation) {
    TweenRef t = TweenX(5, 0).OnStart(Mark("start")).OnComplete(Mark("complete"));
    // Creation alone writes nothing and runs no callback, so the chained settings are in place
    // before the tween begins.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(t.IsActive());
    Step(0.0f);  // even an update of no time completes it
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(trace, "start;complete;");
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroDurationChainsAdvanceOneLinkPerUpdate) {
    // A completion that starts the next zero-length tween must not recurse within one update.
    int links = 0;
    // The lambda refers to itself and to links by reference, so both must outlive the updates
    // below. One tween is still waiting when the test ends, and the clean-up of the fixture drops
    // it without running its completion.
    std::function<void()> next = [&] {
        ++links;
        TweenX(float(links), 0).OnComplete(next);
    };
    TweenX(0, 0).OnComplete(next);
    Step(0.016f, 3);
    EXPECT_EQ(links, 3);
}

TEST_F(TweenTest, EndValueIsExactAfterOneLongFrame) {
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutElastic, Ease::OutBounce,
                          Ease::InOutSine, Ease::OutExpo};
    for (Ease e : eases) {
        SCOPED_TRACE(std::string(Easing::Name(e)));
        // Computing 0.1 + (0.3 - 0.1) in float may miss 0.3 by a rounding step. The exact
        // comparison below demands that the end value itself is written.
        x = 0.1f;
        int completions = 0;
        TweenX(0.3f, 0.7f).SetEase(e).OnComplete([&] { ++completions; });
        Step(1000.0f);
        EXPECT_EQ(x, 0.3f);
        EXPECT_EQ(completions, 1);
        Step(1.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ASecondAt60FramesPerSecondEndsOnTheSixtiethFrame) {
    TweenX(1, 1).OnComplete(Mark("complete"));
    // Sixty float steps of 1/60 need not add up to exactly 1, yet the tween must end on the
    // sixtieth frame, neither one early nor one late.
    Step(1.0f / 60.0f, 59);
    EXPECT_EQ(trace, "");
    Step(1.0f / 60.0f);
    EXPECT_EQ(trace, "complete;");
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, KillNeverCompletesAndCompleteRunsTheCompletionOnce) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        const char* trace;
    };
    // Both cases act at a quarter of the way. A plain kill leaves x at 2.5 and skips the
    // completion, while a completing kill first writes 10 and runs the completion before the kill
    // callback.
    const Case cases[] = {
        {"kill", false, 2.5f, "kill;"},
        {"complete", true, 10.0f, "complete;kill;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x = 0;
        trace.clear();
        TweenRef t = TweenX(10, 1).OnComplete(Mark("complete")).OnKill(Mark("kill"));
        Step(0.25f);
        t.Kill(c.complete);
        t.Kill(true);  // the handle is dead now: a second kill does nothing
        Step(1.0f);
        EXPECT_EQ(x, c.value);
        EXPECT_EQ(trace, c.trace);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, CompleteOfAnIdleTweenDoesNotRunTheCompletionAgain) {
    // With auto-kill off, the finished tween stays active and its handle stays usable. Having
    // completed already, it must not report completion again through Complete or a completing
    // kill.
    TweenRef t = TweenX(4, 0.5f).SetAutoKill(false).OnComplete(Mark("complete"));
    Step(1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Complete();
    t.Kill(true);
    EXPECT_EQ(trace, "complete;");
    EXPECT_EQ(x, 4.0f);
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillStartsFirst) {
    x = 1;
    // The tween is still in its 5 s delay when it is killed. Completing it begins it first, which
    // reads the start of 1 and makes the relative end 1 + 3 = 4.
    TweenX(3, 1).SetRelative().SetDelay(5).OnStart(Mark("start")).OnComplete(Mark("complete")).Kill(true);
    EXPECT_EQ(x, 4.0f);  // relative end read at the start it was forced to
    EXPECT_EQ(trace, "start;complete;");
}

TEST_F(TweenTest, LoopValuesAtChosenTimes) {
    struct Case {
        LoopType type;
        int loops;
        float time;
        float value;
        bool active;
    };
    // 0 -> 10 over 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5f, 5, true},       {LoopType::Restart, 3, 1.25f, 2.5f, true},
        {LoopType::Restart, 3, 2.75f, 7.5f, true},   {LoopType::Restart, 3, 3.5f, 10, false},
        {LoopType::Yoyo, 2, 0.5f, 5, true},          {LoopType::Yoyo, 2, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 2, 9.0f, 0, false},         {LoopType::Yoyo, 3, 9.0f, 10, false},
        {LoopType::Incremental, 3, 0.5f, 5, true},   {LoopType::Incremental, 3, 1.5f, 15, true},
        {LoopType::Incremental, 3, 2.25f, 22.5f, true}, {LoopType::Incremental, 3, 7.0f, 30, false},
        {LoopType::Restart, -1, 10.25f, 2.5f, true}, {LoopType::Incremental, -1, 4.5f, 45, true},
        {LoopType::Yoyo, -1, 5.75f, 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(int(c.type)) + " loops " + std::to_string(c.loops) + " at " +
                     std::to_string(c.time));
        TweenManager::Instance().KillAll();
        x = 0;
        TweenRef t = TweenX(10, 1).SetLoops(c.loops, c.type);
        // A single step reaches the chosen time, so several loop boundaries may be crossed within
        // one update.
        Step(c.time);
        EXPECT_NEAR(x, c.value, 1e-4f);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheCurrentLoop) {
    TweenRef t = TweenX(10, 1).SetLoops(-1, LoopType::Incremental).OnComplete(Mark("complete"));
    // At 2.5 s the third incremental loop is running from 20 to 30. There is no last loop to jump
    // to, so completion settles on the end of this one.
    Step(2.5f);
    t.Complete();
    EXPECT_EQ(x, 30.0f);
    EXPECT_EQ(trace, "complete;");
}

TEST_F(TweenTest, ScaledAndRealTime) {
    float real = 0;
    TweenX(10, 1);
    Tweens::To(Handle{}, [&] { return real; }, [&](float v) { real = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // Time scale 0: game time stands still, real time goes on.
    TweenManager::Instance().Update(0.0f, 0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(real, 5.0f);
    // Now both clocks move by 0.25 s: x has a quarter of its second behind it and the real-time
    // tween three quarters.
    TweenManager::Instance().Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(real, 7.5f);
}

TEST_F(TweenTest, DeadTargetKillsItsTweensQuietly) {
    auto target = std::make_unique<Dummy>();
    int writes = 0;
    TweenRef t = Tweens::To(target->GetHandle(), [&] { return x; }, [&](float v) { x = v; ++writes; }, 10.0f, 1.0f)
                     .OnStart(Mark("start"))
                     .OnUpdate(Mark("update"))
                     .OnComplete(Mark("complete"))
                     .OnKill(Mark("kill"));
    // This tween is still in its delay when the target dies, so the test covers a waiting tween as
    // well as a running one.
    TweenRef waiting = TweenX(3, 1, target->GetHandle()).SetDelay(1).OnComplete(Mark("complete2"));
    Step(0.5f);
    EXPECT_EQ(trace, "start;update;");
    // Counting writes proves that the setter was not called again, which comparing x alone could
    // not show if the same value were written.
    const int writesBefore = writes;
    target.reset();
    Step(0.1f);
    waiting.Kill(true);
    Step(1.0f);
    EXPECT_EQ(trace, "start;update;");
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(waiting.IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, CompleteOnADeadTargetWritesNothing) {
    auto target = std::make_unique<Dummy>();
    TweenRef t = TweenX(10, 1, target->GetHandle()).OnComplete(Mark("complete"));
    Step(0.5f);
    target.reset();
    // No update runs between the death of the target and this call, so the kill itself has to
    // notice that the target is gone. Completing would otherwise write 10.
    t.Kill(true);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, DelayStartCallbackAndLeftoverTime) {
    TweenRef t = TweenX(10, 1).SetDelay(0.5f).OnStart(Mark("start"));
    t.AddDelay(0.25f);  // staggered after creation
    EXPECT_FLOAT_EQ(t.Delay(), 0.75f);
    // The total delay is 0.75 s. After 1 s the tween has run for 0.25 s, and from the late start
    // of 2 it has covered a quarter of the 8 left: 4.
    x = 2;  // the start value is read when the tween begins, not at creation
    Step(0.5f);
    EXPECT_EQ(trace, "");
    Step(0.5f);  // 0.25 s of delay left, 0.25 s of tweening
    EXPECT_EQ(trace, "start;");
    EXPECT_FLOAT_EQ(x, 2.0f + 8.0f * 0.25f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    x = 3;
    TweenX(2, 1).SetRelative();
    Step(1.0f);
    EXPECT_EQ(x, 5.0f);

    x = 7;
    // From swaps the roles: the given value becomes the start and the current value, 7, the end.
    // Halfway from 1 to 7 is 4.
    TweenX(1, 1).From();
    EXPECT_EQ(x, 1.0f);  // jumps to the from value at once
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 4.0f);
    Step(0.5f);
    EXPECT_EQ(x, 7.0f);

    x = 7;
    // With true the given value is an offset from the current one, so the tween starts at 7 + 1 =
    // 8 and returns to 7.
    TweenX(1, 1).From(true);
    EXPECT_EQ(x, 8.0f);
    Step(1.0f);
    EXPECT_EQ(x, 7.0f);
}

TEST_F(TweenTest, TheTweenUpdatedLastWinsAndCreationOrderIsUpdateOrder) {
    // Two zero-length tweens created together complete in the same update, in creation order.
    TweenX(60, 0);
    TweenX(0, 0);
    Step(0.016f);
    EXPECT_EQ(x, 0.0f);

    // The second begins after the first wrote 50 in the same update, and writes last.
    TweenX(100, 1);
    TweenX(-100, 1);
    Step(0.5f);
    // The first tween goes from 0 to 50. The second reads that 50 as its start, and halfway to
    // -100 it writes -25. If both had read 0, the result would be -50.
    EXPECT_FLOAT_EQ(x, -25.0f);
    Step(0.5f);
    EXPECT_EQ(x, -100.0f);
}

TEST_F(TweenTest, AHandleToAFinishedTweenIsSafe) {
    TweenRef t = TweenX(1, 0.1f);
    Step(1.0f);
    EXPECT_FALSE(t);
    // Queries on a dead handle give false or 0, and the chained setters, Restart and Kill do
    // nothing.
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), 0.0f);
    t.SetDelay(3).SetLoops(2).OnComplete(Mark("never")).Restart();
    t.Kill(true);
    Step(1.0f);
    EXPECT_EQ(trace, "");
    // A new tween in the reused slot is not reachable through the old handle.
    TweenRef u = TweenX(2, 1);
    // Both handles name the same slot, so the slot number alone cannot tell the old tween from the
    // new one.
    EXPECT_EQ(u.Slot(), t.Slot());
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(u.IsActive());
}

TEST_F(TweenTest, PausePlayGotoRestart) {
    TweenRef t = TweenX(10, 1).SetAutoKill(false).OnComplete(Mark("complete"));
    Step(0.25f);
    // Time that passes while the tween is paused is not made up later: after Play, another 0.25 s
    // brings x from 2.5 to 5.
    t.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);

    t.Goto(0.9f);  // writes at once and stays paused
    EXPECT_FLOAT_EQ(x, 9.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 9.0f);
    // A time past the end stops at the end value and runs the completion once.
    t.Goto(5.0f, true);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(trace, "complete;");
    EXPECT_TRUE(t.IsActive());  // auto-kill is off

    // Restart writes the start value at once, without waiting for an update, and the completion
    // runs again on the second pass.
    t.Restart();
    EXPECT_EQ(x, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Step(1.0f);
    EXPECT_EQ(trace, "complete;complete;");
}

TEST_F(TweenTest, CallbackOrderAndSelfReplacingCallbacks) {
    TweenRef t = TweenX(1, 0.5f);
    t.OnStart(Mark("start")).OnUpdate(Mark("u")).OnKill(Mark("kill"));
    // The lambda holds its own copy of the handle, which would be const without mutable.
    t.OnComplete([this, t]() mutable {
        trace += "complete;";
        t.OnComplete(Mark("replaced"));  // replacing the running callback is safe
    });
    // The tween ends on the second of the three steps. The update callback still runs on that
    // step, before the completion, and the new completion is not called for the pass that
    // installed it.
    Step(0.25f, 3);
    EXPECT_EQ(trace, "start;u;u;complete;kill;");
}

TEST_F(TweenTest, CurveEasing) {
    // A curve that goes out and comes back: the tween ends where it began.
    auto curve = std::make_shared<AnimationCurve>(std::vector<Keyframe>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The curve maps progress to a share of the way: 1 at the middle gives the full 10, and 0 at
    // the end gives 0. The final write therefore follows the curve instead of forcing the end
    // value.
    TweenX(10, 2).SetEase(curve);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    Step(1.0f);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, BadSettingsAreLoggedAndSafe) {
    LogCapture log;
    // A negative duration is treated as 0, and the empty curve and the delay that is not a number
    // are refused. The chain still returns a usable tween.
    TweenRef t = TweenX(1, -3).SetEase(std::make_shared<AnimationCurve>()).SetDelay(NAN);
    EXPECT_TRUE(log.Contains("duration must be a finite number >= 0"));
    EXPECT_TRUE(log.Contains("empty easing curve was refused"));
    EXPECT_TRUE(log.Contains("start delay must be a finite number >= 0"));
    EXPECT_EQ(t.Duration(), 0.0f);
    // An endless loop of zero length would never use up the time of an update. It is logged and
    // the tween ends after writing its end value of 2.
    TweenRef endless = TweenX(2, 0).SetLoops(-1);
    Step(0.1f);
    EXPECT_TRUE(log.Contains("endless loops need a duration above 0"));
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(x, 2.0f);
}
