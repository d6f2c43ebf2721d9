/*
 * Goes over two pictures of equal size once, keeping the largest channel difference and counting
 * the pixels over the tolerance, then turns that count into a share of the picture.
 */
#include "platform/render/ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace sea {

ImageDifference ImageCompare(const Image& a, const Image& b, int tolerance) {
    ImageDifference d;
    if (a.Size() != b.Size()) {
        d.sameSize = false;
        d.fraction = 1;
        d.maxDifference = 255;
        d.pixelsOver = std::max(a.Width() * a.Height(), b.Width() * b.Height());
        return d;
    }
    if (a.Empty()) return d;
    for (int y = 0; y < a.Height(); ++y) {
        const Rgba8* pa = a.Row(y);
        const Rgba8* pb = b.Row(y);
        for (int x = 0; x < a.Width(); ++x) {
            int m = std::max({std::abs(pa[x].r - pb[x].r), std::abs(pa[x].g - pb[x].g),
                              std::abs(pa[x].b - pb[x].b), std::abs(pa[x].a - pb[x].a)});
            d.maxDifference = std::max(d.maxDifference, m);
            // Strictly greater: with a tolerance of 2, channel differences of 2, 1, 0 and 2 give m
            // = 2, which does not count.
            if (m > tolerance) ++d.pixelsOver;
        }
    }
    d.fraction = float(d.pixelsOver) / float(a.Width() * a.Height());
    return d;
}

}  // namespace sea
