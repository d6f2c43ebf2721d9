/*
 * Lets systems, component hooks and a deferred call append their names to g_order, then compares
 * the string after one Engine::Step. The expected text is the order contract, so moving a step of
 * the frame means changing it here.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace sea;

namespace {
std::string g_order;

class Recorder : public Component {
public:
    void OnFirstFrame() override { g_order += "first;"; }
    void OnTick() override { g_order += "tick;"; }
    void OnLateTick() override { g_order += "late;"; }
};
}  // namespace

TEST(FrameOrder, StepsRunInTheDocumentedOrder) {
    Engine engine;
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Draw, "draw;"},         {FramePhase::Input, "input;"},
        {FramePhase::Tweens, "tweens;"},     {FramePhase::PointerDispatch, "pointer;"},
        {FramePhase::Answers, "answers;"},   {FramePhase::Triggers, "triggers;"},
        {FramePhase::Scheduled, "sched;"},   {FramePhase::Cleanup, "cleanup;"},
    };
    // The phases are listed out of order, so the result has to come from FramePhase and not from
    // registration. The lambda keeps its own copy of t, which dies with the iteration.
    for (auto& [phase, text] : phases) {
        std::string t = text;
        engine.AddSystem(phase, t, [t] { g_order += t; });
    }
    Scene* s = engine.AddScene(std::make_unique<Scene>("S", 0));
    auto* c = s->CreateRoot("N")->AddComponent<Recorder>();
    engine.Deferred().Schedule(0, [] { g_order += "deferred;"; });
    g_order.clear();
    engine.Step();
    EXPECT_EQ(g_order, "input;pointer;answers;first;triggers;tick;deferred;sched;tweens;late;cleanup;draw;");
    g_order.clear();
    engine.Destroy(c->GetNode());
    engine.Step();  // destroyed during the frame: no ticks, removed in cleanup
    EXPECT_EQ(g_order, "input;pointer;answers;triggers;sched;tweens;cleanup;draw;");
}
