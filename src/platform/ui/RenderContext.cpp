#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/ui/Renderable.h"

namespace sea {

namespace {
constexpr float kSnap = 1e-3f;  // pixels
}  // namespace

void RenderContext::DrawQuad(const Texture* tex, const Vec3 corners[4], Rect uv, Color tint) const {
    if (!renderer) return;
    tint.a *= alpha;
    if (tint.a <= 0) return;
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {ToScreen(corners[i]), tint, uvs[i]};
    // The software renderer copies an upright quad as a rectangle (much faster than rasterising
    // it) only when its edges are exactly upright and its first corner is the top left one on
    // screen. Rounding in the world matrices leaves edges a hair off, so snap them, then start
    // the (cyclic) corner order at the top left.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            if (std::fabs(v[i].pos.x - v[j].pos.x) < kSnap) v[j].pos.x = v[i].pos.x;
            if (std::fabs(v[i].pos.y - v[j].pos.y) < kSnap) v[j].pos.y = v[i].pos.y;
        }
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (v[i].pos.x < v[first].pos.x || (v[i].pos.x == v[first].pos.x && v[i].pos.y < v[first].pos.y))
            first = i;
    if (first != 0) {
        const Vertex copy[4] = {v[0], v[1], v[2], v[3]};
        for (int i = 0; i < 4; ++i) v[i] = copy[(first + i) % 4];
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(tex, v, 4, idx, 6);
}

void RenderContext::DrawTriangles(const Texture* tex, const std::vector<Vec3>& pos,
                                  const std::vector<Vec2>& uv, const std::vector<Color>& colors,
                                  const std::vector<int>& indices) const {
    if (!renderer || pos.empty()) return;
    std::vector<Vertex> v(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        Color c = i < colors.size() ? colors[i] : Color::White();
        c.a *= alpha;
        v[i] = {ToScreen(pos[i]), c, i < uv.size() ? uv[i] : Vec2{}};
    }
    renderer->DrawTriangles(tex, v.data(), int(v.size()), indices.empty() ? nullptr : indices.data(),
                            int(indices.size()));
}

}  // namespace sea
