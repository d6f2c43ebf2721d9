#pragma once
// A graphic showing UTF-8 text (Chinese and Latin) in its rectangle: font size in UI units,
// nine alignments, wrapping at the rectangle's width, line spacing and best fit (shrinking
// between bestFitMinSize and the font size until the text fits). Glyphs are laid out at the
// size the text appears on screen, so they stay crisp at any canvas scale; while that size keeps
// changing (a text scaling in) they are laid out at the nearest size of a short ladder above it
// and scaled down a little, so that an animation rasterises a few sizes rather than every one.
// The layout is kept until the text, its style or its on-screen size changes. The font is a
// resource path under the content root, or the game's default CJK font when empty.
#include <memory>
#include <string>

#include "platform/reflect/FieldTraits.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace sea {

template <>
struct EnumNames<TextAlign> {
    static constexpr std::pair<const char*, TextAlign> entries[] = {
        {"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
        {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
        {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
        {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
        {"LowerRight", TextAlign::LowerRight}};
};

class Text : public Graphic {
  public:
    /// Registers the type and its scene fields (text, fontSize, alignment, wrap, lineSpacing, bestFit,
    /// bestFitMinSize, font).
    static void Register(TypeRegistry& registry);

    /// UTF-8; newlines break lines.
    const std::string& GetText() const { return text_; }
    /// Laid out again on the next draw.
    void SetText(std::string text) { text_ = std::move(text); }
    /// Size in UI units (at least 1).
    int FontSize() const { return fontSize_; }
    /// Laid out again on the next draw.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    /// Where the block of lines sits in the rectangle.
    TextAlign Alignment() const { return alignment_; }
    /// Laid out again on the next draw.
    void SetAlignment(TextAlign a) { alignment_ = a; }
    /// Break lines at the rectangle's width (on by default).
    bool Wrap() const { return wrap_; }
    /// Laid out again on the next draw.
    void SetWrap(bool on) { wrap_ = on; }
    /// Multiplies the font's line distance.
    float LineSpacing() const { return lineSpacing_; }
    /// Laid out again on the next draw.
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    /// Shrink until the text fits the rectangle.
    bool BestFit() const { return bestFit_; }
    /// Laid out again on the next draw.
    void SetBestFit(bool on) { bestFit_ = on; }
    /// The smallest size best fit goes down to, in UI units.
    int BestFitMinSize() const { return minSize_; }
    /// Laid out again on the next draw.
    void SetBestFitMinSize(int size) { minSize_ = size < 1 ? 1 : size; }
    /// The font's resource path; empty for the default font.
    const std::string& FontPath() const { return font_; }
    /// Opened on the next use.
    void SetFontPath(std::string path);

    /// The font in use (the default one when the path is empty or cannot be opened).
    std::shared_ptr<Font> GetFont();
    /// The layout in UI units: measured at the font size, in the rectangle's size.
    TextLayout Measure();
    /// Width and height the text needs in UI units, unwrapped beyond the rectangle's width when
    /// wrapping is off.
    Vec2 PreferredSize();

    /// Draws the glyphs through the node's world matrix, tinted.
    void Render(RenderContext& ctx) override;

  private:
    TextStyle StyleAt(float pixelsPerUnit);

    std::string text_;
    int fontSize_ = 14;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int minSize_ = 10;
    std::string font_;

    std::shared_ptr<Font> fontCache_;
    std::string fontCachePath_;
    bool fontResolved_ = false;
    // The layout last drawn and what it was made from.
    TextLayout layout_;
    std::string layoutText_;
    Vec2 layoutBox_{-1, -1};
    int layoutSize_ = -1;
    uint64_t layoutStyleKey_ = 0;
    // The on-screen size of the last draw and for how many draws it has held.
    int drawnSize_ = -1;
    int steadyDraws_ = 0;
};

}  // namespace sea
