// Costs of the UI layer: a UI scene of 500 images and 50 texts drawn offscreen at 1280x720
// through the software renderer (the whole frame, and the draw-order walk alone), the hit
// test for a pointer over 2,000 raycast targets, and the glyph memory of texts whose scale
// animates over 1,000 sizes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "ProcessMemory.h"
#include "platform/render/Font.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRaycaster.h"

using namespace sea;

namespace {

// A disc of radius 30 in a 64 x 64 picture: the corner pixel has a squared distance of 1984.5,
// over the limit of 900, and is transparent. The seed shifts the red channel so that the pictures
// differ.
Image RoundPicture(int seed) {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            const uint8_t a = dx * dx + dy * dy < 900 ? 255 : 0;
            img.SetPixel(x, y, {uint8_t(seed * 60 + x * 2), uint8_t(255 - y * 3), uint8_t(x * y % 256), a});
        }
    return img;
}

// One headless host for the whole run; each benchmark puts its own scene in.
std::unique_ptr<EngineHost>& HostSlot() {
    // Returned by reference so that Host can fill the slot and main can empty it.
    static std::unique_ptr<EngineHost> host;
    return host;
}

EngineHost& Host() {
    std::unique_ptr<EngineHost>& host = HostSlot();
    // The first benchmark that asks builds the host; later ones get the same one.
    if (!host)
        host = [] {
            Log::SetEcho(false);
            std::string folder =
                (std::filesystem::temp_directory_path() / "seaside-bench-ui-XXXXXX").string();
            // mkdtemp replaces the trailing X characters in the string's own buffer, so folder
            // then holds the real name. If no folder can be made, the temporary folder itself is
            // used.
            if (!mkdtemp(folder.data())) folder = std::filesystem::temp_directory_path().string();
            HostOptions o;
            // One new folder serves as content root and data folder, since the scenes here are
            // built in code.
            o.contentRoot = folder;
            o.dataDir = folder;
            o.echoLog = false;
            return std::make_unique<EngineHost>(o);
        }();
    return *host;
}

