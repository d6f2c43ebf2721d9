#pragma once
// Pixel-by-pixel comparison of two pictures, for golden-image tests and capture checks.
#include "platform/render/Image.h"

namespace sea {

/// The outcome of comparing two pictures.
struct ImageDifference {
    bool sameSize = true;
    /// Share of pixels (0..1) where some channel differs by more than the tolerance; 1 when sizes differ.
    float fraction = 0;
    /// Largest channel difference over all pixels (0..255); 255 when sizes differ.
    int maxDifference = 0;
    /// Number of pixels over the tolerance.
    int pixelsOver = 0;
    /// True when no pixel is over the tolerance and the sizes agree.
    bool Matches() const { return sameSize && pixelsOver == 0; }
};

/// Compares a and b channel by channel (r, g, b and a), counting pixels whose largest channel
/// difference exceeds tolerance. Two empty pictures match.
ImageDifference ImageCompare(const Image& a, const Image& b, int tolerance);

}  // namespace sea
