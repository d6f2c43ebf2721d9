#pragma once
// The rasterised glyphs of one font, every size together, packed in rows on square pages (a pixel
// of space around each glyph). A page keeps one byte of coverage per pixel; each renderer that
// draws from it gets its own white texture with the coverage in alpha, refreshed by sending only
// the rectangle that changed. Glyphs never move on their page.
//
// The memory of the pages (coverage and textures) is capped: when a glyph needs a new page and
// the cap is reached, the least recently used page is dropped with its glyphs (onDrop names it),
// so texts that animate through many sizes never grow it. Page ids are never reused: a layout
// holding the id of a dropped page knows it must be laid out again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace sea {

class GlyphAtlas {
  public:
    /// Side of an ordinary page in pixels; a glyph too large for one gets a page of its own.
    static constexpr int kPageSize = 512;
    /// The default cap of one font's pages, coverage and textures together.
    static constexpr size_t kDefaultCap = size_t(16) << 20;

    /// An atlas whose pages together may hold capBytes (at least two pages are always allowed).
    explicit GlyphAtlas(size_t capBytes = kDefaultCap, int pageSize = kPageSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Where a glyph went.
    struct Place {
        uint32_t page = 0;
        IntRect rect;
    };
    /// Packs a glyph picture (its alpha is the coverage); may first drop the least recently used
    /// page. Nullopt (logged) when it cannot be placed at all.
    std::optional<Place> Add(const Image& glyph);
    /// True while the page exists (it has not been dropped).
    bool HasPage(uint32_t page) const { return Find(page) != nullptr; }
    /// Marks a page as used now, for the least-recently-used order.
    void Touch(uint32_t page);
    /// Side of a page in pixels (0 for a dropped one).
    int PageSide(uint32_t page) const;
    /// The texture of a page for a renderer, made or brought up to date; null for a dropped page.
    std::shared_ptr<Texture> TextureFor(uint32_t page, Renderer& renderer);

    /// Called with a page's id when it is dropped (before its glyphs are used again).
    std::function<void(uint32_t page)> onDrop;

    /// Pages alive.
    int PageCount() const { return int(pages_.size()); }
    /// Pages dropped so far to stay under the cap.
    int DroppedPages() const { return dropped_; }
    /// Bytes held now: coverage and the textures of renderers still alive.
    size_t Bytes() const;
    /// The cap on Bytes().
    size_t CapBytes() const { return cap_; }
    /// Changes the cap; pages over it are dropped when the next page is needed.
    void SetCapBytes(size_t bytes) { cap_ = bytes; }
    /// Bytes held by every atlas alive.
    static size_t TotalBytes();

  private:
    struct Copy {
        std::shared_ptr<Texture> texture;
        IntRect dirty;  // changed since last sent
    };
    struct Page {
        uint32_t id = 0;
        int side = 0;
        std::vector<uint8_t> coverage;
        int penX = 1, penY = 1, rowHeight = 0;
        uint64_t lastUse = 0;
        std::vector<Copy> copies;
        size_t Bytes() const;
    };
    const Page* Find(uint32_t id) const;
    Page* Find(uint32_t id);
    bool Fits(const Page& page, int w, int h) const;
    Page& NewPage(int side);
    void DropLeastRecent();
    Image Expand(const Page& page, IntRect rect) const;

    size_t cap_;
    int pageSide_;
    std::vector<std::unique_ptr<Page>> pages_;
    uint32_t nextId_ = 1;
    uint64_t clock_ = 0;
    int dropped_ = 0;
};

}  // namespace sea
