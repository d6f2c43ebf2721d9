/*
 * Drives an Engine step by step and checks the work it can postpone: coroutine routines, method
 * calls by registered name, and deferred functions; the last test covers EventBus. Results are
 * collected as text, so wrong order, missing calls and extra calls show in one comparison.
 * Routines and named calls belong to the fixture's Worker, and destroying its node must stop them.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

using namespace sea;

namespace {

class Worker : public Component {
public:
    std::string log;
    void Ping() { log += "ping;"; }
    void Pong() { log += "pong;"; }
    Routine Waits() {
        log += "start;";
        co_await WaitSeconds{0.5f};
        log += "half;";
        co_await NextFrame{};
        log += "next;";
        co_await WaitUntil{[this] { return ready; }};
        log += "ready;";
        co_await Inner();
        log += "end;";
    }
    Routine Inner() {
        log += "inner;";
        co_await WaitSeconds{0.1f};
        log += "inner-end;";
    }
    Routine Forever() {
        while (true) {
            ++loops;
            co_await NextFrame{};
        }
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    bool ready = false;
    int loops = 0;
};

struct Ping {
    int value;
};

class SchedulingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Invoke finds methods by these names, so one that is not registered is refused with a log
        // line, which also quotes the type name SchedulingWorker.
        TypeRegistry::Instance()
            .Add<Worker, Component>("SchedulingWorker")
            .Method("Ping", &Worker::Ping)
            .Method("Pong", &Worker::Pong);
        scene = engine.AddScene(std::make_unique<Scene>("S", 0));
        node = scene->CreateRoot("N");
        worker = node->AddComponent<Worker>();
    }
    void Seconds(double s) {
        // The small margin stops rounding errors in the summed frame times from costing one more
        // frame. Game time must be advancing, or the loop does not end.
        const double end = engine.Time().Time() + s - 1e-9;
        while (engine.Time().Time() < end) engine.Step();
    }
    Engine engine;
    Scene* scene = nullptr;
    Node* node = nullptr;
    Worker* worker = nullptr;
};

}  // namespace

TEST_F(SchedulingTest, RoutineRunsFirstSegmentAtOnceThenWaitsInOrder) {
    engine.StartRoutine(*worker, worker->Waits());
    EXPECT_EQ(worker->log, "start;");
    // Stops short of the 0.5 s wait; the loop below then finds the frame that ends it, whatever
    // the frame length.
    Seconds(0.45);
    EXPECT_EQ(worker->log, "start;");
    while (worker->log == "start;") engine.Step();
    EXPECT_EQ(worker->log, "start;half;");
    engine.Step();
    EXPECT_EQ(worker->log, "start;half;next;");
    engine.Step();
    EXPECT_EQ(worker->log, "start;half;next;");
    worker->ready = true;
    engine.Step();
    // One step finishes the WaitUntil and also runs Inner up to its first wait.
    EXPECT_EQ(worker->log, "start;half;next;ready;inner;");
    Seconds(0.2);
    EXPECT_EQ(worker->log, "start;half;next;ready;inner;inner-end;end;");
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(SchedulingTest, RoutinesStopWithDeactivationAndDestruction) {
    engine.StartRoutine(*worker, worker->Forever());
    engine.Step();
    engine.Step();
    const int loops = worker->loops;
    node->SetActive(false);
    // Deactivation drops the routine at once, without a step.
    EXPECT_EQ(engine.RoutineCount(), 0u);
    node->SetActive(true);
    engine.Step();
    EXPECT_EQ(worker->loops, loops);  // a stopped routine does not come back

    engine.StartRoutine(*worker, worker->Forever());
    engine.Destroy(*node);
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(SchedulingTest, RoutineExceptionIsLoggedAndStopsOnlyThatRoutine) {
    LogCapture logs;
    Log::SetEcho(false);
    engine.StartRoutine(*worker, worker->Throws());
    engine.StartRoutine(*worker, worker->Forever());
    engine.Step();
    engine.Step();
    Log::SetEcho(true);
    EXPECT_TRUE(logs.Contains("A routine stopped with an exception: boom"));
    EXPECT_EQ(engine.RoutineCount(), 1u);
}

TEST_F(SchedulingTest, NamedDelayedCallsRunInOrderCancelAndDieWithTheOwner) {
    EXPECT_TRUE(engine.Invoke(*worker, "Pong", 0.2f));
    EXPECT_TRUE(engine.Invoke(*worker, "Ping", 0.1f));
    EXPECT_TRUE(engine.Invoke(*worker, "Ping", 0.3f));
    // Removes the pending Pong; the two Ping calls of the same owner stay, due at 0.1 s and 0.3 s.
    engine.CancelInvoke(*worker, "Pong");
    Seconds(0.5);
    EXPECT_EQ(worker->log, "ping;ping;");

    LogCapture logs;
    Log::SetEcho(false);
    EXPECT_FALSE(engine.Invoke(*worker, "Create7", 0.1f));  // unknown: a logged no-op
    Log::SetEcho(true);
    EXPECT_TRUE(logs.Contains("Delayed call 'Create7' is not a method of SchedulingWorker"));

    worker->log.clear();
    // The fourth argument repeats the call: 0.1, 0.2 and 0.3 s fall within 0.35 s, hence three
    // pings. The repeat is still pending when the node is destroyed.
    engine.Invoke(*worker, "Ping", 0.1f, 0.1f);
    Seconds(0.35);
    EXPECT_EQ(worker->log, "ping;ping;ping;");
    Ref<Worker> ref(worker);
    engine.Destroy(*node);
    Seconds(0.5);
    EXPECT_FALSE(ref.Get());
}

TEST_F(SchedulingTest, DeferredCallsAreGuardedOwnedTaggedAndKilled) {
    std::string log;
    DeferredScheduler& d = engine.Deferred();
    // Of the six calls, two leave a mark. They run by due time, so a at 0.1 s precedes b at 0.2 s;
    // the throwing call is logged and does not hold up the rest, the owned one goes with its node,
    // and the last two are cancelled by tag and by handle.
    d.Schedule(0.2f, [&] { log += "b;"; });
    d.Schedule(0.1f, [&] { log += "a;"; });
    d.Schedule(0.1f, [&] { throw std::runtime_error("bad"); });
    d.Schedule(0.15f, [&] { log += "owned;"; }, DeferredScheduler::Options{"", node->GetHandle(), false});
    d.Schedule(0.3f, [&] { log += "tagged;"; }, "t");
    auto killed = d.Schedule(0.3f, [&] { log += "killed;"; });
    d.Kill(killed);
    d.KillTag("t");
    LogCapture logs;
    Log::SetEcho(false);
    engine.DestroyImmediate(*node);
    Seconds(0.5);
    Log::SetEcho(true);
    EXPECT_EQ(log, "a;b;");
    EXPECT_TRUE(logs.Contains("A deferred call failed: bad"));

    d.Schedule(0.1f, [&] { log += "late;"; });
    d.KillAll();
    Seconds(0.2);
    EXPECT_EQ(log, "a;b;");
}

TEST_F(SchedulingTest, RealTimeDeferredCallsIgnoreTimeScale) {
    std::string log;
    engine.Time().SetTimeScale(0);
    engine.Deferred().Schedule(0.1f, [&] { log += "game;"; });
    engine.Deferred().Schedule(0.1f, [&] { log += "real;"; }, DeferredScheduler::Options{"", {}, true});
    // Counts steps because Seconds waits for game time, which stands still at scale 0.
    for (int i = 0; i < 20; ++i) engine.Step();
    EXPECT_EQ(log, "real;");
}

TEST_F(SchedulingTest, EventBusListenersMayRemoveThemselvesDuringABroadcast) {
    EventBus bus;
    std::string log;
    // Declared ahead of the handler that captures it. The connections must stay in scope, because
    // a destroyed Connection unsubscribes, as scoped shows at the end.
    Connection second;
    Connection first = bus.Subscribe<Ping>([&](const Ping& p) {
        log += "first" + std::to_string(p.value) + ";";
        first.Disconnect();
        second.Disconnect();  // removed before its turn: skipped at once
    });
    second = bus.Subscribe<Ping>([&](const Ping&) { log += "second;"; });
    Connection added;
    Connection third = bus.Subscribe<Ping>([&](const Ping&) {
        log += "third;";
        // Subscribed in the middle of the first broadcast, this listener is not called until the
        // second.
        if (!added.Connected()) added = bus.Subscribe<Ping>([&](const Ping&) { log += "added;"; });
    });
    bus.Publish(Ping{1});
    EXPECT_EQ(log, "first1;third;");
    log.clear();
    bus.Publish(Ping{2});
    EXPECT_EQ(log, "third;added;");
    {
        Connection scoped = bus.Subscribe<Ping>([&](const Ping&) { log += "scoped;"; });
    }
    // first and second were disconnected and scoped has left its block, so third and added remain.
    EXPECT_EQ(bus.ListenerCount<Ping>(), 2u);
}
