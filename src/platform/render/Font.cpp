/*
 * Measures and rasterises the characters of one font file through SDL_ttf, opening the file once
 * per pixel size and caching the results. Measurements and glyphs go through At, which finds or
 * opens the size and yields null once the font is invalid. GetGlyph renders a missing glyph, crops
 * it to its ink and packs it into the atlas shared by all sizes. When the atlas drops a page it
 * calls back into the font, which forgets the glyphs kept there.
 */
#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/SdlHandles.h"

namespace sea {

struct Font::Sized {
    TTF_Font* ttf = nullptr;
    FontMetrics metrics;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<uint64_t, int> kerning;                  // by (a << 32 | b)
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;  // nullopt: did not fit the atlas
    ~Sized() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

std::shared_ptr<Font> Font::Open(const std::string& path, int pointSize) {
    return std::shared_ptr<Font>(new Font(path, pointSize));
}

std::shared_ptr<Font> Font::Shared(const std::string& path) {
    // Weak references let a font close with its last user; the next request for that path finds
    // the slot expired and opens the file again.
    static std::map<std::string, std::weak_ptr<Font>> shared;
    std::weak_ptr<Font>& slot = shared[path];
    std::shared_ptr<Font> font = slot.lock();
    if (!font) {
        font = Open(path, 24);
        slot = font;
    }
    return font;
}

size_t Font::GlyphMemory() { return GlyphAtlas::TotalBytes(); }

int Font::QuantisedSize(int size) {
    size = std::clamp(size, 1, kMaxSize);
    if (size <= 16) return size;
    int step = 2;
    // The step doubles with each octave above 32: 20 stays 20 in steps of 2, 33 becomes 36 in
    // steps of 4, and 100 becomes 104 in steps of 8.
    for (int top = 32; size > top; top *= 2) step *= 2;
    return std::min(kMaxSize, (size + step - 1) / step * step);
}

Font::Font(std::string path, int pointSize)
    : path_(std::move(path)), pointSize_(std::clamp(pointSize, 1, kMaxSize)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Set before the first At call, which refuses to open anything while the font is invalid.
    valid_ = true;
    atlas_.onDrop = [this](uint32_t page) {
        // The glyphs on a dropped page are rasterised again when next asked for.
        for (auto& [size, sized] : sizes_)
            std::erase_if(sized->glyphs, [page](const auto& g) { return g.second && g.second->page == page; });
    };
    if (!At(pointSize_)) valid_ = false;  // logs the reason
}

Font::~Font() {
    // Each Sized closes its TTF_Font, which has to happen before TTF_Quit; left to member
    // destruction it would come after.
    sizes_.clear();
    if (ttfStarted_) TTF_Quit();
}

Font::Sized* Font::At(int size) {
    if (!valid_) return nullptr;
    size = std::clamp(size, 1, kMaxSize);
    auto it = sizes_.find(size);
    if (it != sizes_.end()) return it->second.get();
    TTF_Font* ttf = TTF_OpenFont(path_.c_str(), size);
    if (!ttf) {
        Log::Error("Font: cannot open '" + path_ + "' at size " + std::to_string(size) + ": " +
                   TTF_GetError() + "; text will not be drawn");
        // One size failing turns the whole font invalid, including sizes already open, so the
        // error is logged once rather than on every query.
        valid_ = false;
        return nullptr;
    }
    auto s = std::make_unique<Sized>();
    s->ttf = ttf;
    s->metrics = {TTF_FontAscent(ttf), TTF_FontDescent(ttf), TTF_FontHeight(ttf), TTF_FontLineSkip(ttf)};
    return sizes_.emplace(size, std::move(s)).first->second.get();
}

FontMetrics Font::Metrics(int size) {
    Sized* s = At(size);
    return s ? s->metrics : FontMetrics{};
}

int Font::Advance(char32_t c, int size) {
    Sized* s = At(size);
    if (!s) return 0;
    auto it = s->advances.find(c);
    if (it != s->advances.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(s->ttf, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    s->advances.emplace(c, advance);
    return advance;
}

int Font::Kerning(char32_t a, char32_t b, int size) {
    Sized* s = At(size);
    if (!s) return 0;
    const uint64_t key = uint64_t(a) << 32 | b;
    auto it = s->kerning.find(key);
    if (it != s->kerning.end()) return it->second;
    return s->kerning.emplace(key, TTF_GetFontKerningSizeGlyphs32(s->ttf, Uint32(a), Uint32(b)))
        .first->second;
}

const Glyph* Font::GetGlyph(char32_t c, int size) {
    Sized* s = At(size);
    if (!s) return nullptr;
    auto it = s->glyphs.find(c);
    if (it != s->glyphs.end()) {
        if (!it->second) return nullptr;
        // A cache hit counts as use of the page, which keeps it from being the next one dropped.
        // Blank glyphs carry page 0, an id no page has, so nothing is touched.
        atlas_.Touch(it->second->page);
        return &*it->second;
    }

    Glyph g;
    g.advance = Advance(c, size);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(s->ttf, Uint32(c), &minx, &maxx, &miny, &maxy, &advance);
    // SDL_ttf draws the glyph in a cell whose left edge is min(0, minx) from the pen and whose
    // top is the line top; keep only the inked part.
    sdl::SurfacePtr cell(TTF_RenderGlyph32_Blended(s->ttf, Uint32(c), SDL_Color{255, 255, 255, 255}));
    std::optional<Glyph> result = g;
    if (cell) {
        Image pixels = Image::FromSurface(cell.get());
        int x0 = pixels.Width(), y0 = pixels.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < pixels.Height(); ++y) {
            const Rgba8* row = pixels.Row(y);
            for (int x = 0; x < pixels.Width(); ++x)
                if (row[x].a) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        // x1 stays -1 when no pixel has alpha, as for a space; the glyph is then kept with its
        // advance and an empty rectangle.
        if (x1 >= 0) {
            const Image ink = pixels.Crop({x0, y0, x1 - x0 + 1, y1 - y0 + 1});  // its alpha is the coverage
            // Add may drop a page and, through onDrop, erase entries from this same map, so the
            // new glyph is inserted only afterwards.
            std::optional<GlyphAtlas::Place> place = atlas_.Add(ink);
            if (place) {
                result->atlas = place->rect;
                result->page = place->page;
                // With minx -2 and ink from column 0 the picture starts 2 pixels left of the pen;
                // with minx 3 the cell starts at the pen and x0 supplies the 3.
                result->offsetX = std::min(0, minx) + x0;
                result->offsetY = y0;
            } else {
                result.reset();
            }
        }
        ++rasterised_;
    }
    auto& slot = s->glyphs.emplace(c, result).first->second;
    return slot ? &*slot : nullptr;
}

}  // namespace sea
