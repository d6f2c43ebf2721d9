/*
 * Brings a sprite's settings into range once, at construction, and maps points of its region to
 * texture coordinates.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace sea {

// A null source becomes an empty picture, so the other methods can use source_ without a check.
Sprite::Sprite(std::shared_ptr<SpriteSource> source, SpriteSettings settings, bool placeholder)
    : source_(source ? std::move(source) : std::make_shared<SpriteSource>(sea::Image{})),
      settings_(settings),
      placeholder_(placeholder) {
    const IntRect whole = source_->Pixels().Bounds();
    settings_.region = settings_.region.Empty() ? whole : IntRect::Intersect(settings_.region, whole);
    // Written as a negated test so that NaN fails too; the second test catches infinity.
    if (!(settings_.pixelsPerUnit > 0) || !std::isfinite(settings_.pixelsPerUnit))
        settings_.pixelsPerUnit = 100;
    auto& b = settings_.border;
    const float w = float(settings_.region.w), h = float(settings_.region.h);
    // Left and bottom go first and the opposite edge gets what remains: in a region 10 wide, left
    // 8 and right 5 become 8 and 2.
    b.left = std::clamp(b.left, 0.0f, w);
    b.right = std::clamp(b.right, 0.0f, w - b.left);
    b.bottom = std::clamp(b.bottom, 0.0f, h);
    b.top = std::clamp(b.top, 0.0f, h - b.bottom);
}

std::shared_ptr<Sprite> Sprite::FromImage(sea::Image image, SpriteSettings settings) {
    return std::make_shared<Sprite>(std::make_shared<SpriteSource>(std::move(image)), settings);
}

Vec2 Sprite::UvAt(Vec2 n) const {
    const IntSize size = source_->Size();
    if (size.w <= 0 || size.h <= 0) return {};
    const IntRect& r = settings_.region;
    // With a region at x 32, 64 wide, in a picture 128 wide, n.x 0.5 gives (32 + 32) / 128 = 0.5.
    return {(float(r.x) + n.x * float(r.w)) / float(size.w),
            (float(r.y) + (1 - n.y) * float(r.h)) / float(size.h)};
}

}  // namespace sea
