/*
 * Turns the shared DrawList into calls on a renderer, once per frame. The constructor registers a
 * Draw-phase system that asks the target callback for a renderer and hands it to DrawFrame, which
 * wraps DrawScene in BeginFrame and EndFrame. DrawScene updates the canvas layouts before
 * collecting items, then walks them in list order, changing clip and matrix only when they differ
 * from the last drawn item's.
 */
#include "platform/ui/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Renderable.h"

namespace sea {

namespace {
SceneRenderer* g_current = nullptr;
}  // namespace

SceneRenderer::SceneRenderer(Engine& engine, std::function<Renderer*()> target)
    : engine_(engine), target_(std::move(target)) {
    if (!g_current) g_current = this;
    systemId_ = engine_.AddSystem(FramePhase::Draw, "scene-draw", [this] {
        Renderer* r = target_ ? target_() : nullptr;
        if (r) stats_ = DrawFrame(*r);
    });
}

SceneRenderer::~SceneRenderer() {
    // The registered lambda captured this, so leaving it in the engine would run it on a destroyed
    // object.
    engine_.RemoveSystem(systemId_);
    if (g_current == this) g_current = nullptr;
}

SceneRenderer* SceneRenderer::Current() {
    return g_current;
}

SceneDrawStats SceneRenderer::DrawFrame(Renderer& renderer) {
    if (dynamic_cast<NullRenderer*>(&renderer)) return {};
    Camera* cam = Camera::Main();
    renderer.BeginFrame(cam ? cam->BackgroundColor() : Color::Black());
    const SceneDrawStats stats = DrawScene(renderer, Camera::MainView());
    renderer.EndFrame();
    return stats;
}

SceneDrawStats SceneRenderer::DrawScene(Renderer& renderer, const ViewMapping& view) {
    Canvas::UpdateAllLayouts();
    DrawList& list = DrawList::Shared();
    list.Collect(view);

    const IntSize out = renderer.OutputSize();
    // Output pixels per view pixel: a 1920 wide view on a 960 wide output gives 0.5. An empty view
    // axis falls back to 1 instead of dividing by zero.
    const Vec2 k{view.screen.x > 0 ? float(out.w) / view.screen.x : 1,
                 view.screen.y > 0 ? float(out.h) / view.screen.y : 1};
    Mat4 toOutput;
    toOutput.at(0, 0) = k.x;
    toOutput.at(1, 1) = k.y;
    RenderContext ctx;
    ctx.renderer = &renderer;
    int current = 0;
    ctx.worldToScreen = toOutput * list.Views()[0].WorldToScreenMatrix();

    SceneDrawStats stats;
    int clip = -1;
    renderer.SetClip(std::nullopt);
    for (const DrawItem& item : list.Items()) {
        // Skipped before the clip and view checks, so the tracked state still matches what was
        // last set.
        if (item.alpha <= 0) continue;
        if (item.clip != clip) {
            clip = item.clip;
            if (clip < 0) {
                renderer.SetClip(std::nullopt);
            } else {
                const Rect& c = list.Clips()[size_t(clip)];
                renderer.SetClip(Rect{c.x * k.x, c.y * k.y, c.w * k.x, c.h * k.y});
            }
            ctx.clip = renderer.Clip();
        }
        if (item.view != current) {
            current = item.view;
            ctx.worldToScreen = toOutput * list.Views()[size_t(current)].WorldToScreenMatrix();
        }
        ctx.alpha = item.alpha;
        item.renderable->Render(ctx);
        ++stats.items;
    }
    renderer.SetClip(std::nullopt);
    return stats;
}

}  // namespace sea
