// One headless frame of a scene of 10,000 nodes, each with one ticking behaviour, and 5,000
// running tweens (frame loop, ticks, tweens, cleanup; no drawing).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

class Drifter : public sea::Component {
public:
    float phase = 0;
    // DeltaTime comes from the current engine, so an engine must exist while this runs. The wrap
    // takes off 1 once per tick: a phase of 0.99 plus 0.02 becomes 0.01.
    void OnTick() override {
        phase += sea::Engine::Get().Time().DeltaTime();
        if (phase > 1) phase -= 1;
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    sea::Engine engine;
    // TweenManager is a process-wide singleton, so it is hooked into the engine's frame here for
    // Step to move the tweens. The lambda refers to the local engine and is valid just as long as
    // it.
    engine.AddSystem(sea::FramePhase::Tweens, "tweens", [&engine] {
        sea::TweenManager::Instance().Update(engine.Time().DeltaTime(), engine.Time().UnscaledDeltaTime());
    });
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Bench", 0));
    sea::Node* root = scene->CreateRoot("Root");
    std::vector<sea::Node*> nodes;
    for (int i = 0; i < 10000; ++i) {
        sea::Node* n = root->CreateChild("N" + std::to_string(i));
        n->AddComponent<Drifter>();
        nodes.push_back(n);
    }
    for (int i = 0; i < 5000; ++i) {
        sea::Ref<sea::Node> ref(nodes[size_t(i)]);
        // Legs of 1000 s with endless yoyo loops keep the tweens running through the whole
        // measurement. The end points differ by index: node 250 heads for (50, 5, 0).
        sea::Tweens::To(
            nodes[size_t(i)]->GetHandle(), [ref] { return ref->LocalPosition(); },
            [ref](sea::Vec3 p) { ref->SetLocalPosition(p); }, sea::Vec3{float(i % 100), 5, 0}, 1000.0f)
            .SetLoops(-1, sea::LoopType::Yoyo);
    }
    // One untimed step keeps first-frame work out of the figures.
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetLabel("10000 ticking nodes, " + std::to_string(sea::TweenManager::Instance().Count()) + " tweens");
    sea::TweenManager::Instance().KillAll();
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
