#pragma once
// Geometry helpers for renderer tests: axis-aligned quads as two triangles.
#include <vector>

#include "platform/render/Renderer.h"

namespace sea::test {

/// Appends a quad covering rect with texture coordinates uv.
inline void AppendQuad(std::vector<Vertex>& v, std::vector<int>& idx, Rect rect, Color color,
                       Rect uv = {0, 0, 1, 1}) {
    const int base = int(v.size());
    v.push_back({{rect.x, rect.y}, color, {uv.x, uv.y}});
    v.push_back({{rect.x + rect.w, rect.y}, color, {uv.x + uv.w, uv.y}});
    v.push_back({{rect.x + rect.w, rect.y + rect.h}, color, {uv.x + uv.w, uv.y + uv.h}});
    v.push_back({{rect.x, rect.y + rect.h}, color, {uv.x, uv.y + uv.h}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
}

/// Draws one quad in a single call.
inline void DrawQuad(Renderer& r, const Texture* tex, Rect rect, Color color = Color::White()) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    AppendQuad(v, idx, rect, color);
    r.DrawTriangles(tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

}  // namespace sea::test
