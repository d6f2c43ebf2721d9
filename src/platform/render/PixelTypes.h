#pragma once
// Integer pixel types shared by pictures, textures and renderers.
#include <cstdint>

namespace sea {

/// One RGBA pixel, 8 bits per channel, straight (not premultiplied) alpha, laid out r, g, b, a in memory.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};
static_assert(sizeof(Rgba8) == 4, "pixels are packed 4-byte RGBA");

/// A size in whole pixels.
struct IntSize {
    int w = 0, h = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

/// A rectangle in whole pixels: min corner and size.
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const IntRect&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    /// The overlap of two rectangles (empty when they do not meet).
    static constexpr IntRect Intersect(IntRect a, IntRect b) {
        int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        int x1 = a.Right() < b.Right() ? a.Right() : b.Right();
        int y1 = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
        return x1 > x0 && y1 > y0 ? IntRect{x0, y0, x1 - x0, y1 - y0} : IntRect{};
    }
    /// The smallest rectangle holding both; an empty side is ignored.
    static constexpr IntRect Union(IntRect a, IntRect b) {
        if (a.Empty()) return b;
        if (b.Empty()) return a;
        int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
        int x1 = a.Right() > b.Right() ? a.Right() : b.Right();
        int y1 = a.Bottom() > b.Bottom() ? a.Bottom() : b.Bottom();
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace sea
