#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/Sprite.h"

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

void RenderContext::DrawSprite(const Sprite& sprite, const Vec3 corners[4], Rect uv, Color tint) const {
    if (!renderer || tint.a * alpha <= 0) return;
    if (renderer->DrawsInSoftware() && DrawScreenCopy(sprite, corners, uv, tint)) return;
    DrawQuad(sprite.TextureFor(*renderer), corners, uv, tint);
}

bool RenderContext::DrawScreenCopy(const Sprite& sprite, const Vec3 corners[4], Rect uv, Color tint) const {
    SpriteSource& source = *sprite.Source();
    const IntSize size = source.Size();
    // The part of the picture, in whole pixels (a part cut at a fraction, as a fill is, is drawn
    // as it is) and whether it runs backwards.
    const float u0 = uv.x * float(size.w), u1 = (uv.x + uv.w) * float(size.w);
    const float v0 = uv.y * float(size.h), v1 = (uv.y + uv.h) * float(size.h);
    for (float e : {u0, u1, v0, v1})
        if (!(std::fabs(e - std::round(e)) < 1e-3f)) return false;
    const int x0 = int(std::lround(std::min(u0, u1))), x1 = int(std::lround(std::max(u0, u1)));
    const int y0 = int(std::lround(std::min(v0, v1))), y1 = int(std::lround(std::max(v0, v1)));
    const IntRect region{x0, y0, x1 - x0, y1 - y0};
    if (region.Empty()) return false;

    // Corners on screen: bottom left, top left, top right, bottom right.
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToScreen(corners[i]);
    const Vec2 along = p[3] - p[0], down = p[0] - p[1];
    const float w = along.Length(), h = down.Length();
    if (!(w >= 1 && h >= 1) || !std::isfinite(w) || !std::isfinite(h)) return false;
    // Only a rectangle on screen (a turned child of an unevenly scaled parent is sheared).
    if (std::fabs(Vec2::Dot(along, down)) > 1e-3f * w * h || (p[2] - p[1] - along).Length() > 0.05f) return false;
    // Where the region's x and y axes run on screen.
    const Vec2 x = along / w * (u1 < u0 ? -1.0f : 1.0f), y = down / h * (v1 < v0 ? -1.0f : 1.0f);
    float degrees = std::atan2(x.y, x.x) * kRad2Deg;
    if (degrees < 0) degrees += 360;
    const int quarter = int(std::lround(degrees * 4)) % 1440;
    const bool mirrored = Vec2::Cross(x, y) < 0;
    const bool shrunk = w <= 0.9f * float(region.w) || h <= 0.9f * float(region.h);
    // SDL copies an upright picture, and mirrors one or turns it by a half turn, well enough
    // unless it is shrunk; any other angle it rasterises (and a quarter turn it gets wrong).
    if (quarter % 720 == 0 && !shrunk) return false;
    ScreenCopyKey key{region, int(std::lround(w)), int(std::lround(h)), quarter, mirrored};
    // Copies stay about the size of the output.
    const IntSize out = renderer->OutputSize();
    if (double(key.w) * double(key.h) > 2.0 * double(out.w) * double(out.h)) return false;
    const Texture* copy = source.ScreenCopy(*renderer, key);
    if (!copy) return false;

    Color c = tint;
    c.a *= alpha;
    const Vec2 centre = (p[0] + p[2]) * 0.5f;
    const float cw = float(copy->Width()), ch = float(copy->Height());
    const float left = std::round(centre.x - cw * 0.5f), top = std::round(centre.y - ch * 0.5f);
    const Vertex v[4] = {{{left, top}, c, {0, 0}},
                         {{left + cw, top}, c, {1, 0}},
                         {{left + cw, top + ch}, c, {1, 1}},
                         {{left, top + ch}, c, {0, 1}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(copy, v, 4, idx, 6);
    return true;
}

}  // namespace sea
