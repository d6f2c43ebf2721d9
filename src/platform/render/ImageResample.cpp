/*
 * Scales pictures and samples them through an affine map, working in premultiplied floats and
 * returning to straight 8-bit pixels only at the end. Scaling is split by axis: Taps works out
 * which source pixels feed each output pixel and how strongly, then a horizontal pass fills a
 * float buffer that a vertical pass reads. Mapped sampling has no such passes and mixes four
 * neighbours per output pixel. Both convert with Load and Store.
 */
#include "platform/render/ImageResample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sea {

namespace {

// A premultiplied pixel in floats.
struct Premul {
    // Colours run 0..255 already scaled by alpha, and a itself stays in 0..255.
    float r = 0, g = 0, b = 0, a = 0;
};

Premul Load(Rgba8 p) {
    const float a = float(p.a) / 255.0f;
    return {float(p.r) * a, float(p.g) * a, float(p.b) * a, float(p.a)};
}

Rgba8 Store(const Premul& p) {
    // Alpha this low becomes transparent black, which also keeps the division below away from
    // zero.
    if (p.a <= 0.5f) return {};
    // Undoes the weighting from Load: red 200 at alpha 51 is held as 40, and k = 5 brings it back
    // to 200.
    const float k = 255.0f / p.a;
    auto byte = [](float v) { return uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return {byte(p.r * k), byte(p.g * k), byte(p.b * k), byte(p.a)};
}

// The weights of source pixels for each output pixel along one axis: the covered share of each
// source pixel when shrinking, linear interpolation between centres when enlarging.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// Both counts must be at least 1. Each output pixel's weights add up to 1 apart from rounding, so
// flat areas keep their value.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const double scale = double(from) / double(to);
    for (int o = 0; o < to; ++o) {
        Tap& t = taps[size_t(o)];
        if (scale >= 1.0) {
            // Output pixel o covers the source span lo..hi. Going from 5 to 2, pixel 0 covers
            // 0..2.5 and gets weights 0.4, 0.4 and 0.2.
            const double lo = o * scale, hi = (o + 1) * scale;
            t.first = int(std::floor(lo));
            // The cap keeps the last index inside the source even if hi rounds to slightly above
            // from.
            const int last = std::min(from - 1, int(std::ceil(hi)) - 1);
            for (int s = t.first; s <= last; ++s)
                t.weights.push_back(float((std::min(hi, s + 1.0) - std::max(lo, double(s))) / scale));
        } else {
            // Lines up pixel centres. Going from 2 to 4, pixel 1 lands at 0.25 and gets weights
            // 0.75 and 0.25; pixel 0 lands at -0.25 and is clamped to the first source pixel.
            const double c = (o + 0.5) * scale - 0.5;
            const int s0 = std::clamp(int(std::floor(c)), 0, from - 1), s1 = std::min(s0 + 1, from - 1);
            const float f = float(std::clamp(c - s0, 0.0, 1.0));
            t.first = s0;
            t.weights = s1 == s0 ? std::vector<float>{1.0f} : std::vector<float>{1.0f - f, f};
        }
    }
    return taps;
}

}  // namespace

Image ResampleRegion(const Image& src, IntRect region, int w, int h, bool flipX, bool flipY) {
    region = IntRect::Intersect(region, src.Bounds());
    w = std::max(1, w);
    h = std::max(1, h);
    // Nothing to sample still yields the requested size, fully transparent.
    if (region.Empty()) return Image(w, h);
    // Rows first, into premultiplied floats, then columns.
    const std::vector<Tap> xs = Taps(region.w, w), ys = Taps(region.h, h);
    std::vector<Premul> rows(size_t(w) * size_t(region.h));
    for (int y = 0; y < region.h; ++y) {
        const Rgba8* line = src.Row(region.y + y) + region.x;
        for (int x = 0; x < w; ++x) {
            const Tap& t = xs[size_t(x)];
            Premul sum;
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const Premul p = Load(line[t.first + int(k)]);
                const float wgt = t.weights[k];
                sum.r += p.r * wgt, sum.g += p.g * wgt, sum.b += p.b * wgt, sum.a += p.a * wgt;
            }
            // Mirroring only changes the column written, so the taps are the same either way;
            // flipY does likewise with the output row below.
            rows[size_t(y) * size_t(w) + size_t(flipX ? w - 1 - x : x)] = sum;
        }
    }
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const Tap& t = ys[size_t(y)];
        Rgba8* line = out.Row(flipY ? h - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            Premul sum;
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const Premul& p = rows[size_t(t.first + int(k)) * size_t(w) + size_t(x)];
                const float wgt = t.weights[k];
                sum.r += p.r * wgt, sum.g += p.g * wgt, sum.b += p.b * wgt, sum.a += p.a * wgt;
            }
            line[x] = Store(sum);
        }
    }
    return out;
}

Image ResampleMapped(const Image& src, int w, int h, const SampleMap& map) {
    Image out(std::max(1, w), std::max(1, h));
    const int sw = src.Width(), sh = src.Height();
    auto at = [&src, sw, sh](int x, int y) {
        return (x < 0 || y < 0 || x >= sw || y >= sh) ? Premul{} : Load(src.Row(y)[x]);
    };
    for (int y = 0; y < out.Height(); ++y) {
        Rgba8* line = out.Row(y);
        // Each row restarts from the origin, so rounding from the repeated dx steps cannot build
        // up from row to row.
        Vec2 p = map.origin + map.dy * float(y);
        for (int x = 0; x < out.Width(); ++x, p = p + map.dx) {
            // Between the four nearest pixel centres.
            const float fx = p.x - 0.5f, fy = p.y - 0.5f;
            // From here outwards no source pixel has any weight. Positions less than one pixel
            // beyond the border centres go on and mix with transparent neighbours, which makes the
            // soft edge: fx = -0.5 halves the alpha.
            if (fx <= -1 || fy <= -1 || fx >= float(sw) || fy >= float(sh)) {
                line[x] = {};
                continue;
            }
            const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
            const float tx = fx - float(x0), ty = fy - float(y0);
            const Premul a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
            auto mix = [tx, ty](float p00, float p10, float p01, float p11) {
                return (p00 * (1 - tx) + p10 * tx) * (1 - ty) + (p01 * (1 - tx) + p11 * tx) * ty;
            };
            line[x] = Store({mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                             mix(a.a, b.a, c.a, d.a)});
        }
    }
    return out;
}

}  // namespace sea
