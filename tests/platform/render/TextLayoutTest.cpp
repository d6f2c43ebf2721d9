/*
 * Lays out mixed Latin and Chinese text and compares the line breaks, widths, positions and chosen
 * sizes with values worked out from the same font's metrics, so no glyph width is written down as
 * a number. The fixture opens the default font before its tests and skips them where that font is
 * not installed. Its helpers give the expected width of a run, cut the source text at the line
 * bounds the layout reports, and build a style around the shared font. The tests outside the
 * fixture cover a font file that cannot be opened, sharing fonts by path, and decoding malformed
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

using namespace sea;

namespace {

// The helpers and the direct metric queries have to use this same size, or the expected widths
// would not match the layout's.
constexpr int kSize = 20;

class TextLayoutTest : public ::testing::Test {
  protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can use
    // font without checking it again.
    void SetUp() override {
        if (!std::filesystem::exists(Font::kDefaultPath))
            GTEST_SKIP() << "fonts-wqy-microhei is not installed";
        font = Font::OpenDefault(kSize);
        ASSERT_TRUE(font->IsValid());
    }
    // Width of a run as the layout measures it: advances plus kerning inside the run.
    int Width(std::string_view utf8, int size = kSize) {
        // Decoding first makes the loop step over characters rather than bytes, so kerning is
        // looked up between real neighbours. For "abc" the sum is the three advances plus the
        // kerning of a-b and of b-c; the first character has no left neighbour and adds its
        // advance alone. An empty run gives 0.
        std::u32string t = DecodeUtf8(utf8);
        int w = 0;
        for (size_t i = 0; i < t.size(); ++i)
            w += font->Advance(t[i], size) + (i ? font->Kerning(t[i - 1], t[i], size) : 0);
        return w;
    }
    std::vector<std::u32string> LineTexts(const TextLayout& layout, std::string_view utf8) {
        // Line bounds count decoded characters, with end exclusive, so the slices must come from
        // the decoded text and not from the bytes. "ab\ncd" gives the ranges 0 to 2 and 3 to 5,
        // and the newline at 2 belongs to neither line.
        std::u32string t = DecodeUtf8(utf8);
        std::vector<std::u32string> out;
        for (const TextLine& l : layout.Lines())
            out.push_back(t.substr(size_t(l.begin), size_t(l.end - l.begin)));
        return out;
    }
    TextStyle Style(TextAlign align = TextAlign::UpperLeft) {
        TextStyle s;
        s.font = font;
        s.size = kSize;
        s.align = align;
        return s;
    }
    std::shared_ptr<Font> font;
};

}  // namespace

TEST_F(TextLayoutTest, WrapsLatinAtWordsAndCjkBetweenCharactersWithinTheBox) {
    struct Case {
        const char* name;
        std::string text;
        int boxWidth;
        std::vector<std::string> lines;
    };
    // The Chinese cases measure the box in advances of this one character, which relies on the
    // other Chinese characters being equally wide.
    const int cjk = font->Advance(U'你', kSize);
    // Width("Hello w") has room for the first word, one space and one letter, so "world" must move
    // down whole. 3 * cjk + 1 holds three characters with one unit to spare, hence six characters
    // make two lines of three. In a box of 2 * cjk, 你好 alone would fit, but the comma would then
    // open the next line, so 好 moves down with it.
    const Case cases[] = {
        {"fits on one line", "Hello world", 1000, {"Hello world"}},
        {"breaks at the space", "Hello world", Width("Hello w"), {"Hello ", "world"}},
        {"several spaces hang at the line end", "Hello   world", Width("Hello w"), {"Hello   ", "world"}},
        {"chinese breaks between characters", "你好世界朋友", 3 * cjk + 1, {"你好世", "界朋友"}},
        {"mixed breaks around latin words",
         "我爱Seaside游戏",
         Width("Seaside游"),
         {"我爱", "Seaside游", "戏"}},
        {"no line starts with a closing mark", "你好，世界", 2 * cjk, {"你", "好，", "世界"}},
        {"a word wider than the box breaks by character", "WWWWWW", Width("WW"), {"WW", "WW", "WW"}},
        {"explicit newline", "ab\ncd", 1000, {"ab", "cd"}},
        {"empty line between newlines", "ab\n\ncd\n", 1000, {"ab", "", "cd", ""}},
        {"carriage return takes no room", "ab\r\ncd", Width("ab"), {"ab\r", "cd"}},
        {"a tab is a breaking space", "Hello\tworld", Width("Hello w"), {"Hello\t", "world"}},
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::Build(c.text, {float(c.boxWidth), 500}, Style());
        std::vector<std::u32string> want;
        for (const std::string& l : c.lines) want.push_back(DecodeUtf8(l));
        EXPECT_EQ(LineTexts(layout, c.text), want) << c.name;
        for (const TextLine& l : layout.Lines()) {
            // A line of one character cannot be broken further, so it is exempt from the limit.
            // "Hello   " still passes, although its text may be wider than the box, because the
            // hanging spaces are not part of the line's width.
            if (l.end - l.begin > 1) {
                EXPECT_LE(l.width, float(c.boxWidth)) << c.name;
            }
        }
    }
}

TEST_F(TextLayoutTest, MeasuresLinesFromTheFontMetrics) {
    const FontMetrics fm = font->Metrics(kSize);
    // Three lines come from two kinds of break: the box width ends the first at the space, and the
    // newline ends the second.
    TextLayout layout = TextLayout::Build("Hello world\n你好", {float(Width("Hello w")), 500}, Style());
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_EQ(layout.Lines()[0].width, float(Width("Hello")));  // the hanging space is not counted
    EXPECT_EQ(layout.Lines()[1].width, float(Width("world")));
    EXPECT_EQ(layout.Lines()[2].width, float(Width("你好")));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(layout.Lines()[i].y, float(i * size_t(fm.lineSkip)));
    // The last line counts with its full height and the two above it with the line skip, so the
    // block is not simply three skips high.
    EXPECT_EQ(layout.Bounds().h, float(2 * fm.lineSkip + fm.height));
    // 5 for Hello, 5 for world and 2 for 你好 make 12; the newline gives no quad either.
    EXPECT_EQ(layout.Quads().size(), 12u);  // every visible character, no quad for the space

    TextStyle spaced = Style();
    // Spacing scales the line skip, and the product is rounded to a whole number: a skip of 23
    // would give 34.5 and then 35.
    spaced.lineSpacing = 1.5f;
    TextLayout loose = TextLayout::Build("a\nb", {500, 500}, spaced);
    EXPECT_EQ(loose.Lines()[1].y, std::round(fm.lineSkip * 1.5f));
    EXPECT_EQ(loose.LineHeight(), std::round(fm.lineSkip * 1.5f));
}

TEST_F(TextLayoutTest, AlignsTheBlockInNinePlaces) {
    const Vec2 box{300, 200};
    const float w = float(Width("Hi 你好")), h = float(font->Metrics(kSize).height);
    // Centred positions are rounded down to whole units. A run 77 wide in the box of 300 leaves
    // 223, half of which is 111.5, so it starts at 111.
    const float xs[] = {0, std::floor((box.x - w) / 2), box.x - w};
    const float ys[] = {0, std::floor((box.y - h) / 2), box.y - h};
    // Casting the index relies on TextAlign being numbered row by row from the upper left. The
    // remainder by 3 picks the column and the quotient the row, so 5 means xs[2] and ys[1]: right
    // edge, middle height.
    for (int a = 0; a < 9; ++a) {
        TextLayout layout = TextLayout::Build("Hi 你好", box, Style(TextAlign(a)));
        ASSERT_EQ(layout.Lines().size(), 1u) << a;
        EXPECT_EQ(layout.Lines()[0].x, xs[a % 3]) << "alignment " << a;
        EXPECT_EQ(layout.Lines()[0].y, ys[a / 3]) << "alignment " << a;
        EXPECT_EQ(layout.Bounds(), (Rect{xs[a % 3], ys[a / 3], w, h})) << "alignment " << a;
    }
    // Lines of a block centre one by one.
    TextLayout two = TextLayout::Build("Hi\n你好世界", box, Style(TextAlign::LowerRight));
    ASSERT_EQ(two.Lines().size(), 2u);
    // Both lines end at the right edge of the box because each is shifted by its own width, not by
    // that of the widest line.
    EXPECT_EQ(two.Lines()[0].x, box.x - float(Width("Hi")));
    EXPECT_EQ(two.Lines()[1].x, box.x - float(Width("你好世界")));
    // Here h is the height of a single line, so the bottom of the last line has to touch the
    // bottom of the box.
    EXPECT_EQ(two.Lines()[1].y + h, box.y);
}

TEST_F(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
    const std::string text = "海边的小朋友们一起堆沙堡 and build a castle";
    const Vec2 box{200, 60};
    TextStyle style = Style();
    // With best fit on, this is the upper limit of the search and minSize the lower one.
    style.size = 40;
    style.bestFit = true;
    style.minSize = 8;
    TextLayout fit = TextLayout::Build(text, box, style);
    ASSERT_LT(fit.Size(), 40);
    ASSERT_GE(fit.Size(), 8);
    EXPECT_LE(fit.Bounds().h, box.y);
    for (const TextLine& l : fit.Lines()) EXPECT_LE(l.width, box.x);
    TextStyle bigger = style;
    // One size larger, with the search switched off, must overflow. This shows that the result is
    // the largest size that fits and not just some size that does. The check is on height because
    // wrapping keeps the lines within the width and turns larger text into more or taller lines.
    bigger.bestFit = false;
    bigger.size = fit.Size() + 1;
    EXPECT_GT(TextLayout::Measure(text, box, bigger).Bounds().h, box.y);

    TextLayout roomy = TextLayout::Build("Hi", box, style);
    EXPECT_EQ(roomy.Size(), 40) << "text that fits keeps its size";
    // When even minSize does not fit, it is used all the same, so a caller cannot take a best-fit
    // layout as proof that the text stays inside the box.
    TextLayout tiny = TextLayout::Build(text, {20, 5}, style);
    EXPECT_EQ(tiny.Size(), 8) << "nothing fits: the minimum";
}

TEST_F(TextLayoutTest, WithoutWrapOnlyNewlinesBreak) {
    TextStyle style = Style();
    // With wrapping off the box width has no say: the first line keeps its full measured width in
    // a box only 10 wide.
    style.wrap = false;
    TextLayout layout = TextLayout::Build("Hello world 你好\nnext", {10, 10}, style);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[0].width, float(Width("Hello world 你好")));
}

TEST(TextLayout, AMissingFontLogsClearlyAndLaysOutNothing) {
    LogCapture log;
    // Opening fails without a null pointer: the caller gets a font object whose IsValid is false,
    // whose advances are 0 and whose glyphs are null. The log capture has to exist before this
    // call to catch the message.
    auto font = Font::Open("/nonexistent/font.ttf", 18);
    EXPECT_FALSE(font->IsValid());
    EXPECT_TRUE(log.Contains("Font: cannot open '/nonexistent/font.ttf' at size 18"));
    TextStyle style;
    style.font = font;
    TextLayout layout = TextLayout::Build("你好", {100, 100}, style);
    EXPECT_TRUE(layout.Lines().empty());
    EXPECT_TRUE(layout.Quads().empty());
    EXPECT_EQ(font->Advance(U'a', 18), 0);
    EXPECT_EQ(font->GetGlyph(U'a', 18), nullptr);
    EXPECT_TRUE(TextLayout::Build("x", {10, 10}, TextStyle{}).Lines().empty()) << "no font at all";
}

TEST(Font, SharedFontsAreOnePerFileWhileHeld) {
    LogCapture log;
    auto a = Font::Shared("/nonexistent/shared.ttf");
    auto b = Font::Shared("/nonexistent/shared.ttf");
    EXPECT_EQ(a, b);
    // Exactly one line names the file, so the second call returned the font already held and did
    // not try to open it again. Holding a is what keeps the shared entry alive between the two
    // calls.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("shared.ttf") != std::string::npos; }),
              1);
    if (std::filesystem::exists(Font::kDefaultPath)) {
        EXPECT_TRUE(Font::Shared()->IsValid());
        EXPECT_EQ(Font::Shared(), Font::Shared(Font::kDefaultPath));
    }
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string in;
        std::u32string out;
    };
    // A broken sequence gives one U+FFFD however many bytes it has: C0 AF is two bytes and ED A0
    // 80 three, and both become a single character. A byte that does not continue the sequence is
    // kept, so the z after E4 survives. In the valid four-byte case the payload bits 0, 1F, 10 and
    // 1F join to 1F41F.
    const Case cases[] = {
        {"ascii and cjk", "a你", U"a你"},
        {"four bytes", "\xF0\x9F\x90\x9F", U"\U0001F41F"},
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at end", "a\xE4\xBD", U"a\uFFFD"},
        {"truncated before ascii", "\xE4z", U"\uFFFDz"},
        {"overlong", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.name;
}
