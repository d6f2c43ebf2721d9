/*
 * Packs glyph coverage into square pages, left to right in rows, and mirrors each page into one
 * texture per renderer that draws it. Add writes only the coverage and marks the changed rectangle
 * on existing copies; TextureFor later uploads that rectangle or builds a missing copy. One clock
 * stamps pages on creation, packing, Touch and texture requests, and NewPage drops the page with
 * the lowest stamp when the cap would be exceeded.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sea {

namespace {
constexpr int kPad = 1;  // transparent space between glyphs so filtering does not bleed

// Never freed: fonts may be released while statics are torn down at exit.
std::vector<const GlyphAtlas*>& LiveAtlases() {
    static auto* atlases = new std::vector<const GlyphAtlas*>();
    return *atlases;
}
}  // namespace

// Coverage takes one byte per pixel and each live texture four: a 512-pixel page drawn by one
// renderer counts 262144 * 5 = 1310720 bytes.
size_t GlyphAtlas::Page::Bytes() const {
    size_t textures = 0;
    for (const Copy& c : copies)
        if (!c.texture->Orphaned()) ++textures;
    return coverage.size() * (1 + 4 * textures);
}

GlyphAtlas::GlyphAtlas(size_t capBytes, int pageSize)
    : cap_(capBytes), pageSide_(std::max(16, pageSize)) {
    LiveAtlases().push_back(this);
}

GlyphAtlas::~GlyphAtlas() { std::erase(LiveAtlases(), this); }

size_t GlyphAtlas::Bytes() const {
    size_t total = 0;
    for (const auto& p : pages_) total += p->Bytes();
    return total;
}

size_t GlyphAtlas::TotalBytes() {
    size_t total = 0;
    for (const GlyphAtlas* a : LiveAtlases()) total += a->Bytes();
    return total;
}

const GlyphAtlas::Page* GlyphAtlas::Find(uint32_t id) const {
    for (const auto& p : pages_)
        if (p->id == id) return p.get();
    return nullptr;
}

GlyphAtlas::Page* GlyphAtlas::Find(uint32_t id) {
    return const_cast<Page*>(static_cast<const GlyphAtlas*>(this)->Find(id));
}

void GlyphAtlas::Touch(uint32_t page) {
    if (Page* p = Find(page)) p->lastUse = ++clock_;
}

int GlyphAtlas::PageSide(uint32_t page) const {
    const Page* p = Find(page);
    return p ? p->side : 0;
}

// Tries the glyph at the pen, then at the start of the next row, without moving the pen. The wrap
// must match the one in Add, which writes without a further bounds check. With side 512 and penX
// 500, a 20-wide glyph would need 521 and wraps.
bool GlyphAtlas::Fits(const Page& p, int w, int h) const {
    int x = p.penX, y = p.penY;
    if (x + w + kPad > p.side) {
        x = kPad;
        y += p.rowHeight + kPad;
    }
    return x + w + kPad <= p.side && y + h + kPad <= p.side;
}

GlyphAtlas::Page& GlyphAtlas::NewPage(int side) {
    // A page costs its coverage and, drawn by one renderer, a texture four times that.
    const size_t cost = size_t(side) * size_t(side) * 5;
    while (pages_.size() >= 2 && Bytes() + cost > cap_) DropLeastRecent();
    auto page = std::make_unique<Page>();
    page->id = nextId_++;
    page->side = side;
    page->coverage.assign(size_t(side) * size_t(side), 0);
    page->lastUse = ++clock_;
    pages_.push_back(std::move(page));
    return *pages_.back();
}

void GlyphAtlas::DropLeastRecent() {
    auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                   [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
    if (oldest == pages_.end()) return;
    // The id is copied because the erase destroys the page; onDrop runs afterwards, so the
    // callback already finds the page gone.
    const uint32_t id = (*oldest)->id;
    pages_.erase(oldest);  // textures still queued in a batch stay alive until it is sent
    if (dropped_++ == 0)
        Log::Info("Glyph atlas: " + std::to_string(cap_ >> 20) +
                  " MiB of glyphs reached; the least recently used pages make room from now on");
    if (onDrop) onDrop(id);
}

std::optional<GlyphAtlas::Place> GlyphAtlas::Add(const Image& glyph) {
    if (glyph.Empty()) return Place{};
    const int w = glyph.Width(), h = glyph.Height();
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    // Only the newest page is filled; gaps on earlier ones stay unused. A page of another size was
    // made for a single large glyph, so the next ordinary glyph starts a fresh page.
    if (!page || page->side != pageSide_ || !Fits(*page, w, h)) {
        // Leaves padding on both sides: a 600x40 glyph gets a 602-pixel page when ordinary pages
        // are 512.
        const int needed = std::max(w, h) + 2 * kPad;
        if (needed > 4096) {
            Log::Error("Glyph atlas: a " + std::to_string(w) + "x" + std::to_string(h) +
                       " glyph is too large to keep; not drawn");
            return std::nullopt;
        }
        // Ordinary glyphs share pages; one larger than a page gets a page of its own.
        page = &NewPage(needed > pageSide_ ? needed : pageSide_);
    }
    Page& p = *page;
    if (p.penX + w + kPad > p.side) {
        p.penX = kPad;
        p.penY += p.rowHeight + kPad;
        p.rowHeight = 0;
    }
    const IntRect r{p.penX, p.penY, w, h};
    for (int y = 0; y < h; ++y) {
        const Rgba8* src = glyph.Row(y);
        uint8_t* dst = p.coverage.data() + size_t(r.y + y) * size_t(p.side) + size_t(r.x);
        for (int x = 0; x < w; ++x) dst[x] = src[x].a;
    }
    p.penX += w + kPad;
    p.rowHeight = std::max(p.rowHeight, h);
    p.lastUse = ++clock_;
    // Nothing is uploaded here; glyphs added between two draws gather into one rectangle per copy,
    // which TextureFor sends.
    for (Copy& c : p.copies) c.dirty = IntRect::Union(c.dirty, r);
    return Place{p.id, r};
}

Image GlyphAtlas::Expand(const Page& page, IntRect rect) const {
    Image out(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y) {
        const uint8_t* src = page.coverage.data() + size_t(rect.y + y) * size_t(page.side) + size_t(rect.x);
        Rgba8* dst = out.Row(y);
        for (int x = 0; x < rect.w; ++x) dst[x] = {255, 255, 255, src[x]};
    }
    return out;
}

std::shared_ptr<Texture> GlyphAtlas::TextureFor(uint32_t id, Renderer& renderer) {
    Page* page = Find(id);
    if (!page) return nullptr;
    page->lastUse = ++clock_;
    std::erase_if(page->copies, [](const Copy& c) { return c.texture->Orphaned(); });
    for (Copy& c : page->copies) {
        if (!renderer.Owns(*c.texture)) continue;
        if (!c.dirty.Empty()) c.texture->UpdatePart(Expand(*page, c.dirty), c.dirty.x, c.dirty.y);
        c.dirty = {};
        return c.texture;
    }
    TextureOptions options;
    options.streaming = true;
    // The whole page is sent, so the new copy starts with nothing dirty.
    page->copies.push_back({renderer.CreateTexture(Expand(*page, {0, 0, page->side, page->side}), options), {}});
    return page->copies.back().texture;
}

}  // namespace sea
