// Frame cost of the offscreen software renderer at 1280x720: 500 textured 64x64 quads from a
// few textures and 50 texts of about 20 glyphs, as a busy scene of the game draws them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/TextLayout.h"

using namespace sea;

namespace {

constexpr int kQuads = 500;
constexpr int kTexts = 50;

// The alpha test keeps pixels closer than 30 to the centre at (31.5, 31.5). Colour sums wrap at
// 256: seed 3 at x = 63 gives 180 + 126 = 306, stored as 50, so the four seeds give different
// pictures.
Image Sprite(int seed) {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            uint8_t a = dx * dx + dy * dy < 900 ? 255 : 0;  // a round sprite with transparent corners
            img.SetPixel(x, y, {uint8_t(seed * 60 + x * 2), uint8_t(255 - y * 3), uint8_t(x * y % 256), a});
        }
    return img;
}

// The prepared input for the benchmarks below: four textures, fixed places and angles for the
// quads, and texts already laid out. The vertex and index vectors are scratch space, cleared and
// refilled for each quad so that their memory is reused.
struct Scene {
    std::unique_ptr<OffscreenRenderer> renderer;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Vec2> positions;
    std::vector<float> angles;
    std::vector<TextLayout> texts;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    Scene() {
        Log::SetEcho(false);
        renderer = OffscreenRenderer::Create(1280, 720);
        for (int i = 0; i < 4; ++i) textures.push_back(renderer->CreateTexture(Sprite(i)));
        // The fixed seed gives the same places and angles on each run of the binary with the same
        // library, so timings can be compared.
        std::mt19937 rng(7);
        // The upper bounds are 1280 - 64 and 720 - 64, which keeps an unrotated quad wholly inside
        // the frame.
        std::uniform_real_distribution<float> x(0, 1216), y(0, 656), a(0, 6.28f);
        for (int i = 0; i < kQuads; ++i) {
            positions.push_back({x(rng), y(rng)});
            angles.push_back(a(rng));
        }
        TextStyle style;
        style.font = Font::OpenDefault(24);
        style.align = TextAlign::MiddleCenter;
        const char* lines[] = {"小朋友，一起来堆沙堡吧！", "Tap the bucket to fill it",
                               "海边的贝壳真漂亮 Shells", "Great job! 你真棒！"};
        for (int i = 0; i < kTexts; ++i) texts.push_back(TextLayout::Build(lines[i % 4], {300, 40}, style));
    }

    // mode 0: quads grouped by texture; 1: textures interleaved; 2: interleaved and rotated.
    void DrawQuads(int mode) {
        // Mode 0 makes four passes over the quads and draws just those of texture t in each, so
        // equal textures follow one another. The other modes make one pass, where the texture
        // changes with each quad. Both ways draw all 500 quads.
        for (int t = 0; t < (mode == 0 ? 4 : 1); ++t) {
            for (int i = 0; i < kQuads; ++i) {
                if (mode == 0 && i % 4 != t) continue;
                vertices.clear();
                indices.clear();
                // The stored position is the top left corner; the centre is needed because the
                // corners are turned around it.
                const Vec2 c = positions[size_t(i)] + Vec2{32, 32};
                // A sine of 0 and a cosine of 1 leave the corners unturned, so modes 0 and 1 go
                // through the same arithmetic as mode 2.
                const float s = mode == 2 ? std::sin(angles[size_t(i)]) : 0.0f;
                const float k = mode == 2 ? std::cos(angles[size_t(i)]) : 1.0f;
                const Vec2 corners[4] = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}};
                const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int v = 0; v < 4; ++v) {
                    Vec2 p = corners[v];
                    // A plain 2D rotation about the centre: at a quarter turn (s = 1, k = 0) the
                    // corner (32, -32) moves to (32, 32).
                    vertices.push_back(
                        {c + Vec2{p.x * k - p.y * s, p.x * s + p.y * k}, Color::White(), uvs[v]});
                }
                // Two triangles that share the diagonal from corner 0 to corner 2.
                for (int n : {0, 1, 2, 0, 2, 3}) indices.push_back(n);
                renderer->DrawTriangles(textures[size_t(i % 4)].get(), vertices.data(), 4, indices.data(), 6);
            }
        }
    }

    void DrawTexts() {
        // Four columns 320 apart and rows 56 apart. The last text, number 49, lands in column 1,
        // row 12, at y = 672, so its box of height 40 ends at 712, inside the 720 lines.
        for (int i = 0; i < kTexts; ++i)
            texts[size_t(i)].Draw(*renderer, {float(i % 4) * 320, float(i / 4) * 56}, Color::Hex(0x203040FF));
    }
};

Scene& TheScene() {
    // Built on the first call and then shared, so the benchmarks use one renderer with its
    // textures. Callers fetch it before their timed loop to keep the set-up out of the figures.
    static Scene scene;
    return scene;
}

void BM_Frame(benchmark::State& state) {
    Scene& scene = TheScene();
    // There is no return after the skip: once an error is set the timed loop runs no passes, and
    // the function falls through to its end.
    if (!std::filesystem::exists(Font::kDefaultPath))
        state.SkipWithError("fonts-wqy-microhei is not installed");
    const int mode = int(state.range(0));
    for (auto _ : state) {
        scene.renderer->BeginFrame(Color::Hex(0x87CEEBFF));
        scene.DrawQuads(mode);
        scene.DrawTexts();
        scene.renderer->EndFrame();
    }
    // Read after the loop, so the counters describe the last frame drawn.
    state.counters["batches"] = scene.renderer->Stats().batches;
    state.counters["triangles"] = scene.renderer->Stats().triangles;
}
BENCHMARK(BM_Frame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same quads and modes as BM_Frame without the texts, so the two can be set side by side to
// see what each part costs.
void BM_QuadsOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.renderer->BeginFrame(Color::Black());
        scene.DrawQuads(int(state.range(0)));
        scene.renderer->EndFrame();
    }
}
BENCHMARK(BM_QuadsOnly)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TextsOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.renderer->BeginFrame(Color::Black());
        scene.DrawTexts();
        scene.renderer->EndFrame();
    }
}
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond);

// Laying out 50 texts again each frame, glyphs already in the atlas.
void BM_TextLayout(benchmark::State& state) {
    // Fetched for its set-up alone, which includes turning the log echo off; the reference itself
    // is not used.
    Scene& scene = TheScene();
    TextStyle style;
    style.font = Font::OpenDefault(24);
    // One untimed layout of the same string first, so that the loop does not pay for glyphs being
    // met for the first time.
    TextLayout::Build("小朋友，一起来堆沙堡吧！Tap the bucket", {300, 40}, style);
    for (auto _ : state)
        for (int i = 0; i < kTexts; ++i)
            benchmark::DoNotOptimize(
                TextLayout::Build("小朋友，一起来堆沙堡吧！Tap the bucket", {300, 40}, style));
    (void)scene;
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMillisecond);

// Reading one frame back, as a screenshot does.
void BM_Capture(benchmark::State& state) {
    Scene& scene = TheScene();
    // No frame is drawn here, so the figure is the cost of the read alone, on whatever the
    // renderer last held.
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->Capture());
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
