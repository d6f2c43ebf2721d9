#pragma once
// A font file opened with SDL_ttf, usable at any pixel size. Each size keeps its glyph metrics;
// the glyphs of every size share one atlas of capped memory, so text drawn again is not
// rasterised again and texts animating through many sizes do not grow it. A font that cannot be
// opened logs once, measures as empty and draws nothing.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace sea {

/// A rasterised glyph: where it sits in the atlas and where its picture goes relative to the pen
/// at the top of the line.
struct Glyph {
    IntRect atlas;      // empty for blank glyphs (spaces)
    uint32_t page = 0;  // the atlas page holding it
    int offsetX = 0, offsetY = 0;
    int advance = 0;
};

/// Vertical metrics of one size, in pixels.
struct FontMetrics {
    int ascent = 0;    // baseline below the line top
    int descent = 0;   // negative: below the baseline
    int height = 0;    // ascent - descent
    int lineSkip = 0;  // recommended distance between baselines
};

class Font {
  public:
    /// The Chinese and Latin font the game uses.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    /// Largest size accepted; larger requests are clamped.
    static constexpr int kMaxSize = 512;

    /// Opens a font file for use at pointSize (and any other size). Never null; logs and reads
    /// as invalid when the file cannot be opened.
    static std::shared_ptr<Font> Open(const std::string& path, int pointSize);
    /// The default font at a size.
    static std::shared_ptr<Font> OpenDefault(int pointSize) { return Open(kDefaultPath, pointSize); }
    /// The one shared font of a file while anyone holds it, so that all texts in that font share
    /// glyph atlases; a file that cannot be opened is logged once per sharing, not per text.
    static std::shared_ptr<Font> Shared(const std::string& path = kDefaultPath);
    /// Bytes of rasterised glyphs held by every font: atlas pages and their textures.
    static size_t GlyphMemory();
    /// The size glyphs are rasterised at while a text's size keeps changing: sizes are rounded
    /// up to a short ladder (exact to 16 pixels, then steps of an eighth of the octave), and the
    /// glyphs are scaled down a little on draw.
    static int QuantisedSize(int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// False once the file could not be opened; such a font measures as empty and draws nothing.
    bool IsValid() const { return valid_; }
    /// The file it was opened from.
    const std::string& Path() const { return path_; }
    /// The size it was opened with (the default for layouts).
    int PointSize() const { return pointSize_; }

    /// Metrics at a size; zeros when invalid.
    FontMetrics Metrics(int size);
    /// Horizontal advance of a character at a size; 0 when invalid.
    int Advance(char32_t c, int size);
    /// Kerning adjustment between two characters at a size.
    int Kerning(char32_t a, char32_t b, int size);
    /// The glyph at a size, rasterised into the atlas on first use. Null when invalid or when it
    /// cannot be placed. Valid until the atlas drops its page (see GlyphAtlas).
    const Glyph* GetGlyph(char32_t c, int size);
    /// The atlas of every size of this font.
    GlyphAtlas& Atlas() { return atlas_; }
    /// How many glyphs were rasterised so far (all sizes).
    int RasterisedCount() const { return rasterised_; }

  private:
    struct Sized;
    Font(std::string path, int pointSize);
    Sized* At(int size);

    std::string path_;
    int pointSize_;
    bool valid_ = false;
    bool ttfStarted_ = false;
    int rasterised_ = 0;
    std::map<int, std::unique_ptr<Sized>> sizes_;
    GlyphAtlas atlas_;
};

}  // namespace sea
