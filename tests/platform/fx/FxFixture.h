#pragma once
// Shared by the effects tests: a headless engine with one live scene, a renderer that keeps
// what it is given, and a camera mapping of 100 pixels per world unit, y down, centred on (640, 360).
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Renderable.h"

namespace sea::testing {

/// Keeps every vertex and index it is asked to draw, per call.
class RecordingRenderer : public NullRenderer {
  public:
    struct Call {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    void DrawTriangles(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) override {
        NullRenderer::DrawTriangles(tex, v, n, indices, ni);
        Call c;
        c.texture = tex;
        c.vertices.assign(v, v + n);
        if (indices) c.indices.assign(indices, indices + ni);
        calls.push_back(std::move(c));
    }
    std::vector<Call> calls;
};

class FxFixture : public ::testing::Test {
  protected:
    FxFixture() {
        Log::SetEcho(false);
        RegisterFx(TypeRegistry::Instance());
        scene = engine.AddScene(std::make_unique<Scene>("Fx", 0));
    }
    ~FxFixture() override { Log::SetEcho(true); }

    /// Runs whole frames of the fixed 1/60 s step.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    /// Runs frames until at least `seconds` of game time have passed since now.
    void Seconds(double seconds) {
        const double until = engine.Time().Time() + seconds - 1e-6;
        while (engine.Time().Time() < until) engine.Step();
    }
    /// Draws one renderable into the recorder (cleared first) and returns its calls.
    const std::vector<RecordingRenderer::Call>& Draw(Renderable& r, float alpha = 1) {
        recorder.calls.clear();
        RenderContext ctx;
        ctx.renderer = &recorder;
        ctx.worldToScreen.m[0] = 100;
        ctx.worldToScreen.m[5] = -100;
        ctx.worldToScreen.m[12] = 640;
        ctx.worldToScreen.m[13] = 360;
        ctx.alpha = alpha;
        r.Render(ctx);
        return recorder.calls;
    }
    /// The pixel of a world point under the fixture's camera mapping.
    static Vec2 Pixel(Vec2 world) { return {640 + world.x * 100, 360 - world.y * 100}; }

    Engine engine;
    Scene* scene = nullptr;
    RecordingRenderer recorder;
    LogCapture log;
};

}  // namespace sea::testing
