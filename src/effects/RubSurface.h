#pragma once
// The pixels of a rub-to-reveal picture: the source picture and the working copy shown on screen,
// painted with a soft-edged square brush. In reveal mode the picture starts hidden (every drawn
// pixel at alpha 0.01) and the brush brings the source back; in wipe mode it starts as the source
// and the brush rubs it away to alpha 0.01. A stroke never undoes progress, touches only the brush's
// square and keeps the count of reached pixels up to date, so a stroke costs what it touches, not
// the picture.
//
// Pixel coordinates run from the bottom left (x right, y up), as a rub position is measured; the
// working copy is an ordinary picture with row 0 at the top. Alphas are 8-bit: "0.01" is 3/255,
// "0.1" is the threshold 25.5 between 25 and 26.
#include <memory>

#include "platform/render/Image.h"
#include "platform/render/PixelTypes.h"

namespace sea {
class SpriteSource;
}

namespace seaside {

class RubSurface {
  public:
    /// The alpha of a hidden pixel (0.01).
    static constexpr uint8_t kHiddenAlpha = 3;
    /// Pixels with a source alpha of at least this (above 0.01) are the ones that count.
    static constexpr uint8_t kCheckAlpha = 3;
    /// The 0.1 threshold: at least this is "reached" when revealing, below it when wiping.
    static constexpr uint8_t kShownAlpha = 26;

    /// Builds the working copy from `source`: hidden (reveal) or as the source (wipe).
    RubSurface(sea::Image source, bool reveal);

    /// The picture shown; its pixels are edited in place and their changes marked.
    const std::shared_ptr<sea::SpriteSource>& Shown() const { return shown_; }
    const sea::Image& Source() const { return source_; }
    int Width() const { return source_.Width(); }
    int Height() const { return source_.Height(); }
    bool Reveals() const { return reveal_; }

    /// Paints the brush centred on pixel (cx, cy) (from the bottom left): the hard square of half
    /// side `range`, then a soft border of range x 0.2 pixels. Returns the pixels written.
    int Stroke(int cx, int cy, int range);
    /// Puts the whole picture in its goal state (revealed, or wiped to 0.01).
    void Complete();

    /// Pixels whose source alpha is above 0.01.
    int CheckPointsCount() const { return checkPoints_; }
    /// Of those, the ones that reached the goal (shown when revealing, gone when wiping).
    int ReachedCount() const { return reached_; }
    /// Reached share 0..1 (1 for a picture with nothing to reach).
    float Coverage() const { return checkPoints_ > 0 ? float(reached_) / float(checkPoints_) : 1.0f; }
    /// Counts the reached pixels by scanning the whole picture (for checks; Stroke keeps the
    /// count without it).
    int CountReached() const;

    /// The shown pixel at (x, y) from the bottom left; transparent outside the picture.
    sea::Rgba8 GetPixel(int x, int y) const;

  private:
    bool Reached(sea::Rgba8 shown, sea::Rgba8 source) const;
    int Row(int y) const { return source_.Height() - 1 - y; }

    sea::Image source_;
    std::shared_ptr<sea::SpriteSource> shown_;
    bool reveal_;
    int checkPoints_ = 0;
    int reached_ = 0;
};

}  // namespace seaside
