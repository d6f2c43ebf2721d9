#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/ui/Renderable.h"

namespace sea {

void RenderContext::DrawQuad(const Texture* tex, const Vec3 corners[4], Rect uv, Color tint) const {
    if (!renderer) return;
    tint.a *= alpha;
    if (tint.a <= 0) return;
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {ToScreen(corners[i]), tint, uvs[i]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(tex, v, 4, idx, 6);
}

void RenderContext::DrawTriangles(const Texture* tex, const std::vector<Vec3>& pos, const std::vector<Vec2>& uv,
                                  const std::vector<Color>& colors, const std::vector<int>& indices) const {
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
