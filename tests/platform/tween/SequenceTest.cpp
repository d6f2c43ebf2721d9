/*
 * Builds sequences from tweens, callbacks and intervals, then checks the order in which their
 * callbacks run and the values they leave behind. Callbacks write names into the trace string of
 * the fixture, so one string comparison proves both the order and that nothing ran twice. The same
 * timeline is played in small steps, in one huge frame and by early completion, and must give the
 * same trace each way. Later tests cover loops, nesting, refused edits, and pieces that are killed
 * or lose their target while the sequence runs.
 */
#include "TweenFixture.h"

#include <vector>

using namespace sea;
using sea::testing::Dummy;

namespace {

class SequenceTest : public sea::testing::TweenFixture {
protected:
    /// A tween of its own property that logs its start and end.
    TweenRef Piece(const std::string& name, float duration) {
        // The lambdas keep an index, not a pointer, so they stay valid if a later push_back moves
        // the vector.
        values.push_back(0);
        const size_t i = values.size() - 1;
        return Tweens::To(Handle{}, [this, i] { return values[i]; }, [this, i](float v) { values[i] = v; }, 1.0f,
                          duration)
            .SetEase(Ease::Linear)
            .OnStart(Mark(name + "+"))
            .OnComplete(Mark(name + "-"));
    }
    /// A timeline that uses every way of adding items.
    SequenceRef Build() {
        SequenceRef s = Tweens::MakeSequence();
        s.Append(Piece("A", 1.0f));             // [0, 1]
        s.Join(Piece("B", 0.5f));               // [0, 0.5]
        s.AppendInterval(0.25f);                // to 1.25
        s.AppendCallback(Mark("c1"));           // at 1.25
        s.Append(Piece("C", 1.0f));             // [1.25, 2.25]
        s.Insert(0.25f, Piece("D", 0.5f));      // [0.25, 0.75]
        s.InsertCallback(2.0f, Mark("c2"));     // at 2
        s.PrependInterval(0.5f);                // everything 0.5 later
        s.OnComplete(Mark("done"));
        return s;
    }
    std::vector<float> values;
};

// With the 0.5 s put in front, A runs from 0.5 to 1.5, B from 0.5 to 1 and D from 0.75 to 1.25. C
// starts at 1.75 together with c1, which was added first and so runs first; c2 follows at 2.5 and
// the end at 2.75.
const char* kTimelineOrder = "A+;B+;D+;B-;D-;A-;c1;C+;c2;C-;done;";

}  // namespace

TEST_F(SequenceTest, TimelineOrderInSmallSteps) {
    values.reserve(8);
    SequenceRef s = Build();
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
    // 120 frames make 2 s: C is 0.25 s in, and c2 at 2.5 s is still ahead. The next 60 frames pass
    // the end at 2.75 s.
    Step(1.0f / 60.0f, 120);
    EXPECT_EQ(trace, "A+;B+;D+;B-;D-;A-;c1;C+;");
    EXPECT_NEAR(values[2], 0.25f, 1e-3f);  // C started at 1.75
    Step(1.0f / 60.0f, 60);
    EXPECT_EQ(trace, kTimelineOrder);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneHugeFrameRunsEverythingOnceInOrder) {
    values.reserve(8);
    Build();
    Step(100.0f);
    EXPECT_EQ(trace, kTimelineOrder);
    for (float v : values) EXPECT_EQ(v, 1.0f);
    Step(100.0f);
    EXPECT_EQ(trace, kTimelineOrder);
}

TEST_F(SequenceTest, CompleteRunsTheRestInOrderAndKillRunsNothing) {
    values.reserve(8);
    SequenceRef s = Build();
    // At 0.6 s only A and B have begun, since D starts at 0.75 s.
    Step(0.6f);
    EXPECT_EQ(trace, "A+;B+;");
    s.Kill(true);
    EXPECT_EQ(trace, kTimelineOrder);

    trace.clear();
    // Clearing is possible only because the first sequence has ended: its setters index into this
    // vector.
    values.clear();
    SequenceRef t = Build();
    Step(0.6f);
    t.Kill();
    Step(10.0f);
    EXPECT_EQ(trace, "A+;B+;");
}

