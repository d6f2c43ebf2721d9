#pragma once
// Lays out UTF-8 text (Chinese and Latin mixed) in a box: wrapping at word boundaries and between
// CJK characters, explicit newlines, line spacing, nine alignments and optional shrink-to-fit.
// The result is positioned glyph quads in box pixels (origin at the box's top left, y down),
// drawn from the font's atlas with the colour as a vertex tint. The atlas may drop pages to stay
// under its memory cap; a layout that drew from one is no longer Current and is built again.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

namespace sea {

/// Where the block of lines sits in its box.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is laid out.
struct TextStyle {
    std::shared_ptr<Font> font;
    /// Pixel size; lay out at the size it appears on screen so glyphs stay crisp.
    int size = 24;
    TextAlign align = TextAlign::UpperLeft;
    /// Multiplies the font's line skip.
    float lineSpacing = 1.0f;
    /// Break lines to the box width; explicit newlines always break.
    bool wrap = true;
    /// Shrink (down to minSize) until the text fits the box.
    bool bestFit = false;
    int minSize = 10;
};

/// One glyph to draw: its rectangle in box pixels and its place in the atlas.
struct GlyphQuad {
    Rect rect;
    IntRect atlas;
    uint32_t page = 0;  // the font atlas page of the glyph
    char32_t character = 0;
    int line = 0;
};

/// One laid-out line: its characters [begin, end) in the decoded text, and its place.
struct TextLine {
    int begin = 0, end = 0;
    float x = 0, y = 0;  // left of the pen and top of the line in box pixels
    float width = 0;     // without hanging spaces
};

class TextLayout {
  public:
    /// An empty layout.
    TextLayout() = default;
    /// Lays out text in a box of boxSize pixels. A missing or invalid font gives no lines and no quads.
    static TextLayout Build(std::string_view utf8, Vec2 boxSize, const TextStyle& style);
    /// Only measures (no rasterising): lines and extent at style.size (or its best fit).
    static TextLayout Measure(std::string_view utf8, Vec2 boxSize, const TextStyle& style);

    /// Glyphs to draw, in reading order (blank characters have none).
    const std::vector<GlyphQuad>& Quads() const { return quads_; }
    /// Lines from top to bottom; empty for an empty text.
    const std::vector<TextLine>& Lines() const { return lines_; }
    /// The size used (smaller than style.size after a best fit).
    int Size() const { return size_; }
    /// The laid-out block: left of the leftmost line, top of the first, widest width, total height.
    Rect Bounds() const { return bounds_; }
    /// Height of one line including spacing.
    float LineHeight() const { return lineHeight_; }

    /// False once the font's atlas dropped a page these glyphs are on: build the layout again.
    bool Current() const;
    /// Draws the glyphs through a transform from box pixels to output pixels (rotated, scaled or
    /// mirrored text), tinted: one batch for each atlas page the glyphs are on (usually one).
    void DrawTransformed(Renderer& renderer, const Mat4& boxToScreen, Color tint) const;
    /// Draws the text with its box's top left at origin.
    void Draw(Renderer& renderer, Vec2 origin, Color tint) const;

  private:
    static TextLayout Run(std::string_view utf8, Vec2 boxSize, const TextStyle& style, bool rasterise);

    std::shared_ptr<Font> font_;
    int size_ = 0;
    float lineHeight_ = 0;
    Rect bounds_;
    std::vector<TextLine> lines_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace sea
