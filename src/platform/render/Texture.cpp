/*
 * Pushes rectangles of CPU pixels into an SDL texture and, with keepImage, into a CPU copy beside
 * it. Upload, Update and UpdatePart check or clip their rectangle first, and the latter two write
 * the kept copy before sending; all three end in SendAt, which calls SDL. The texture holds its
 * device weakly, so it can outlive the renderer: sends then succeed without doing anything, while
 * PNG output still works from the kept copy.
 */
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"
#include "platform/render/RenderDevice.h"

namespace sea {

Texture::Texture(Passkey, std::weak_ptr<RenderDevice> device, SDL_Texture* texture, IntSize size,
                 TextureOptions options, Image kept)
    : device_(std::move(device)), texture_(texture), size_(size), options_(options), kept_(std::move(kept)) {}

Texture::~Texture() {
    // When the device is gone, SDL already destroyed this texture with its renderer.
    if (texture_ && !device_.expired()) SDL_DestroyTexture(texture_);
}

bool Texture::Drawable() const {
    return texture_ && !device_.expired();
}

// Compares ownership, not addresses: neither pointer ordering before the other means they share
// one control block. This works without locking device_, and a null device never matches.
bool Texture::BelongsTo(const std::shared_ptr<RenderDevice>& device) const {
    return device && !device_.owner_before(device) && !device.owner_before(device_);
}

bool Texture::Send(const Image& source, IntRect rect) { return SendAt(source, rect, rect.x, rect.y); }

bool Texture::SendAt(const Image& source, IntRect from, int x, int y) {
    opaque_ = false;  // not known any more
    if (!Drawable()) return true;  // nothing to send to; the kept picture is still current
    // Finds the rectangle's first byte at 4 bytes a pixel: with a pitch of 400, a rectangle at (2,
    // 3) starts at 3 * 400 + 2 * 4 = 1208. SDL gets the whole source pitch so that it steps over
    // the rest of each row.
    const uint8_t* first = source.Bytes() + size_t(from.y) * source.Pitch() + size_t(from.x) * 4;
    SDL_Rect r{x, y, from.w, from.h};
    if (SDL_UpdateTexture(texture_, &r, first, source.Pitch()) != 0) {
        Log::Error(std::string("Texture: cannot update: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Texture::Upload(IntRect dirty) {
    if (!options_.keepImage) {
        Log::Error("Texture: Upload needs a texture made with keepImage");
        return false;
    }
    // Clips to the texture: in a 100x50 one, {90, 40, 20, 20} becomes {90, 40, 10, 10}. Nothing
    // left counts as success.
    IntRect r = IntRect::Intersect(dirty, {0, 0, size_.w, size_.h});
    return r.Empty() || Send(kept_, r);
}

bool Texture::Update(const Image& source, IntRect rect) {
    if (source.Size() != size_) {
        Log::Error("Texture: update from a " + std::to_string(source.Width()) + "x" +
                   std::to_string(source.Height()) + " picture into a " + std::to_string(size_.w) + "x" +
                   std::to_string(size_.h) + " texture");
        return false;
    }
    IntRect r = IntRect::Intersect(rect, {0, 0, size_.w, size_.h});
    if (r.Empty()) return true;
    // Passing the kept picture itself as source is allowed; it already holds the pixels, so the
    // blit is skipped.
    if (options_.keepImage && &source != &kept_) kept_.Blit(source, r, r.x, r.y);
    return Send(source, r);
}

bool Texture::UpdatePart(const Image& part, int x, int y) {
    if (part.Empty()) return true;
    // Unlike Update, this refuses instead of clipping. Touching the edge is fine: 10 wide at x =
    // 90 fits a width of 100.
    if (x < 0 || y < 0 || x + part.Width() > size_.w || y + part.Height() > size_.h) {
        Log::Error("Texture: a " + std::to_string(part.Width()) + "x" + std::to_string(part.Height()) +
                   " picture at " + std::to_string(x) + "," + std::to_string(y) + " does not fit a " +
                   std::to_string(size_.w) + "x" + std::to_string(size_.h) + " texture");
        return false;
    }
    if (options_.keepImage) kept_.Blit(part, part.Bounds(), x, y);
    return SendAt(part, part.Bounds(), x, y);
}

std::vector<uint8_t> Texture::EncodePng() const {
    if (!options_.keepImage) {
        Log::Error("Texture: PNG encoding needs a texture made with keepImage");
        return {};
    }
    return kept_.EncodePng();
}

bool Texture::SavePng(const std::string& path) const {
    if (!options_.keepImage) {
        Log::Error("Texture: saving '" + path + "' needs a texture made with keepImage");
        return false;
    }
    return kept_.SavePng(path);
}

}  // namespace sea
