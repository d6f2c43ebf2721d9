/*
 * Drives delayed calls with simulated game time and reads the outcome from strings that the
 * scheduled lambdas append to, so both missing calls and a wrong order show up in one comparison.
 * Time moves only through Frames and Seconds, which is why each test first schedules, then cancels
 * or loads, and only then lets time pass. The tests cover calls pending over a scene load, calls
 * that throw, calls made from inside a tick, and cancelling by tag or by the death of an owner
 * node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "CoreTestFixture.h"
#include "core/DeferredCall.h"
#include "platform/core/Log.h"

using namespace coretest;
using seaside::DeferredCall;

namespace {

class DeferredCallTest : public CoreFixture {};

// Schedules on its first tick and notes when its calls run.
class TickScheduler : public sea::Component {
  public:
    // OnTick schedules only while this is negative, so -1 also serves as the once-only guard.
    long scheduledFrame = -1;
    double scheduledAt = -1;
    long zeroRanFrame = -1;
    double halfRanAt = -1;
    void OnTick() override {
        if (scheduledFrame >= 0) return;
        sea::Engine& e = sea::Engine::Get();
        scheduledFrame = e.Time().FrameCount();
        scheduledAt = e.Time().Time();
        // The lambdas write to fields of this component when they run, so it has to stay alive for
        // the half second that follows.
        DeferredCall::Run(0, [this, &e] { zeroRanFrame = e.Time().FrameCount(); });
        DeferredCall::Run(0.5f, [this, &e] { halfRanAt = e.Time().Time(); });
    }
};

}  // namespace

TEST_F(DeferredCallTest, CallsScheduledBeforeASceneLoadNeverRun) {
    Scene("Beach", R"({"nodes": [{"name": "Sand"}]})");
    Scene("Sea", R"({"nodes": [{"name": "Wave", "components": [{"type": "CoreSchedulesWhenCreated"}]}]})");
    struct Case {
        const char* name;
        bool keepAcrossLoads;   // Init(true): only KillAll cancels
        bool loaderKillsFirst;  // the scene loader's KillAll at the start of a load
        const char* expected;
    };
    // In the third row the old calls survive, 0.5 s before 0.6 s, behind the call that the Sea
    // scene schedules during its activation.
    const Case cases[] = {
        {"plain load", false, false, "new-scene-call;"},
        {"loader kills, then loads", false, true, "new-scene-call;"},
        {"kept across loads", true, false, "new-scene-call;old;tagged;"},
        {"kept, loader kills", true, true, "new-scene-call;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver::log.clear();
        DeferredCall::Init(c.keepAcrossLoads);
        ASSERT_TRUE(manager->LoadNow("Beach"));
        Frames(1);
        DeferredCall::Run(0.5f, [] { Receiver::log += "old;"; });
        DeferredCall::Run(0.6f, "sand", [] { Receiver::log += "tagged;"; });
        // Killing before the load leaves the call made by the new scene untouched, because that
        // one does not exist yet.
        if (c.loaderKillsFirst) DeferredCall::KillAll();
        ASSERT_TRUE(manager->LoadScene("Sea"));
        // One second is longer than both delays, so a call absent from the log was cancelled and
        // is not merely pending.
        Seconds(1);
        EXPECT_EQ(Receiver::log, c.expected);
    }
}

TEST_F(DeferredCallTest, AnExceptionIsLoggedAndTheOtherCallsStillRun) {
    sea::LogCapture logs;
    std::string log;
    DeferredCall::Run(0.1f, [&] { log += "a;"; });
    DeferredCall::Run(0.1f, [] { throw std::runtime_error("sand in the gears"); });
    DeferredCall::Run([&] { log += "b;"; }, 0.1f);
    // Skipped-frame calls run before the 0.1 s ones, hence "next;" leads the log although it was
    // scheduled last.
    DeferredCall::SkipFrame([] { throw std::runtime_error("skipped"); });
    DeferredCall::SkipFrame([&] { log += "next;"; });
    Seconds(0.5);
    EXPECT_EQ(log, "next;a;b;");
    EXPECT_TRUE(std::find(logs.Lines().begin(), logs.Lines().end(), "DeferredCall: sand in the gears") !=
                logs.Lines().end());
    EXPECT_TRUE(logs.Contains("skipped"));  // reported by the scheduler itself
}

TEST_F(DeferredCallTest, DelaysCountFromTheFrameThatScheduled) {
    // Calls made during ticks must not come up early: 0 means the next frame, 0.5 s means 0.5 s.
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Ticks", 0));
    auto* t = scene->CreateRoot("Ticker")->AddComponent<TickScheduler>();
    Seconds(1);
    ASSERT_GE(t->scheduledFrame, 0);
    EXPECT_EQ(t->zeroRanFrame, t->scheduledFrame + 1);
    EXPECT_GE(t->halfRanAt, t->scheduledAt + 0.5 - 1e-6);
    // Calls run on frames, so one may be late, but by less than one fixed step.
    EXPECT_LT(t->halfRanAt, t->scheduledAt + 0.5 + engine.Time().FixedStepSeconds());
}

TEST_F(DeferredCallTest, KillByTagsAndOwnersThatDieFirst) {
    std::string log;
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Tags", 0));
    sea::Node* owner = scene->CreateRoot("Owner");
    // The delays are equal, so only cancelling can explain which calls are missing from the log.
    DeferredCall::Run(0.2f, "a", [&] { log += "a;"; });
    DeferredCall::Run(0.2f, "b", [&] { log += "b;"; });
    DeferredCall::Run(0.2f, "c", [&] { log += "c;"; });
    DeferredCall::Run(0.2f, [&] { log += "untagged;"; });
    DeferredCall::Run(0.2f, *owner, [&] { log += "owned;"; });
    DeferredCall::Kill({"a", "b", ""});  // an empty tag names no call
    // The owner dies before the 0.2 s are over, and its pending call goes with it.
    engine.DestroyImmediate(*owner);
    Seconds(0.5);
    EXPECT_EQ(log, "c;untagged;");
}