TEST_F(SequenceTest, ALongFrameWritesTheValueOfTheTweenThatEndsLast) {
    // A long tween and a short one inserted inside it, on the same property.
    SequenceRef s = Tweens::MakeSequence();
    s.Append(TweenX(10, 5));
    // The short tween covers 1 to 2 s inside the long one, which ends at 5 s. Applying the tweens
    // in order of their start would leave -10.
    s.Insert(1, TweenX(-10, 1));
    Step(50.0f);
    EXPECT_EQ(x, 10.0f);

    // Consecutive tweens on one property: the later end stands.
    SequenceRef u = Tweens::MakeSequence();
    u.Append(TweenX(3, 0.2f));
    u.Append(TweenX(1, 0.1f));
    Step(5.0f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, NestedDelaysAndZeroLengthPieces) {
    SequenceRef s = Tweens::MakeSequence();
    s.Append(TweenX(4, 1).SetDelay(0.5f).OnStart(Mark("start")));
    s.Append(TweenX(9, 0).OnComplete(Mark("instant")));
    s.AppendCallback(Mark("after"));
    // The delay of the nested tween counts towards the length: 0.5 + 1 + 0. The zero-length tween
    // and the callback both fall at 1.5 s and run in the order they were added.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(0.25f);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(x, 0.0f);
    Step(0.5f);
    EXPECT_EQ(trace, "start;");
    // At 0.75 s the first tween has run for 0.25 s after its delay, a quarter of the way to 4.
    EXPECT_FLOAT_EQ(x, 1.0f);
    Step(0.75f);
    EXPECT_EQ(trace, "start;instant;after;");
    EXPECT_EQ(x, 9.0f);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        float time;
        float value;
        const char* trace;
    };
    // 0 -> 10 in 1 s, then a callback at 1 s, then 1 s of waiting; two loops.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 5.0f, "c;"},
        {LoopType::Restart, 9.0f, 10.0f, "c;c;"},
        {LoopType::Yoyo, 2.5f, 10.0f, "c;"},
        {LoopType::Yoyo, 3.5f, 5.0f, "c;c;"},
        {LoopType::Yoyo, 9.0f, 0.0f, "c;c;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " at " + std::to_string(c.time));
        TweenManager::Instance().KillAll();
        x = 0;
        trace.clear();
        SequenceRef s = Tweens::MakeSequence();
        s.Append(TweenX(10, 1));
        s.AppendCallback(Mark("c"));
        s.AppendInterval(1);
        s.SetLoops(2, c.type);
        // Quarter seconds are exact in float, so a time of 2.5 takes exactly ten steps.
        for (float t = 0; t + 0.25f <= c.time + 1e-4f; t += 0.25f) Step(0.25f);
        EXPECT_NEAR(x, c.value, 1e-4f);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(SequenceTest, SequencesNest) {
    SequenceRef inner = Tweens::MakeSequence();
    inner.Append(TweenX(1, 1).OnComplete(Mark("i1")));
    inner.Append(TweenX(2, 1).OnComplete(Mark("i2")));
    SequenceRef outer = Tweens::MakeSequence();
    outer.AppendCallback(Mark("begin"));
    outer.Append(inner);
    outer.AppendCallback(Mark("end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Step(1.5f);
    EXPECT_EQ(trace, "begin;i1;");
    // The inner sequence is halfway through its second tween, which starts from the 1 left by the
    // first.
    EXPECT_FLOAT_EQ(x, 1.5f);
    Step(1.0f);
    EXPECT_EQ(trace, "begin;i1;i2;end;");
}

TEST_F(SequenceTest, RefusedEditsAreLogged) {
    LogCapture log;
    TweenRef running = TweenX(1, 1);
    Step(0.1f);
    SequenceRef s = Tweens::MakeSequence();
    EXPECT_FALSE(s.Append(running));
    EXPECT_TRUE(log.Contains("the tween already started"));
    EXPECT_FALSE(s.Append(s));
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    EXPECT_FALSE(s.Insert(-1, TweenX(2, 1)));
    EXPECT_TRUE(log.Contains("the time must be a finite number >= 0"));
    TweenRef fresh = TweenX(1, 1);
    EXPECT_TRUE(s.Append(fresh));
    SequenceRef other = Tweens::MakeSequence();
    // A tween belongs to one sequence at a time, and fresh was accepted by s just above. From then
    // on it cannot be paused on its own either.
    EXPECT_FALSE(other.Append(fresh));
    EXPECT_TRUE(log.Contains("already in a sequence"));
    fresh.Pause();
    EXPECT_TRUE(log.Contains("paused through its sequence"));
    // This step starts s, which closes it to further additions.
    Step(0.1f);
    EXPECT_FALSE(s.Append(TweenX(2, 1)));
    EXPECT_TRUE(log.Contains("the sequence already started"));
}

TEST_F(SequenceTest, KillingANestedTweenByTargetLeavesTheRestRunning) {
    Dummy node;
    float other = 0;
    SequenceRef s = Tweens::MakeSequence();
    s.Append(TweenX(10, 1, node.GetHandle()).OnComplete(Mark("node")));
    s.Join(Tweens::To(Handle{}, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).OnComplete(Mark("other")));
    s.OnComplete(Mark("done"));
    Step(0.5f);
    // Completing by target reaches into the sequence: x jumps to 10 and the piece's completion
    // runs at once. The joined tween keeps its own timing and the sequence still finishes.
    EXPECT_EQ(Tweens::KillByTarget(node.GetHandle(), true), 1);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(trace, "node;");
    Step(1.0f);
    EXPECT_EQ(trace, "node;other;done;");
    EXPECT_EQ(other, 1.0f);
}

TEST_F(SequenceTest, ADeadTargetInsideASequenceIsSkippedQuietly) {
    auto node = std::make_unique<Dummy>();
    SequenceRef s = Tweens::MakeSequence();
    s.Append(TweenX(10, 1, node->GetHandle()).OnComplete(Mark("node")));
    s.AppendCallback(Mark("after"));
    Step(0.5f);
    node.reset();
    Step(1.0f);
    // The dead piece stops at its half-way value and its completion is skipped, but its time still
    // passes and the callback after it runs.
    EXPECT_EQ(trace, "after;");
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackThatCompletesItsOwnSequenceRunsTheRestOnce) {
    SequenceRef s = Tweens::MakeSequence();
    // Complete is called while the sequence is running this very callback. The remaining pieces
    // must run once each, and later updates must not run them again.
    s.AppendCallback([&] { trace += "first;"; s.Complete(); });
    s.Append(TweenX(5, 1).OnComplete(Mark("tween")));
    s.AppendCallback(Mark("last"));
    s.OnComplete(Mark("done"));
    Step(0.1f);
    Step(5.0f);
    EXPECT_EQ(trace, "first;tween;last;done;");
    EXPECT_EQ(x, 5.0f);
}
