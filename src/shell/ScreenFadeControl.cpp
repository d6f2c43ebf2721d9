/*
 * Draws one single-coloured quad across the output. The colour is read from the shared material on
 * each draw, so changing the material changes the fade without touching this component.
 */
#include "shell/ScreenFadeControl.h"

#include <limits>

#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"

namespace seaside {

void ScreenFadeControl::Register(sea::TypeRegistry& r) {
    r.Add<ScreenFadeControl, sea::Renderable>("ScreenFadeControl")
        .Field("fadeMaterial", &ScreenFadeControl::fadeMaterial);
}

// Drawn after every other scene renderer.
ScreenFadeControl::ScreenFadeControl() {
    sortingOrder = std::numeric_limits<int>::max();
}

void ScreenFadeControl::Render(sea::RenderContext& ctx) {
    if (!fadeMaterial || !ctx.renderer) return;
    sea::Color c = fadeMaterial->color;
    // A material alpha of 0.5 under a context alpha of 0.5 draws at 0.25.
    c.a *= ctx.alpha;
    if (c.a <= 0) return;
    const sea::IntSize size = ctx.renderer->OutputSize();
    const float w = float(size.w), h = float(size.h);
    const sea::Vertex v[4] = {
        {{0, 0}, c, {0, 0}}, {{w, 0}, c, {1, 0}}, {{w, h}, c, {1, 1}}, {{0, h}, c, {0, 1}}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer->DrawTriangles(nullptr, v, 4, idx, 6);
}

}  // namespace seaside
