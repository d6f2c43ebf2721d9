// Frame cost of the tween layer: 5,000 running float tweens, each on a live target.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace {

// Adds nothing to Object; it exists to give a tween a live handle to be bound to.
class Target : public sea::Object {};

void BM_Update5000FloatTweens(benchmark::State& state) {
    using namespace sea;
    const int count = int(state.range(0));
    TweenManager& manager = TweenManager::Instance();
    // The manager is shared by the benchmarks of this process, so leftovers are cleared before
    // counting on a known number of tweens.
    manager.KillAll();
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<float> values(size_t(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        targets.push_back(std::make_unique<Target>());
        // The vector has its full size from the start and does not grow, so these raw pointers
        // stay valid.
        float* v = &values[size_t(i)];
        // Durations run from 2 s to just under 7 s (tween 1000 takes 3 s), which spreads the loop
        // turns over many frames. Endless loops keep the number of running tweens constant.
        Tweens::To(targets.back()->GetHandle(), [v] { return *v; }, [v](float n) { *v = n; }, 1.0f, 2.0f + 0.001f * i)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(i % 2 ? Ease::OutQuad : Ease::InOutSine);
    }
    manager.Update(0.0f, 0.0f);  // everything begins
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The setters write through pointers into the local vector, so the tweens must go before it
    // does.
    manager.KillAll();
}
BENCHMARK(BM_Update5000FloatTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndCompleteOneTweenPerFrame(benchmark::State& state) {
    // The churn of a component that restarts a short fade every frame.
    using namespace sea;
    TweenManager& manager = TweenManager::Instance();
    manager.KillAll();
    Target target;
    float alpha = 0;
    TweenRef fade;
    for (auto _ : state) {
        // On the first pass there is no tween behind fade yet. Later passes end the fade of the
        // pass before: at 1/60 s per update a fade of 0.2 s needs about 12 updates, and it gets
        // one.
        fade.Kill(true);
        fade = Tweens::To(target.GetHandle(), [&] { return alpha; }, [&](float n) { alpha = n; }, 1.0f, 0.2f)
                   .OnComplete([&] { alpha = 1.0f; });
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(alpha);
    }
    // The last fade still refers to the local alpha and target.
    manager.KillAll();
}
BENCHMARK(BM_CreateAndCompleteOneTweenPerFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
