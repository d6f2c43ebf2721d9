// Memory of the "Map" scene drawn headless at 1280 x 720 for 10 s of game time (its opening
// animations included): the peak resident size of this process, the glyph memory at the end and
// the mean frame. Run alone: the peak is the whole process's.
#include <benchmark/benchmark.h>

#include <string>

#include "ProcessMemory.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/render/Font.h"

namespace {

void BM_MapSceneDrawn10s(benchmark::State& state) {
    sea::Log::SetEcho(false);
    for (auto _ : state) {
        seatest::HeadlessOptions options;
        options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
        options.draw = true;
        seatest::HeadlessRun run(options);
        if (!run.Host().Scenes().ReadBuildList() || !run.LoadScene("Map")) {
            state.SkipWithError("Map does not load");
            return;
        }
        double sum = 0;
        int frames = 0;
        run.SetFrameObserver([&](double micros) {
            sum += micros;
            ++frames;
        });
        run.StepSeconds(10);
        run.SetFrameObserver(nullptr);
        state.counters["frames"] = frames;
        state.counters["mean_us"] = frames ? sum / frames : 0;
        state.counters["glyph_MiB"] = double(sea::Font::GlyphMemory()) / (1024.0 * 1024.0);
        state.counters["rss_MiB"] = seabench::ResidentMiB("VmRSS");
        state.counters["peak_rss_MiB"] = seabench::ResidentMiB("VmHWM");
    }
}

}  // namespace

BENCHMARK(BM_MapSceneDrawn10s)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
