/*
 * Plays tables of timed calls against LimitExec and LoopExec and compares which calls get through.
 * Each row builds a fresh engine, two components and two LoopExec objects, so no timing carries
 * over from the row before. The clock moves by exactly the seconds a call asks for, which makes it
 * possible to land precisely on an interval.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/LimitExec.h"
#include "core/LoopExec.h"
#include "core/register.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

using seaside::LimitExec;
using seaside::LoopExec;

namespace {

struct Call {
    float advance;  // game seconds to pass before the call
    int who;        // which component (LimitExec) or which LoopExec object
    bool passes;
};

struct Case {
    const char* name;
    bool loop;  // LoopExec instead of LimitExec
    float interval;
    std::vector<Call> calls;
};

// Call i lands at i * 0.25 s, and indices missing from passingCalls are expected to be refused.
std::vector<Call> EveryQuarterSecond(int count, std::vector<int> passingCalls) {
    std::vector<Call> out;
    for (int i = 0; i < count; ++i) {
        bool passes = std::find(passingCalls.begin(), passingCalls.end(), i) != passingCalls.end();
        out.push_back({i == 0 ? 0.0f : 0.25f, 0, passes});
    }
    return out;
}

}  // namespace

TEST(LimiterTest, PassesOnceAndThenOnlyAfterMoreThanTheInterval) {
    // In the eleven-call loop row the call at 1.0 s is refused because exactly the interval is not
    // enough, so index 5 at 1.25 s runs. Index 9 at 2.25 s is again exactly 1 s later and refused,
    // and index 10 at 2.5 s runs.
    const Case cases[] = {
        {"limit: first call passes, then strictly after the interval",
         false,
         0.5f,
         {{0, 0, true}, {0.3f, 0, false}, {0.3f, 0, true}}},
        {"limit: exactly the interval is not enough",
         false,
         0.5f,
         {{0, 0, true}, {0.5f, 0, false}, {0.25f, 0, true}}},
        {"limit: a negative interval passes once for ever, per component",
         false,
         -1,
         {{0, 0, true}, {1, 0, false}, {100, 0, false}, {0, 1, true}, {0, 1, false}}},
        {"limit: components count apart",
         false,
         1,
         {{0, 0, true}, {0, 1, true}, {0.5f, 0, false}, {0.75f, 1, true}}},
        {"loop: first call runs, then at most once per interval", true, 1,
         EveryQuarterSecond(11, {0, 5, 10})},
        {"loop: objects count apart", true, 1, {{0, 0, true}, {0, 1, true}, {0.5f, 0, false}}},
    };
    sea::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sea::Engine engine;  // game time starts at 0 for each case
        // No fixed step and a large maximum delta let one Step cover the whole advance, including
        // the 100 s jump.
        engine.Time().SetFixedStep(0);
        engine.Time().SetMaxDelta(1000);
        seaside::RegisterCore(sea::TypeRegistry::Instance());
        sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Limits", 0));
        sea::Component* components[] = {scene->CreateRoot("A")->AddComponent<sea::Component>(),
                                        scene->CreateRoot("B")->AddComponent<sea::Component>()};
        LoopExec loops[2];
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const Call& call = c.calls[i];
            // With no advance the engine is not stepped, so the call shares its time with the one
            // before.
            if (call.advance > 0) engine.Step(call.advance);
            bool passed = false;
            if (c.loop)
                loops[call.who].Exec([&] { passed = true; }, c.interval);
            else
                passed = LimitExec::IsUsable("Guide", c.interval, *components[call.who]);
            EXPECT_EQ(passed, call.passes) << "call " << i << " at t=" << engine.Time().Time();
        }
    }
    // EXPECT does not leave the function on failure, so echo comes back on even when a row fails.
    sea::Log::SetEcho(true);
}
