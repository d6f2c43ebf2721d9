#include "platform/ui/SpriteSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/ImageResample.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace sea {

SpriteSource::SpriteSource(Image pixels, std::string path)
    : pixels_(std::move(pixels)), path_(std::move(path)) {}

void SpriteSource::Changed(IntRect rect) {
    const IntRect r = IntRect::Intersect(rect, pixels_.Bounds());
    if (r.Empty()) return;
    edited_ = true;
    screenCopies_.clear();
    sightings_.clear();
    for (auto& c : copies_) c.dirty = IntRect::Union(c.dirty, r);
}

Texture* SpriteSource::TextureFor(Renderer& renderer) {
    if (pixels_.Empty()) return nullptr;
    // Dropping null copies first lets the loop dereference each texture, and makes a failed
    // creation be tried again on the next call.
    std::erase_if(copies_, [](const Copy& c) { return !c.texture || c.texture->Orphaned(); });
    for (auto& c : copies_) {
        if (!renderer.Owns(*c.texture)) continue;
        if (!c.dirty.Empty()) {
            c.texture->Update(pixels_, c.dirty);
            c.dirty = {};
        }
        return c.texture.get();
    }
    TextureOptions options;
    // Textures made before the first edit keep the options they were created with.
    options.streaming = edited_;
    copies_.push_back({renderer.CreateTexture(pixels_, options), {}});
    return copies_.back().texture.get();
}

int SpriteSource::TextureCount() {
    std::erase_if(copies_, [](const Copy& c) { return !c.texture || c.texture->Orphaned(); });
    return int(copies_.size());
}

namespace {
constexpr uint64_t kKeepFrames = 120;  // two seconds at 60 frames a second
constexpr size_t kMaxCopiesPerRenderer = 6;
constexpr size_t kMaxSightings = 16;
// How far a copy may be from a turning picture's angle (quarter degrees) and size (a share of
// it) and still stand in for it.
constexpr int kTurnSlack = 8;
constexpr int kSizeSlackShare = 32;

bool Near(int have, int want) { return std::abs(have - want) <= std::max(1, want / kSizeSlackShare); }

int QuarterDegreesApart(int a, int b) {
    const int d = std::abs(a - b) % 1440;
    return std::min(d, 1440 - d);
}
}  // namespace

bool SpriteSource::HasTextureOn(Renderer& renderer) {
    return std::any_of(copies_.begin(), copies_.end(),
                       [&renderer](const Copy& c) { return c.texture && renderer.Owns(*c.texture); });
}

