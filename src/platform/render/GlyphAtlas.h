#pragma once
// One picture holding many rasterised glyphs of one font size, packed in rows. It grows (taller)
// when full; glyphs never move, so positions handed out stay valid. Each renderer that draws
// from it gets its own texture, refreshed by sending only the rectangle that changed.
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace sea {

class GlyphAtlas {
  public:
    /// An atlas of width x height pixels that may grow to width x maxHeight.
    explicit GlyphAtlas(int width = 1024, int height = 256, int maxHeight = 4096);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Packs a glyph picture (with a pixel of space around it); its place in the atlas, or nullopt
    /// when it cannot fit even at the largest size.
    std::optional<IntRect> Add(const Image& glyph);
    /// The atlas picture (white glyphs, coverage in alpha).
    const Image& Pixels() const { return image_; }
    IntSize Size() const { return image_.Size(); }
    /// How many times the atlas grew.
    int Growths() const { return growths_; }
    /// The texture of this atlas for a renderer, made or brought up to date. Take it after the
    /// layouts of the frame were built, and before reading Size() for texture coordinates.
    std::shared_ptr<Texture> TextureFor(Renderer& renderer);
    /// Bytes held by every atlas alive: pictures and the textures made from them.
    static size_t TotalBytes();

  private:
    bool Grow(int neededBottom);
    size_t Bytes() const;

    struct Copy {
        std::shared_ptr<Texture> texture;
        IntRect dirty;  // changed since last sent
    };
    Image image_;
    int maxHeight_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    int growths_ = 0;
    std::vector<Copy> copies_;
};

}  // namespace sea
