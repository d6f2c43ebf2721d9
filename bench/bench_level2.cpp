// Frame costs of "Level2" while the bot plays the fishing part headless: the mean and the worst
// frame, for the game's logic alone and for logic plus offscreen drawing at 1280 x 720 and at
// 1920 x 1080. Each run starts on a fresh data folder, so its first frame also commits the
// first launch's settings to disk; the worst frame after it is reported on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "helpers/Level2Bot.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"

namespace {

void FishingPart(benchmark::State& state, bool draw, int width, int height) {
    sea::Log::SetEcho(false);
    for (auto _ : state) {
        seatest::HeadlessOptions options;
        options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
        options.draw = draw;
        options.width = width;
        options.height = height;
        seatest::HeadlessRun run(options);
        if (!run.Host().Scenes().ReadBuildList() || !run.LoadScene("Level2")) {
            state.SkipWithError("Level2 does not load");
            return;
        }
        std::vector<double> costs;
        costs.reserve(20000);
        run.SetFrameObserver([&](double micros) { costs.push_back(micros); });
        seatest::Level2Bot bot(run);
        if (!bot.Fish()) {
            state.SkipWithError(bot.Failure().c_str());
            return;
        }
        run.SetFrameObserver(nullptr);
        double sum = 0;
        for (double c : costs) sum += c;
        state.counters["frames"] = double(costs.size());
        state.counters["mean_us"] = costs.empty() ? 0 : sum / double(costs.size());
        state.counters["worst_us"] = costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end());
        state.counters["worst_after_first_us"] =
            costs.size() < 2 ? 0 : *std::max_element(costs.begin() + 1, costs.end());
        std::sort(costs.begin(), costs.end());
        state.counters["p99_us"] = costs.empty() ? 0 : costs[costs.size() * 99 / 100];
        state.counters["throws"] = bot.Throws();
    }
}

void BM_Level2FishingLogic(benchmark::State& state) { FishingPart(state, false, 1280, 720); }
void BM_Level2FishingDrawn(benchmark::State& state) {
    FishingPart(state, true, int(state.range(0)), int(state.range(1)));
}

}  // namespace

BENCHMARK(BM_Level2FishingLogic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level2FishingDrawn)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
