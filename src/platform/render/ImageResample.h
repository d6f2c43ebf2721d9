#pragma once
// Resampling of pictures for copies drawn pixel for pixel: a region scaled to a size (the
// average of the covered pixels when shrinking, linear between pixels when enlarging) and a
// picture turned, mirrored or both into the bounds it takes on screen (bilinear, with soft
// edges). Alpha is straight in and out; colours are weighted by it, so transparent pixels never
// darken an edge.
#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace sea {

/// A region of src scaled to w x h (both at least 1); flipX / flipY mirror it on the way.
Image ResampleRegion(const Image& src, IntRect region, int w, int h, bool flipX = false, bool flipY = false);

/// Where each pixel of a turned picture comes from: a pixel centre (x + 0.5, y + 0.5) of the
/// output maps to origin + x * dx + y * dy in src's pixels (its own pixel centres at + 0.5).
struct SampleMap {
    Vec2 origin, dx, dy;
};

/// A w x h picture sampled from src through the map, bilinear; outside src is transparent.
Image ResampleMapped(const Image& src, int w, int h, const SampleMap& map);

}  // namespace sea
