#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sea {

namespace {
constexpr int kPad = 1;  // transparent space between glyphs so filtering does not bleed
size_t g_bytes = 0;
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : image_(std::max(8, width), std::max(8, height)), maxHeight_(std::max(maxHeight, image_.Height())) {
    g_bytes += Bytes();
}

GlyphAtlas::~GlyphAtlas() { g_bytes -= Bytes(); }

size_t GlyphAtlas::Bytes() const {
    const size_t picture = size_t(image_.Width()) * size_t(image_.Height()) * 4;
    return picture * (1 + copies_.size());
}

size_t GlyphAtlas::TotalBytes() { return g_bytes; }

std::optional<IntRect> GlyphAtlas::Add(const Image& glyph) {
    const int w = glyph.Width(), h = glyph.Height();
    if (glyph.Empty()) return IntRect{};
    if (w + 2 * kPad > image_.Width()) {
        Log::Error("Glyph atlas: a " + std::to_string(w) + " pixel wide glyph does not fit a " +
                   std::to_string(image_.Width()) + " pixel wide atlas");
        return std::nullopt;
    }
    if (penX_ + w + kPad > image_.Width()) {
        penX_ = kPad;
        penY_ += rowHeight_ + kPad;
        rowHeight_ = 0;
    }
    if (penY_ + h + kPad > image_.Height() && !Grow(penY_ + h + kPad)) return std::nullopt;
    IntRect r{penX_, penY_, w, h};
    image_.Blit(glyph, glyph.Bounds(), r.x, r.y);
    penX_ += w + kPad;
    rowHeight_ = std::max(rowHeight_, h);
    for (Copy& c : copies_) c.dirty = IntRect::Union(c.dirty, r);
    return r;
}

bool GlyphAtlas::Grow(int neededBottom) {
    int height = image_.Height();
    while (height < neededBottom && height < maxHeight_) height = std::min(maxHeight_, height * 2);
    if (height < neededBottom) {
        Log::Error("Glyph atlas: full at " + std::to_string(image_.Width()) + "x" +
                   std::to_string(image_.Height()) + "; glyph not drawn");
        return false;
    }
    Image bigger(image_.Width(), height);
    bigger.Blit(image_, image_.Bounds(), 0, 0);
    g_bytes -= Bytes();
    image_ = std::move(bigger);
    ++growths_;
    copies_.clear();  // textures cannot grow; each renderer gets a new one
    g_bytes += Bytes();
    return true;
}

std::shared_ptr<Texture> GlyphAtlas::TextureFor(Renderer& renderer) {
    g_bytes -= Bytes();
    std::erase_if(copies_, [](const Copy& c) { return c.texture->Orphaned(); });
    g_bytes += Bytes();
    for (Copy& c : copies_) {
        if (!renderer.Owns(*c.texture)) continue;
        if (!c.dirty.Empty()) c.texture->Update(image_, c.dirty);
        c.dirty = {};
        return c.texture;
    }
    TextureOptions options;
    options.streaming = true;
    g_bytes -= Bytes();
    copies_.push_back({renderer.CreateTexture(image_, options), {}});
    g_bytes += Bytes();
    return copies_.back().texture;
}

}  // namespace sea
