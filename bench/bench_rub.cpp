// One rub stroke over a 1024 x 1024 rub-to-reveal picture: 20 pointer moves across it, each a
// brush of the default radius (30 pixels) with the reached count kept up to date. The second
// benchmark also sends each move's changed rectangle to a texture of a software renderer, as a
// drawn frame would.
#include <benchmark/benchmark.h>

#include <memory>

#include "effects/RubSurface.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/SpriteSource.h"

namespace {

constexpr int kSize = 1024;
constexpr int kMoves = 20;

// A round picture: opaque inside a circle, transparent around it.
sea::Image Disc() {
    sea::Image img(kSize, kSize, {0, 0, 0, 0});
    const float r = kSize * 0.48f, c = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) < r * r) img.SetPixel(x, y, {226, 184, 120, 255});
    return img;
}

// Move k of a stroke from the lower left to the upper right, a bit more than a brush apart.
void Move(seaside::RubSurface& s, int k, int stroke) {
    const int x = 150 + k * 36, y = 180 + k * 30 + (stroke % 8) * 40;
    benchmark::DoNotOptimize(s.Stroke(x, y, 30));
}

void BM_RubStroke(benchmark::State& state) {
    const sea::Image picture = Disc();
    auto surface = std::make_unique<seaside::RubSurface>(picture, true);
    int stroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++stroke % 8 == 0) surface = std::make_unique<seaside::RubSurface>(picture, true);  // fresh pixels
        state.ResumeTiming();
        for (int k = 0; k < kMoves; ++k) Move(*surface, k, stroke);
        benchmark::DoNotOptimize(surface->Coverage());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMoves);
    state.SetLabel("time is per stroke of 20 moves; items are moves");
}

void BM_RubStrokeWithUpload(benchmark::State& state) {
    auto renderer = sea::OffscreenRenderer::Create(64, 64);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const sea::Image picture = Disc();
    auto surface = std::make_unique<seaside::RubSurface>(picture, true);
    surface->Shown()->TextureFor(*renderer);
    int stroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++stroke % 8 == 0) {
            surface = std::make_unique<seaside::RubSurface>(picture, true);
            surface->Shown()->TextureFor(*renderer);
        }
        state.ResumeTiming();
        for (int k = 0; k < kMoves; ++k) {
            Move(*surface, k, stroke);
            benchmark::DoNotOptimize(surface->Shown()->TextureFor(*renderer));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMoves);
    state.SetLabel("time is per stroke of 20 moves; items are moves");
}

}  // namespace

BENCHMARK(BM_RubStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RubStrokeWithUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
