// Costs of the building puzzle with a big saved structure: rebuilding 200 saved pieces from the
// settings store (reading the records and instancing the piece templates), the connection check
// over those 200 touching pieces, and saving them again. The pieces are the shipped Level 3 pieces,
// laid as a wall of 10 columns by 20 rows in which every piece overlaps its neighbours.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/PuzzleItemData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 10, kRows = 20;
const char* const kKeys[] = {"Plank", "ShortPlank", "FlatStone", "PalmLeaf", "BananaLeaf"};

// A headless run with the shipped piece templates and a puzzle whose structure is saved.
struct Site {
    seatest::HeadlessRun run;
    seaside::PuzzleCtrl* ctrl = nullptr;

    Site() {
        const fs::path pieces = fs::path(SEASIDE_BINARY_DIR) / "content/templates/Lv3";
        for (const auto& f : fs::directory_iterator(pieces)) {
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            run.WriteContent("templates/Lv3/" + f.path().filename().string(), text.str());
        }
        run.LoadSceneJson(seatest::CanvasScene(R"(
            {"name": "Puzzle", "rect": {"size": [10, 10]},
             "components": [{"type": "PuzzleCtrl", "factoryArea": "Canvas/Puzzle/Factory", "AutoLoad": false}],
             "children": [
               {"name": "Start", "rect": {"pos": [0, -500], "size": [3000, 60]},
                "components": [{"type": "PuzzleStartArea"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [3000, 60]}]},
               {"name": "Factory", "rect": {"size": [10, 10]}}]})"));
        run.Step(2);
        ctrl = run.Get<seaside::PuzzleCtrl>("Canvas/Puzzle");
        std::string saved;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                seaside::PuzzleItemData d;
                d.key = kKeys[(r + c) % 5];
                d.position = {-1350.0f + 300.0f * float(c), -470.0f + 48.0f * float(r), 0};
                d.angle = {0, 0, float((r * 7 + c * 3) % 20) - 10};
                d.scale = {1, 1, 1};
                saved += d.ToJson() + "|";
            }
        sea::SettingsStore::Instance().SetString(seaside::PuzzleCtrl::kSaveKey, saved);
    }
    size_t Pieces() const { return ctrl->factoryArea->ChildCount(); }
    void Clear() {
        sea::Node* area = ctrl->factoryArea.Get();
        while (area->ChildCount() > 0) run.GetEngine().DestroyImmediate(*area->Child(area->ChildCount() - 1));
    }
};

void BM_PuzzleRestore200(benchmark::State& state) {
    sea::Log::SetEcho(false);
    Site site;
    for (auto _ : state) {
        state.PauseTiming();
        site.Clear();
        state.ResumeTiming();
        site.ctrl->Load();
    }
    state.counters["pieces"] = double(site.Pieces());
}

void BM_PuzzleConnectionCheck200(benchmark::State& state) {
    sea::Log::SetEcho(false);
    Site site;
    site.ctrl->Load();
    site.run.Step(2);  // contacts found
    for (auto _ : state) site.ctrl->CheckAllItem();
    size_t attached = 0;
    for (const auto& child : site.ctrl->factoryArea->Children())
        if (auto* p = child->GetComponent<seaside::PuzzleItem>(); p && p->isFirm) ++attached;
    state.counters["pieces"] = double(site.Pieces());
    state.counters["attached"] = double(attached);
}

void BM_PuzzleSave200(benchmark::State& state) {
    sea::Log::SetEcho(false);
    Site site;
    site.ctrl->Load();
    site.run.Step();
    for (auto _ : state) site.ctrl->Save();
    state.counters["pieces"] = double(site.Pieces());
}

}  // namespace

BENCHMARK(BM_PuzzleRestore200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzleConnectionCheck200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleSave200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
