/*
 * Keeps one texture per renderer for a shared picture. Changed() widens each copy's pending
 * rectangle, and TextureFor() uploads and clears it, or makes a copy from the current pixels.
 */
#include "platform/ui/SpriteSource.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace sea {

SpriteSource::SpriteSource(Image pixels, std::string path)
    : pixels_(std::move(pixels)), path_(std::move(path)) {}

void SpriteSource::Changed(IntRect rect) {
    const IntRect r = IntRect::Intersect(rect, pixels_.Bounds());
    if (r.Empty()) return;
    edited_ = true;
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

}  // namespace sea
