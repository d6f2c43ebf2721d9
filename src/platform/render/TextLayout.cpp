/*
 * Turns UTF-8 text into positioned lines and glyph quads inside a box, and draws them. Run does
 * the layout: it decodes, measures each character, breaks lines, searches for a smaller size if
 * best fit is asked for, aligns the lines, and then fetches glyphs for the quads. The quads refer
 * to glyph atlas pages by id, and the atlas may no longer hold a page later. Current tells whether
 * the pages are still there, and drawing skips those that are gone.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"

namespace sea {

namespace {

// The character actually drawn: tabs as spaces; 0 for those that take no room (newline, CR).
char32_t Drawn(char32_t c) {
    return c == U'\n' || c == U'\r' ? 0 : c == U'\t' ? U' ' : c;
}

// Half-open range of positions in the decoded text. The range keeps trailing spaces, but width
// leaves them out.
struct Span {
    int begin, end;
    int width;
};

// Per-character advances and the kerning with the character before.
struct Measures {
    std::vector<int> advance, kern;
};

Measures MeasureChars(Font& font, const std::u32string& text, int size) {
    Measures m;
    m.advance.resize(text.size());
    m.kern.assign(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        // A newline or carriage return yields 0 on either side of a pair, so no kerning reaches
        // across it.
        const char32_t c = Drawn(text[i]), before = i > 0 ? Drawn(text[i - 1]) : 0;
        m.advance[i] = c == 0 ? 0 : font.Advance(c, size);
        if (c != 0 && before != 0) m.kern[i] = font.Kerning(before, c, size);
    }
    return m;
}

int TrimmedWidth(const std::u32string& text, const Measures& m, int begin, int end) {
    while (end > begin && IsBreakSpace(text[size_t(end) - 1])) --end;
    int w = 0;
    // The first character's kerning is skipped because the character before it is not on this
    // line.
    for (int i = begin; i < end; ++i) w += m.advance[size_t(i)] + (i > begin ? m.kern[size_t(i)] : 0);
    return w;
}

// Greedy line filling: a line ends at a newline, or before the character that would overflow,
// going back to the last break opportunity when there is one. Spaces hang past the edge.
std::vector<Span> BreakLines(const std::u32string& text, const Measures& m, float maxWidth, bool wrap) {
    // Empty text gives no lines, but a final newline opens one more: "a" followed by a newline
    // gives the ranges 0 to 1 and 2 to 2.
    std::vector<Span> lines;
    const int n = int(text.size());
    if (n == 0) return lines;
    int i = 0;
    while (true) {
        const int begin = i;
        // next stays -1 when the text runs out before a break, which ends the outer loop.
        int width = 0, breakAt = -1, end = n, next = -1;
        bool hard = false;
        for (; i < n; ++i) {
            const char32_t c = text[size_t(i)];
            if (c == U'\n') {
                end = i;
                next = i + 1;
                hard = true;
                break;
            }
            const int w = width + (i > begin ? m.kern[size_t(i)] : 0) + m.advance[size_t(i)];
            // The test i > begin leaves at least one character on a line however narrow the box,
            // so the loop moves forward. The 0.01 absorbs rounding.
            if (wrap && i > begin && !IsBreakSpace(c) && float(w) > maxWidth + 0.01f) {
                // Take "ab cd" with 10 per character, a limit of 35 and a break allowed after the
                // space. At c the width would be 40, so the line ends at 3 and its trimmed width
                // is 20. Without a break opportunity the word is cut before the overflowing
                // character.
                end = next = breakAt > begin ? breakAt : i;
                break;
            }
            width = w;
            if (i + 1 < n && CanBreakBetween(c, text[size_t(i) + 1])) breakAt = i + 1;
        }
        lines.push_back({begin, end, TrimmedWidth(text, m, begin, end)});
        if (next < 0) break;
        i = next;
        // After a soft break the spaces at the start of the next line are swallowed, and if
        // nothing else follows no empty line is added. After a newline they are kept as
        // indentation.
        if (!hard) {
            while (i < n && IsBreakSpace(text[size_t(i)])) ++i;
            if (i >= n) break;
        }
    }
    return lines;
}

// The last line counts with the font's height, not the line step: three lines with step 20 and
// height 18 take 2 * 20 + 18 = 58.
float BlockHeight(size_t lineCount, float lineHeight, const FontMetrics& fm) {
    return lineCount == 0 ? 0.0f : float(lineCount - 1) * lineHeight + float(fm.height);
}

// Width can fail even with wrapping on, when one character is wider than the box.
bool Fits(const std::vector<Span>& lines, float height, Vec2 box) {
    for (const Span& s : lines)
        if (float(s.width) > box.x + 0.01f) return false;
    return height <= box.y + 0.01f;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view utf8, Vec2 boxSize, const TextStyle& style) {
    return Run(utf8, boxSize, style, true);
}

// Gives the same lines, size and bounds as Build but fetches no glyphs, so the result has nothing
// to draw.
TextLayout TextLayout::Measure(std::string_view utf8, Vec2 boxSize, const TextStyle& style) {
    return Run(utf8, boxSize, style, false);
}

TextLayout TextLayout::Run(std::string_view utf8, Vec2 boxSize, const TextStyle& style, bool rasterise) {
    TextLayout out;
    // Without a usable font the layout stays empty; drawing it does nothing and Current holds for
    // it.
    if (!style.font || !style.font->IsValid()) return out;
    Font& font = *style.font;
    const std::u32string text = DecodeUtf8(utf8);

    // Overwrites the measures, lines and line height together, so all three always belong to the
    // size last passed in.
    auto lay = [&](int size, Measures& m, std::vector<Span>& lines, float& lineHeight) {
        m = MeasureChars(font, text, size);
        lines = BreakLines(text, m, boxSize.x, style.wrap);
        // A whole-pixel step, added to the floored top below, puts each line on a whole pixel.
        lineHeight = std::round(float(font.Metrics(size).lineSkip) * style.lineSpacing);
        return BlockHeight(lines.size(), lineHeight, font.Metrics(size));
    };

    int size = std::clamp(style.size, 1, Font::kMaxSize);
    Measures m;
    std::vector<Span> spans;
    float lineHeight = 0;
    float height = lay(size, m, spans, lineHeight);
    if (style.bestFit && !Fits(spans, height, boxSize)) {
        // Largest size in [minSize, size) that fits; the minimum when none does.
        int lo = std::clamp(style.minSize, 1, size), hi = size - 1, best = lo;
        // Binary search, which takes it that sizes below a fitting one fit too. With a minimum of
        // 10, a size of 20 and 15 the largest that fits, it tries 14, 17, 15 and 16 and keeps 15.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            float h = lay(mid, m, spans, lineHeight);
            if (Fits(spans, h, boxSize)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
        // The last size tried need not be the best one, so the lines and measures are made again
        // to match it.
        height = lay(size, m, spans, lineHeight);
    }

    out.font_ = style.font;
    out.size_ = size;
    out.lineHeight_ = lineHeight;
    // Alignment values run in rows of three: 5 gives column 2 and row 1, the right edge at middle
    // height.
    const int column = int(style.align) % 3, row = int(style.align) / 3;
    // Text taller than the box spills out: height 30 in a box of 20 starts at -5 when centred and
    // at -10 when aligned to the bottom.
    const float top = std::floor(row == 0   ? 0.0f
                                 : row == 1 ? (boxSize.y - height) * 0.5f
                                            : boxSize.y - height);
    // Starts with the extremes swapped so that the first line's ends replace them through min and
    // max.
    float left = boxSize.x, right = 0;
    for (size_t li = 0; li < spans.size(); ++li) {
        const Span& s = spans[li];
        const float w = float(s.width);
        const float x = std::floor(column == 0 ? 0.0f : column == 1 ? (boxSize.x - w) * 0.5f : boxSize.x - w);
        out.lines_.push_back({s.begin, s.end, x, top + float(li) * lineHeight, w});
        left = std::min(left, x);
        right = std::max(right, x + w);
    }
    if (!out.lines_.empty()) out.bounds_ = {left, top, std::max(0.0f, right - left), height};
    if (!rasterise) return out;

    for (size_t li = 0; li < out.lines_.size(); ++li) {
        const TextLine& line = out.lines_[li];
        float pen = line.x;
        for (int i = line.begin; i < line.end; ++i) {
            // Kerning follows the same rule as TrimmedWidth, so the pen agrees with the width used
            // for alignment.
            if (i > line.begin) pen += float(m.kern[size_t(i)]);
            const char32_t c = Drawn(text[size_t(i)]);
            const Glyph* g = c == 0 ? nullptr : font.GetGlyph(c, size);
            // Glyphs without a picture add no quad, but the pen still moves past them.
            if (g && !g->atlas.Empty())
                out.quads_.push_back({{pen + float(g->offsetX), line.y + float(g->offsetY), float(g->atlas.w),
                                       float(g->atlas.h)},
                                      g->atlas,
                                      g->page,
                                      text[size_t(i)],
                                      int(li)});
            pen += float(m.advance[size_t(i)]);
        }
    }
    return out;
}

bool TextLayout::Current() const {
    if (quads_.empty() || !font_) return true;
    const GlyphAtlas& atlas = font_->Atlas();
    uint32_t last = 0;
    for (const GlyphQuad& q : quads_) {
        // Neighbouring quads mostly matter here as runs: a page equal to the one just checked is
        // not looked up again.
        if (q.page == last) continue;
        if (!atlas.HasPage(q.page)) return false;
        last = q.page;
    }
    return true;
}

// Issues one DrawTriangles call per atlas page, in the order the pages first appear, because a
// call takes a single texture.
void TextLayout::DrawTransformed(Renderer& renderer, const Mat4& boxToScreen, Color tint) const {
    if (quads_.empty() || !font_) return;
    GlyphAtlas& atlas = font_->Atlas();
    // Reused between calls: the frame loop is single-threaded.
    static std::vector<uint32_t> pages;
    static std::vector<Vertex> vertices;
    static std::vector<int> indices;
    pages.clear();
    for (const GlyphQuad& q : quads_)
        if (std::find(pages.begin(), pages.end(), q.page) == pages.end()) pages.push_back(q.page);
    for (uint32_t page : pages) {
        std::shared_ptr<Texture> texture = atlas.TextureFor(page, renderer);
        if (!texture) continue;  // dropped: the owner lays the text out again
        // Turns atlas pixels into texture coordinates: on a page with side 512, pixel 64 becomes
        // 0.125.
        const float inv = 1.0f / float(atlas.PageSide(page));
        vertices.clear();
        indices.clear();
        for (const GlyphQuad& q : quads_) {
            if (q.page != page) continue;
            const int base = int(vertices.size());
            const float x0 = q.rect.x, y0 = q.rect.y, x1 = x0 + q.rect.w, y1 = y0 + q.rect.h;
            const float u0 = float(q.atlas.x) * inv, v0 = float(q.atlas.y) * inv;
            const float u1 = float(q.atlas.Right()) * inv, v1 = float(q.atlas.Bottom()) * inv;
            auto at = [&boxToScreen](float x, float y) { return boxToScreen.MultiplyPoint({x, y, 0}).xy(); };
            vertices.push_back({at(x0, y0), tint, {u0, v0}});
            vertices.push_back({at(x1, y0), tint, {u1, v0}});
            vertices.push_back({at(x1, y1), tint, {u1, v1}});
            vertices.push_back({at(x0, y1), tint, {u0, v1}});
            // This index pattern over four consecutive corners from the top left is the one
            // ClipToRect recognises as a quad. Another order would send upright text down the
            // triangle path.
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        renderer.DrawTriangles(texture.get(), vertices.data(), int(vertices.size()), indices.data(),
                               int(indices.size()));
    }
}

void TextLayout::Draw(Renderer& renderer, Vec2 origin, Color tint) const {
    Mat4 move;
    // The fourth column holds the translation, so the origin shifts each corner.
    move.at(0, 3) = origin.x;
    move.at(1, 3) = origin.y;
    DrawTransformed(renderer, move, tint);
}

}  // namespace sea