const Texture* SpriteSource::ScreenCopy(Renderer& renderer, const ScreenCopyKey& key) {
    if (edited_ || pixels_.Empty() || key.region.Empty() || key.w <= 0 || key.h <= 0) return nullptr;
    const uint64_t frame = renderer.FrameNumber();
    std::erase_if(screenCopies_, [&](const ScreenCopyEntry& c) {
        return c.texture->Orphaned() || (renderer.Owns(*c.texture) && c.lastFrame + kKeepFrames < frame);
    });
    for (ScreenCopyEntry& c : screenCopies_)
        if (c.key == key && renderer.Owns(*c.texture)) {
            c.lastFrame = frame;
            return c.texture.get();
        }
    size_t mine = 0;
    for (const ScreenCopyEntry& c : screenCopies_) mine += renderer.Owns(*c.texture) ? 1 : 0;
    bool make = mine == 0 && !HasTextureOn(renderer);  // never drawn here: no texture of its own is needed
    auto seen = std::find_if(sightings_.begin(), sightings_.end(), [&](const Sighting& s) {
        return s.renderer == renderer.Identity() && s.key == key;
    });
    if (seen != sightings_.end()) {
        make = make || seen->frame + 1 == frame;
        seen->frame = frame;
    } else {
        if (sightings_.size() >= kMaxSightings) sightings_.erase(sightings_.begin());
        sightings_.push_back({renderer.Identity(), key, frame});
    }
    if (!make && key.quarterDegrees % 720 != 0) {
        // Turned pictures are otherwise rasterised pixel by pixel every frame: while one turns or
        // changes size, the copy nearest to it stands in, or a new one is made.
        for (ScreenCopyEntry& c : screenCopies_)
            if (renderer.Owns(*c.texture) && c.key.region == key.region && c.key.mirrored == key.mirrored &&
                QuarterDegreesApart(c.key.quarterDegrees, key.quarterDegrees) <= kTurnSlack &&
                Near(c.key.w, key.w) && Near(c.key.h, key.h)) {
                c.lastFrame = frame;
                return c.texture.get();
            }
        make = true;
    }
    if (!make) return nullptr;
    std::erase_if(sightings_, [&](const Sighting& s) { return s.renderer == renderer.Identity() && s.key == key; });
    // Room for it: the copy drawn longest ago on this renderer goes first, unless it is still in
    // use (then the picture is drawn itself rather than copied over and over).
    if (mine >= kMaxCopiesPerRenderer) {
        auto oldest = screenCopies_.end();
        for (auto it = screenCopies_.begin(); it != screenCopies_.end(); ++it)
            if (renderer.Owns(*it->texture) && (oldest == screenCopies_.end() || it->lastFrame < oldest->lastFrame))
                oldest = it;
        if (oldest->lastFrame + 1 >= frame) return nullptr;
        screenCopies_.erase(oldest);
    }
    screenCopies_.push_back({key, renderer.CreateTexture(MakeScreenCopy(key)), frame});
    return screenCopies_.back().texture.get();
}

Image SpriteSource::MakeScreenCopy(const ScreenCopyKey& key) const {
    const int quarter = ((key.quarterDegrees % 1440) + 1440) % 1440;
    if (quarter == 0 && !key.mirrored) return ResampleRegion(pixels_, key.region, key.w, key.h);
    // Where the region's x and y axes run on screen (y down); quarter turns exactly.
    Vec2 x{1, 0};
    if (quarter % 360 == 0) {
        const Vec2 turns[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        x = turns[quarter / 360];
    } else {
        const float a = float(quarter) * (kDeg2Rad / 4.0f);
        x = {std::cos(a), std::sin(a)};
    }
    const Vec2 y = key.mirrored ? Vec2{x.y, -x.x} : Vec2{-x.y, x.x};
    const float w = float(key.w), h = float(key.h);
    int bw, bh;
    if (quarter % 360 == 0) {
        bw = quarter % 720 == 0 ? key.w : key.h;
        bh = quarter % 720 == 0 ? key.h : key.w;
    } else {
        // The turned rectangle's bounds, and a pixel of room on each side for its soft edges.
        bw = int(std::ceil(std::fabs(w * x.x) + std::fabs(h * y.x))) + 2;
        bh = int(std::ceil(std::fabs(w * x.y) + std::fabs(h * y.y))) + 2;
    }
    // The region at no more than its size on screen first (averaged), then turned (bilinear).
    const int iw = std::min(key.region.w, key.w), ih = std::min(key.region.h, key.h);
    const Image region = (iw == key.region.w && ih == key.region.h) ? pixels_.Crop(key.region)
                                                                     : ResampleRegion(pixels_, key.region, iw, ih);
    // Output pixel centre -> offset p from the centre -> (p.x along x / w + 0.5) of the region.
    SampleMap map;
    map.dx = {x.x * float(iw) / w, y.x * float(ih) / h};
    map.dy = {x.y * float(iw) / w, y.y * float(ih) / h};
    const Vec2 p0{0.5f - float(bw) * 0.5f, 0.5f - float(bh) * 0.5f};
    map.origin = {(Vec2::Dot(p0, x) / w + 0.5f) * float(iw), (Vec2::Dot(p0, y) / h + 0.5f) * float(ih)};
    return ResampleMapped(region, bw, bh, map);
}

}  // namespace sea
