/*
 * Draws a sprite, or a plain colour, as geometry in the node's local space, where y runs up while
 * texture coordinates run down. Render chooses the path by type_: simple images and straight fills
 * end as one rectangle in RenderRect, sliced images become a grid of up to nine cells, and radial
 * fills become a triangle fan. Fills are worked out in a unit square with its origin at the bottom
 * left, and each point is then mapped both to the drawn rectangle and to the sprite, so the
 * picture is cut off rather than squeezed.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace sea {

namespace {

// Below this a ray counts as parallel to an edge, a slice cell as empty and a corner as lying on
// the fan's centre.
constexpr float kEps = 1e-6f;

// The texture rectangle (y down) of the part of a sprite between two points given in 0..1
// from its bottom left; the unit square when there is no sprite.
Rect UvBetween(const Sprite* sprite, Vec2 n0, Vec2 n1) {
    // The top left pairs the low x with the high y because of the flip. Without a sprite, (0, 0)
    // to (0.5, 1) gives the rectangle 0, 0, 0.5, 1.
    const Vec2 tl = sprite ? sprite->UvAt({n0.x, n1.y}) : Vec2{n0.x, 1 - n1.y};
    const Vec2 br = sprite ? sprite->UvAt({n1.x, n0.y}) : Vec2{n1.x, 1 - n0.y};
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

Vec2 UvOf(const Sprite* sprite, Vec2 n) {
    return sprite ? sprite->UvAt(n) : Vec2{n.x, 1 - n.y};
}

// Where a ray from c (inside the unit square or on its edge) leaves the square.
Vec2 ExitPoint(Vec2 c, float degrees) {
    const Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    // Takes the nearest of the edges the ray is heading for: from (0.5, 0.5) at 0 degrees only the
    // right edge counts, t is 0.5 and the result is (1, 0.5). Near-zero components are skipped to
    // avoid dividing by them.
    float t = 1e9f;
    if (d.x > kEps) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -kEps) t = std::min(t, -c.x / d.x);
    if (d.y > kEps) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -kEps) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The centre is in the unit square; angles are in degrees, counter-clockwise from the x axis with
// y up.
struct RadialSetup {
    Vec2 center;
    float low, high;  // the angles the full sweep spans, low < high
};

RadialSetup RadialFor(FillMethod method, int origin) {
    // The second modulo brings negative origins into range: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        // Each range faces into the square from its corner: the top left one runs from -90 (down)
        // to 0 (right).
        static const RadialSetup table[4] = {
            {{0, 0}, 0, 90}, {{0, 1}, -90, 0}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
        return table[origin];
    }
    if (method == FillMethod::Radial180) {
        static const RadialSetup table[4] = {
            {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
        return table[origin];
    }
    // The sweep starts on the side named by the origin, so 0 starts at 270, straight down. Adding
    // 360 keeps low below high.
    static const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
    return {{0.5f, 0.5f}, starts[origin], starts[origin] + 360};
}

}  // namespace

void UiImage::Register(TypeRegistry& registry) {
    registry.Add<UiImage, Graphic>("Image")
        .Field("sprite", &UiImage::sprite_)
        .Field("imageType", &UiImage::type_)
        .Field("preserveAspect", &UiImage::preserveAspect_)
        .Field("fillCenter", &UiImage::fillCenter_)
        .Field("fillMethod", &UiImage::fillMethod_)
        .Field("fillAmount", &UiImage::fillAmount_)
        .Field("fillOrigin", &UiImage::fillOrigin_)
        .Field("fillClockwise", &UiImage::fillClockwise_)
        .Method("SetNativeSize", &UiImage::SetNativeSize);
}

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::isfinite(amount) ? Clamp01(amount) : 0.0f;
}

void UiImage::SetNativeSize() {
    Sprite* s = sprite_.Get();
    if (!s || s->IsPlaceholder()) return;
    Node& node = GetNode();
    RectData r = node.GetRect();
    r.anchorMax = r.anchorMin;
    // Converts picture pixels to UI units: 200 pixels at 50 pixels per unit become 400. The
    // anchors are first brought together on one point.
    r.sizeDelta = s->PixelSize() * (100.0f / s->PixelsPerUnit());
    node.SetRect(r);
}

Rect UiImage::DrawnRect() const {
    Rect r = LocalRect();
    const Sprite* s = sprite_.Get();
    if (!preserveAspect_ || !s || type_ == ImageType::Sliced) return r;
    const Vec2 size = s->PixelSize();
    // Guards the two divisions below against empty pictures and rectangles.
    if (size.x <= 0 || size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const Vec2 pivot = GetNode().GetRect().pivot;
    const float spriteAspect = size.x / size.y;
    // The side with room to spare is cut down and the pivot shares out the rest: a square sprite
    // in 200 by 100 is drawn 100 wide, moved right by 50 for a pivot of 0.5 and by nothing for 0.
    if (r.w / r.h > spriteAspect) {
        const float w = r.h * spriteAspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        const float h = r.w / spriteAspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

void UiImage::Render(RenderContext& ctx) {
    Sprite* sprite = sprite_.Get();
    const Color c = DrawColor();
    if (c.a * ctx.alpha <= 0 || !ctx.renderer) return;
    switch (type_) {
        case ImageType::Simple:
            RenderSimple(ctx, sprite, c);
            break;
        case ImageType::Sliced:
            RenderSliced(ctx, sprite, c);
            break;
        case ImageType::Filled:
            RenderFilled(ctx, sprite, c);
            break;
    }
}

// Passes on the sprite itself, so no texture is requested here; the mesh paths call TextureFor
// themselves.
void UiImage::RenderRect(RenderContext& ctx, Sprite* sprite, Rect local, Rect uv, Color c) {
    if (sprite)
        DrawLocalSprite(ctx, *sprite, local, uv, c);
    else
        DrawLocalRect(ctx, nullptr, local, uv, c);
}

void UiImage::RenderSimple(RenderContext& ctx, Sprite* sprite, Color c) {
    RenderRect(ctx, sprite, DrawnRect(), UvBetween(sprite, {0, 0}, {1, 1}), c);
}

void UiImage::RenderSliced(RenderContext& ctx, Sprite* sprite, Color c) {
    // With nothing to slice, the sprite is stretched. type_ is still Sliced at this point, so
    // DrawnRect returns the full rectangle even with preserveAspect.
    if (!sprite || sprite->Border().IsZero() || sprite->IsPlaceholder()) {
        RenderSimple(ctx, sprite, c);
        return;
    }
    const Texture* tex = sprite->TextureFor(*ctx.renderer);
    const Rect r = LocalRect();
    const SpriteBorder& b = sprite->Border();
    const Vec2 px = sprite->PixelSize();
    const float unit = 100.0f / sprite->PixelsPerUnit();
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
    // Borders wider than the rectangle shrink evenly instead of overlapping.
    if (left + right > r.w && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet
        // with no centre between them.
        const float k = std::max(r.w, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.h && bottom + top > 0) {
        const float k = std::max(r.h, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    // Texture cuts use the unshrunk borders in picture pixels, so a shrunk border still shows its
    // whole strip of the picture.
    const float us[4] = {0, b.left / px.x, 1 - b.right / px.x, 1};
    const float vs[4] = {0, b.bottom / px.y, 1 - b.top / px.y, 1};
    std::vector<Vec2> pos, uv;
    std::vector<int> idx;
    pos.reserve(16);
    uv.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            pos.push_back({xs[i], ys[j]});
            uv.push_back(sprite->UvAt({us[i], vs[j]}));
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // A border of zero, or borders that meet, leave cells without area.
            if (xs[i + 1] - xs[i] <= kEps || ys[j + 1] - ys[j] <= kEps) continue;
            // Vertices are stored four to a row from the bottom up, so the one above is 4 further
            // on: the centre cell uses 5, 6, 9 and 10.
            const int bl = j * 4 + i, br = bl + 1, tl = bl + 4, tr = tl + 1;
            idx.insert(idx.end(), {bl, tl, tr, bl, tr, br});
        }
    DrawLocalMesh(ctx, tex, pos, uv, c, idx);
}

void UiImage::RenderFilled(RenderContext& ctx, Sprite* sprite, Color c) {
    // Clamped again because the registered field can set fillAmount_ without going through
    // SetFillAmount.
    const float amount = std::isfinite(fillAmount_) ? Clamp01(fillAmount_) : 0.0f;
    if (amount <= 0) return;
    const Rect r = DrawnRect();
    auto toLocal = [&r](Vec2 n) { return Vec2{r.x + n.x * r.w, r.y + n.y * r.h}; };

    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vec2 n0{0, 0}, n1{1, 1};
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float& lo = axis == 0 ? n0.x : n0.y;
        float& hi = axis == 0 ? n1.x : n1.y;
        // Only 1 selects the far end; other origins fill from the left or bottom. An amount of
        // 0.25 from the right sets lo to 0.75.
        if (fillOrigin_ == 1)
            lo = 1 - amount;
        else
            hi = amount;
        const Vec2 a = toLocal(n0), b = toLocal(n1);
        RenderRect(ctx, sprite, {a.x, a.y, b.x - a.x, b.y - a.y}, UvBetween(sprite, n0, n1), c);
        return;
    }
    const Texture* tex = sprite ? sprite->TextureFor(*ctx.renderer) : nullptr;

    // Radial: the part of the unit square inside a wedge is star-shaped from the wedge's
    // centre, so a fan over its outline (start ray, the corners inside, end ray) covers it.
    const RadialSetup setup = RadialFor(fillMethod_, fillOrigin_);
    const float span = setup.high - setup.low;
    const float sweep = span * amount;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    // A clockwise fill begins at the high angle and counts down; rel and sweep stay positive
    // either way.
    const float start = fillClockwise_ ? setup.high : setup.low;
    std::vector<std::pair<float, Vec2>> outline;  // angle from the start, point
    outline.push_back({0, ExitPoint(setup.center, start)});
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 k : corners) {
        const Vec2 d = k - setup.center;
        // For Radial90 one corner is the centre itself and has no direction.
        if (d.SqrLength() < kEps) continue;
        // Clockwise Radial360 from the bottom at 0.25 has start 630 and sweep 90. The bottom left
        // corner is at -135, so rel is 765 wrapped to 45 and the corner is kept, which gives the
        // bottom left quarter.
        float rel = WrapAngle(dir * (std::atan2(d.y, d.x) * kRad2Deg - start));
        // Corners on the start or end ray are left out, as ExitPoint already supplies those points
        // and repeating them would add empty triangles.
        if (rel > 1e-3f && rel < sweep - 1e-3f) outline.push_back({rel, k});
    }
    outline.push_back({sweep, ExitPoint(setup.center, start + dir * sweep)});
    // The corners were visited in a fixed order, but the fan needs them by angle. The two ray
    // points stay at the ends; with no corners between them the sorted range is empty.
    std::sort(outline.begin() + 1, outline.end() - 1, [](auto& a, auto& b) { return a.first < b.first; });

    std::vector<Vec2> pos{toLocal(setup.center)}, uv{UvOf(sprite, setup.center)};
    std::vector<int> idx;
    for (auto& [angle, p] : outline) {
        pos.push_back(toLocal(p));
        uv.push_back(UvOf(sprite, p));
    }
    // Vertex 0 is the centre, so each neighbouring pair of outline points forms one triangle with
    // it.
    for (int i = 1; i + 1 < int(pos.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    DrawLocalMesh(ctx, tex, pos, uv, c, idx);
}

}  // namespace sea
