/*
 * Paints between an untouched source picture and an edited working copy while counting the pixels
 * that reached their goal. The constructor sets up the copy and the first count, Stroke() adjusts
 * the count pixel by pixel, and Complete() fills everything and recounts. Strokes and lookups give
 * y from the bottom, so both go through Row() to find the image row.
 */
#include "effects/RubSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/SpriteSource.h"

namespace seaside {

namespace {

uint8_t ToAlpha(float a) { return uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

RubSurface::RubSurface(sea::Image source, bool reveal) : source_(std::move(source)), reveal_(reveal) {
    sea::Image shown = source_;
    for (int row = 0; row < shown.Height(); ++row) {
        sea::Rgba8* px = shown.Row(row);
        const sea::Rgba8* src = source_.Row(row);
        for (int x = 0; x < shown.Width(); ++x) {
            if (src[x].a < kCheckAlpha) continue;
            ++checkPoints_;
            if (reveal_) px[x].a = kHiddenAlpha;
            // Faint pixels can count before any stroke: source alpha 3 when revealing, 3 to 25
            // when wiping.
            reached_ += Reached(px[x], src[x]);
        }
    }
    shown_ = std::make_shared<sea::SpriteSource>(std::move(shown));
}

bool RubSurface::Reached(sea::Rgba8 shown, sea::Rgba8 source) const {
    // Capped by the source's own alpha; otherwise a pixel of alpha 10 could never reach 26 and
    // coverage would stay below 1.
    if (reveal_) return shown.a >= std::min(kShownAlpha, source.a);
    return shown.a < kShownAlpha;
}

int RubSurface::Stroke(int cx, int cy, int range) {
    if (range <= 0 || source_.Empty()) return 0;
    const int soft = int(std::lround(range * 0.2f));
    const int reach = range + soft;
    // Pixels outside the picture are never written: the loops stay inside it.
    const int x0 = std::max(0, cx - reach), x1 = std::min(Width(), cx + reach);
    const int y0 = std::max(0, cy - reach), y1 = std::min(Height(), cy + reach);
    if (x0 >= x1 || y0 >= y1) return 0;
    sea::Image& shown = shown_->MutablePixels();
    // Range 10 gives soft 2 and perStep 0.25, so along the centre row `a` is 0.3 at distance 10
    // and 0.55 at 11. Ranges 1 and 2 round to soft 0, which must not be divided by.
    const float perStep = soft > 0 ? 1.0f / float(2 * soft) : 0.0f;
    int written = 0;
    // Starts as an inverted, empty box, so the first written pixel sets all four edges.
    int minX = x1, maxX = x0 - 1, minRow = Height(), maxRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int k = std::abs(y - cy);
        const int overK = std::max(k - range, 0);
        const int row = Row(y);
        sea::Rgba8* px = shown.Row(row);
        const sea::Rgba8* src = source_.Row(row);
        for (int x = x0; x < x1; ++x) {
            const sea::Rgba8 o = src[x];
            const sea::Rgba8 m = px[x];
            // Pixels already at their goal are skipped and not counted as written.
            if (reveal_ ? m == o : m.a <= kHiddenAlpha) continue;
            const int i = std::abs(x - cx);
            uint8_t alpha;
            if (i < range && k < range) {
                alpha = reveal_ ? o.a : kHiddenAlpha;
            } else {
                // The soft border: from 0.7 (reveal) or 0.3 (wipe) at the square's edge outwards.
                const float a = float(std::max(i - range, 0) + overK) * perStep + 0.3f;
                if (reveal_) {
                    alpha = std::min(ToAlpha(1.0f - a), o.a);  // never more than the picture has
                    if (alpha <= m.a) continue;
                } else {
                    alpha = ToAlpha(a);
                    if (alpha >= m.a) continue;
                }
            }
            const sea::Rgba8 now{o.r, o.g, o.b, alpha};
            // Adds 1 only when the write crosses the threshold: wiping 40 down to 20 adds 1, then
            // 20 down to 3 adds 0.
            if (o.a >= kCheckAlpha) reached_ += int(Reached(now, o)) - int(Reached(m, o));
            px[x] = now;
            ++written;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
        }
    }
    // The box is in image rows, not y, and both ends are inclusive: columns 4 to 6 give width 3.
    if (written > 0) shown_->Changed({minX, minRow, maxX - minX + 1, maxRow - minRow + 1});
    return written;
}

void RubSurface::Complete() {
    sea::Image& shown = shown_->MutablePixels();
    for (int row = 0; row < shown.Height(); ++row) {
        sea::Rgba8* px = shown.Row(row);
        const sea::Rgba8* src = source_.Row(row);
        for (int x = 0; x < shown.Width(); ++x) {
            px[x] = src[x];
            // The minimum keeps a source pixel of alpha 0 at 0 instead of raising it to 3.
            if (!reveal_) px[x].a = std::min(src[x].a, kHiddenAlpha);
        }
    }
    reached_ = CountReached();
    shown_->Changed(shown.Bounds());
}

int RubSurface::CountReached() const {
    const sea::Image& shown = shown_->Pixels();
    int n = 0;
    for (int row = 0; row < shown.Height(); ++row) {
        const sea::Rgba8* px = shown.Row(row);
        const sea::Rgba8* src = source_.Row(row);
        for (int x = 0; x < shown.Width(); ++x)
            if (src[x].a >= kCheckAlpha) n += Reached(px[x], src[x]);
    }
    return n;
}

sea::Rgba8 RubSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
    return shown_->Pixels().GetPixel(x, Row(y));
}

}  // namespace seaside