// Starts each benchmark from one scene with a camera and an empty canvas. Earlier scenes are
// unloaded first, so their nodes do not add to the draw and hit counts.
Node* FreshCanvasScene() {
    Engine& e = Host().GetEngine();
    e.UnloadAllScenes();
    auto scene = std::make_unique<Scene>("Bench", 0);
    Node* cam = scene->CreateRoot("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    Node* canvas = scene->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    // Ownership of the scene moves to the engine, so the local pointer is empty from here on.
    e.AddScene(std::move(scene));
    return e.FindNode("Canvas");
}

Node* AddBox(Node& parent, Vec2 pos, Vec2 size) {
    Node* n = parent.CreateChild("Box");
    // The rect is made before a position and a size are set on the node.
    n->EnsureRect();
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    return n;
}

void BuildDrawScene(bool rotated) {
    Node* canvas = FreshCanvasScene();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(Sprite::FromImage(RoundPicture(i)));
    // A fixed seed, so the plain and the rotated scene start from the same random sequence.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-900, 900), y(-480, 480), s(64, 128), a(0, 360);
    // A few panels with groups, as the game's views have them.
    Node* panels[5];
    for (int p = 0; p < 5; ++p) {
        panels[p] = AddBox(*canvas, {0, 0}, {1920, 1080});
        // The last panel is partly transparent, so a fifth of the images are drawn under a group
        // alpha of 0.6.
        panels[p]->AddComponent<CanvasGroup>()->SetAlpha(p == 4 ? 0.6f : 1.0f);
    }
    for (int i = 0; i < 500; ++i) {
        // Images are dealt out to the panels in turn, 100 to each. With four sprites the
        // neighbours in a panel differ: panel 0 gets images 0, 5, 10 and 15, which have sprites 0,
        // 1, 2 and 3.
        Node* n = AddBox(*panels[i % 5], {x(rng), y(rng)}, {s(rng), s(rng)});
        // Drawn for each image, turned or not, so that both variants use up the same random
        // numbers and differ in rotation alone.
        const float angle = a(rng);
        // Turns 167 of the 500 images, numbers 0, 3, 6 and on up to 498.
        if (rotated && i % 3 == 0) n->SetLocalEuler({0, 0, angle});
        n->AddComponent<UiImage>()->SetSprite(sprites[size_t(i % 4)]);
    }
    const char* lines[] = {"小朋友，一起来堆沙堡吧！", "Tap the bucket to fill it", "海边的贝壳真漂亮 Shells",
                           "Great job! 你真棒！"};
    for (int i = 0; i < 50; ++i) {
        // The texts hang directly on the canvas, after the five panels, so no group alpha applies
        // to them.
        Node* n = AddBox(*canvas, {x(rng), y(rng)}, {450, 60});
        Text* t = n->AddComponent<Text>();
        t->SetText(lines[i % 4]);
        t->SetFontSize(36);
        t->SetAlignment(TextAlign::MiddleCenter);
    }
}

// Argument 1: a third of the images turned (the software renderer's slow path).
void BM_DrawUiScene(benchmark::State& state) {
    BuildDrawScene(state.range(0) != 0);
    auto renderer = OffscreenRenderer::Create(1280, 720);
    SceneRenderer::DrawFrame(*renderer);  // textures and glyphs made once
    int items = 0;
    // Keeps the item count of the last frame for the counter below.
    for (auto _ : state) items = SceneRenderer::DrawFrame(*renderer).items;
    state.counters["items"] = items;
    state.counters["batches"] = renderer->Stats().batches;
}
BENCHMARK(BM_DrawUiScene)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument 1: the tree is unchanged between collects, so the kept walk is reused.
void BM_DrawListWalk(benchmark::State& state) {
    BuildDrawScene(false);
    DrawList list;
    const ViewMapping view = Camera::MainView();
    const bool reuse = state.range(0) != 0;
    for (auto _ : state) {
        if (!reuse) list.Clear();
        list.Collect(view);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = double(list.Items().size());
}
BENCHMARK(BM_DrawListWalk)->ArgName("reuse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HitTest2000Targets(benchmark::State& state) {
    Node* canvas = FreshCanvasScene();
    // 2,000 targets in 40 rows of 50 under 20 grouped panels; the pointer is over the middle.
    for (int p = 0; p < 20; ++p) {
        Node* panel = AddBox(*canvas, {0, 0}, {1920, 1080});
        panel->AddComponent<CanvasGroup>();
        for (int i = 0; i < 100; ++i) {
            // Numbers the boxes across panels: panel 3, box 70 is k = 370, so row 7, column 20.
            const int k = p * 100 + i, row = k / 50, col = k % 50;
            // Cells are 38.4 x 27, so 50 columns and 40 rows fill 1920 x 1080; row 7, column 20
            // has its centre at (-172.8, -337.5). The boxes measure 60 x 40, larger than a cell,
            // so neighbours overlap and one point can lie in several.
            Node* n = AddBox(*panel, {-960 + 19.2f + col * 38.4f, -540 + 13.5f + row * 27}, {60, 40});
            // The alpha is 0, as the boxes are there to be hit and this benchmark draws nothing.
            n->AddComponent<UiImage>()->SetColor({1, 1, 1, 0});
        }
    }
    size_t hits = 0;
    for (auto _ : state) hits = UiRaycaster::RaycastAll({640, 360}).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_HitTest2000Targets)->Unit(benchmark::kMicrosecond);

// Three labels scale from 0.2 to 2 in 1,000 steps (12 to 120 pixels tall), drawn each step, as
// the map's level labels do when they pop in. Glyph memory must stop growing at its cap.
void BM_TextScaleAnimation(benchmark::State& state) {
    Node* canvas = FreshCanvasScene();
    std::vector<Node*> labels;
    const char* lines[] = {"选一个地方去玩吧", "Pick a place to play!", "第 1 关 海边沙堡"};
    for (int i = 0; i < 3; ++i) {
        Node* n = AddBox(*canvas, {0, float(200 - 200 * i)}, {1600, 200});
        Text* t = n->AddComponent<Text>();
        t->SetText(lines[i]);
        t->SetFontSize(60);
        t->SetAlignment(TextAlign::MiddleCenter);
        labels.push_back(n);
    }
    auto renderer = OffscreenRenderer::Create(1280, 720);
    constexpr int kSteps = 1000;
    const double rssBefore = seabench::ResidentMiB();
    double afterTenth = 0, peak = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < kSteps; ++k) {
            const float scale = 0.2f + 1.8f * float(k) / float(kSteps - 1);
            for (Node* n : labels) n->SetLocalScale({scale, scale, 1});
            SceneRenderer::DrawFrame(*renderer);
            const double glyphs = double(Font::GlyphMemory()) / (1024.0 * 1024.0);
            peak = std::max(peak, glyphs);
            if (k == kSteps / 10 - 1) afterTenth = glyphs;
        }
        frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["glyph_MiB_after_100_sizes"] = afterTenth;
    state.counters["glyph_MiB_peak"] = peak;
    state.counters["glyph_MiB_end"] = double(Font::GlyphMemory()) / (1024.0 * 1024.0);
    state.counters["rss_growth_MiB"] = seabench::ResidentMiB() - rssBefore;
    state.counters["frame_us"] = frameSeconds * 1e6 / kSteps;
}
BENCHMARK(BM_TextScaleAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the host can be destroyed by hand after the last
// benchmark. Left to static destruction, it would outlive statics that were first made after its
// slot.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    HostSlot().reset();  // the engine goes before the statics it uses
    return 0;
}
