/*
 * Checks text drawing from glyph positions down to the pixels, and the life of the atlas pages
 * that hold the glyphs. The usual path is to open a Font, build a TextLayout with it, draw that
 * into the fixture's 400 x 120 offscreen renderer, capture the picture and compare it with a
 * second one. Layouts built from one font share its atlas, so laying out one text can add or drop
 * pages that an earlier layout draws from; Current() tells whether a layout can still be used.
 * Where SDL_ttf is the reference, the tests open the same font file at the same size beside the
 * Font under test.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <filesystem>

#include "platform/render/ImageCompare.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

using namespace sea;

namespace {

// The alpha channel only, as an opaque grey picture.
Image Coverage(const Image& img) {
    Image out(img.Width(), img.Height());
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            uint8_t a = img.GetPixel(x, y).a;
            // Alpha goes into all three colour channels, so a comparison sees differences of
            // coverage and not the colour stored under transparent pixels.
            out.SetPixel(x, y, {a, a, a, 255});
        }
    return out;
}

// Counts the faintest antialiased edge as ink too. The tests use it as a guard: two blank pictures
// would also match each other.
int InkedPixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += img.GetPixel(x, y).a > 0;
    return n;
}

// The smallest rectangle around pixels with alpha over 64, so that faint edge pixels, which depend
// on sampling, do not move it. The far sides are exclusive: a single pixel at (5, 7) gives {5, 7,
// 1, 1}. With no such pixel the sizes come out negative, {400, 120, -400, -120} for an empty 400 x
// 120 picture, so callers need some ink.
IntRect InkBounds(const Image& img) {
    int x0 = img.Width(), y0 = img.Height(), x1 = 0, y1 = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.GetPixel(x, y).a > 64) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    return {x0, y0, x1 - x0, y1 - y0};
}

class TextDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests may use r without
        // checking it; it is still null in that case.
        if (!std::filesystem::exists(Font::kDefaultPath))
            GTEST_SKIP() << "fonts-wqy-microhei is not installed";
        r = OffscreenRenderer::Create(400, 120);
        ASSERT_TRUE(r);
    }
    // Draws one complete frame on a transparent background, so the alpha of the capture is the
    // coverage of the text alone.
    Image DrawAndCapture(const TextLayout& layout, Vec2 origin = {0, 0}) {
        r->BeginFrame(Color::Clear());
        layout.Draw(*r, origin, Color::White());
        r->EndFrame();
        return r->Capture();
    }
    // The size is passed apart from the one the font was opened with, since one Font serves
    // several sizes. Wrapping is off to keep each text on one line, as SDL_ttf renders it.
    TextStyle Style(std::shared_ptr<Font> font, int size) {
        TextStyle s;
        s.font = std::move(font);
        s.size = size;
        s.wrap = false;
        return s;
    }
    std::unique_ptr<OffscreenRenderer> r;
};

}  // namespace

TEST_F(TextDrawTest, GlyphsLandWhereSdlTtfPutsThemInALine) {
    // SDL_ttf's shaper advances by unhinted widths, so after some glyphs ("W") its pen drifts a
    // pixel from the hinted advances; these agree, and cover a negative bearing, a descender,
    // ideographs and punctuation.
    const char* text = "Ajg 中文,";
    auto font = Font::OpenDefault(32);
    TextLayout layout = TextLayout::Build(text, {400, 120}, Style(font, 32));
    Image ours = DrawAndCapture(layout);

    // SDL_ttf counts its initialisations, so this TTF_Init and the TTF_Quit below cancel out and
    // leave the library running for other users. The rendered surface is independent of the font
    // and stays valid after both are closed.
    TTF_Init();
    TTF_Font* ttf = TTF_OpenFont(Font::kDefaultPath, 32);
    ASSERT_NE(ttf, nullptr);
    sdl::SurfacePtr line(TTF_RenderUTF8_Blended(ttf, text, SDL_Color{255, 255, 255, 255}));
    TTF_CloseFont(ttf);
    TTF_Quit();
    ASSERT_TRUE(line);
    // Pasted at the corner of a canvas as large as the output, so that the pictures have equal
    // sizes and any ink beyond the line counts as a difference.
    Image theirs(400, 120);
    theirs.Blit(Image::FromSurface(line.get()), {0, 0, line->w, line->h}, 0, 0);

    ImageDifference d = ImageCompare(Coverage(ours), Coverage(theirs), 8);
    EXPECT_EQ(d.pixelsOver, 0) << "largest coverage difference " << d.maxDifference;
    EXPECT_GT(InkedPixels(ours), 500);
}

TEST_F(TextDrawTest, GlyphInkSitsOnTheBaselineAtItsBearing) {
    const std::string text = "Wj你好,fg。Qy";
    auto font = Font::OpenDefault(30);
    TextLayout layout = TextLayout::Build(text, {400, 120}, Style(font, 30));
    TTF_Init();
    TTF_Font* ttf = TTF_OpenFont(Font::kDefaultPath, 30);
    ASSERT_NE(ttf, nullptr);
    const int ascent = TTF_FontAscent(ttf);
    // The expected pen position is the sum of SDL_ttf's advances so far. Quads are matched to
    // characters by order alone, so the text must yield one quad per character.
    float pen = 0;
    size_t q = 0;
    for (char32_t c : DecodeUtf8(text)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(ttf, Uint32(c), &minx, &maxx, &miny, &maxy, &advance);
        ASSERT_LT(q, layout.Quads().size());
        const GlyphQuad& g = layout.Quads()[q++];
        EXPECT_EQ(g.character, c);
        EXPECT_NEAR(g.rect.x, pen + float(minx), 1.0f) << "left of U+" << std::hex << uint32_t(c);
        // SDL_ttf measures maxy and miny upwards from the baseline, while quads count downwards
        // from the top of the line. An ascent of 28 with maxy 20 and miny -6 would put the top at
        // 8 and the bottom at 34.
        EXPECT_NEAR(g.rect.y, float(ascent - maxy), 1.0f) << "top of U+" << std::hex << uint32_t(c);
        EXPECT_NEAR(g.rect.y + g.rect.h, float(ascent - miny), 1.0f)
            << "bottom of U+" << std::hex << uint32_t(c);
        pen += float(advance);
    }
    TTF_CloseFont(ttf);
    TTF_Quit();
}

TEST_F(TextDrawTest, TintColoursTheGlyphsAndOriginMovesThem) {
    auto font = Font::OpenDefault(24);
    TextLayout layout = TextLayout::Build("海", {100, 100}, Style(font, 24));
    ASSERT_EQ(layout.Quads().size(), 1u);
    const Rect q = layout.Quads()[0].rect;
    r->BeginFrame(Color::Black());
    layout.Draw(*r, {100, 50}, {1, 0.5f, 0, 1});
    r->EndFrame();
    Image img = r->Capture();
    int strongest = 0;
    Rgba8 best;
    // The quad is relative to the layout's origin, so (100, 50) is added to find it on screen. The
    // search keeps the reddest pixel, where coverage is highest and rounding matters least.
    for (int y = int(q.y) + 50; y < int(q.y + q.h) + 50; ++y)
        for (int x = int(q.x) + 100; x < int(q.x + q.w) + 100; ++x)
            if (img.GetPixel(x, y).r > strongest) strongest = (best = img.GetPixel(x, y)).r;
    EXPECT_GT(strongest, 200);
    // Over black, a pixel is the tint times the coverage, so green is half of red at any coverage:
    // red 240 goes with green 120.
    EXPECT_NEAR(best.g, best.r / 2, 2);
    EXPECT_EQ(best.b, 0);
    Image left = img.Crop({0, 0, 100, 120});
    EXPECT_EQ(ImageCompare(left, Image(100, 120, {0, 0, 0, 255}), 0).pixelsOver, 0)
        << "nothing left of the origin";
}

TEST_F(TextDrawTest, ATransformMirrorsTheText) {
    auto font = Font::OpenDefault(24);
    TextLayout layout = TextLayout::Build("Sea 海", {200, 40}, Style(font, 24));
    Image plain = DrawAndCapture(layout);
    // Box pixels to output pixels: x mirrored about the box's right edge at x = 200.
    Mat4 mirror;
    // Gives x' = 200 - x. Pixel column 0 spans 0 to 1 and lands on 199 to 200, which is why the
    // reference picture below writes to column 199 - x.
    mirror.at(0, 0) = -1;
    mirror.at(0, 3) = 200;
    r->BeginFrame(Color::Clear());
    layout.DrawTransformed(*r, mirror, Color::White());
    r->EndFrame();
    Image mirrored = r->Capture();
    Image flipped(400, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) flipped.SetPixel(199 - x, y, plain.GetPixel(x, y));
    // Flipped quads go through the triangle rasteriser, which samples edges a little differently.
    ImageDifference d = ImageCompare(Coverage(mirrored), Coverage(flipped), 8);
    EXPECT_LT(d.fraction, 0.02f) << d.pixelsOver << " pixels off by up to " << d.maxDifference;
    // The bounds tie the text to its place within a pixel, whatever the rasteriser did along the
    // edges.
    IntRect a = InkBounds(mirrored), b = InkBounds(flipped);
    EXPECT_NEAR(a.x, b.x, 1);
    EXPECT_NEAR(a.Right(), b.Right(), 1);
    EXPECT_NEAR(a.y, b.y, 1);
    EXPECT_NEAR(a.Bottom(), b.Bottom(), 1);
    EXPECT_GT(InkedPixels(mirrored), 200);
}

TEST_F(TextDrawTest, GlyphsAreRasterisedOncePerSizeAndDrawnInOneBatch) {
    auto font = Font::OpenDefault(20);
    TextStyle style = Style(font, 20);
    TextLayout first = TextLayout::Build("Hello 你好 world", {400, 120}, style);
    const int afterFirst = font->RasterisedCount();
    EXPECT_EQ(afterFirst, 10);  // each distinct character once: H e l o, space, 你 好, w r d
    r->BeginFrame(Color::Clear());
    for (int i = 0; i < 50; ++i) {
        // Each layout is destroyed before EndFrame, so a draw must not leave the renderer
        // depending on the layout it came from.
        TextLayout again = TextLayout::Build("Hello 你好 world", {400, 120}, style);
        again.Draw(*r, {0, float(i)}, Color::White());
    }
    r->EndFrame();
    EXPECT_EQ(font->RasterisedCount(), afterFirst);
    EXPECT_EQ(r->Stats().batches, 1);
    style.size = 21;
    TextLayout::Build("Hello", {400, 120}, style);
    EXPECT_GT(font->RasterisedCount(), afterFirst) << "another size is rasterised on its own";
}

namespace {
// Sixty ideographs from U+4E00, as UTF-8.
std::string ManyIdeographs(int count = 60) {
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + char32_t(count); ++c) {
        // The three-byte form, valid from U+0800 to U+FFFF: U+4E00 becomes E4 B8 80. The closing
        // zero lets the buffer be appended as a C string.
        char buf[4] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F)), 0};
        many += buf;
    }
    return many;
}
}  // namespace

TEST_F(TextDrawTest, NewPagesKeepEarlierTextIntact) {
    auto font = Font::OpenDefault(96);
    TextStyle style = Style(font, 96);
    TextLayout sample = TextLayout::Build("海边", {400, 120}, style);
    Image before = DrawAndCapture(sample);
    ASSERT_GT(InkedPixels(before), 1000);
    ASSERT_EQ(font->Atlas().PageCount(), 1);
    // The layout is thrown away at once; what counts is that its glyphs overflow the first page.
    // The sample must then draw exactly as before, without being built again.
    TextLayout::Build(ManyIdeographs(), {400, 120}, style);
    EXPECT_GT(font->Atlas().PageCount(), 1);
    EXPECT_TRUE(sample.Current());
    Image after = DrawAndCapture(sample);
    EXPECT_TRUE(ImageCompare(before, after, 0).Matches());
}

TEST_F(TextDrawTest, GlyphMemoryStaysUnderItsCapAndDroppedTextIsLaidOutAgain) {
    auto font = Font::OpenDefault(40);
    const size_t page = size_t(GlyphAtlas::kPageSize) * GlyphAtlas::kPageSize;
    const size_t cap = 3 * page * 5;  // three pages, each with one renderer's texture
    font->Atlas().SetCapBytes(cap);
    TextLayout first = TextLayout::Build("海边", {400, 120}, Style(font, 40));
    const Image shown = DrawAndCapture(first);
    // Texts at 150 sizes, each drawn, as an animation through sizes would.
    for (int size = 20; size < 170; ++size) {
        // Building may drop pages to stay under the cap, but not those the new layout itself uses.
        // Drawing matters as well, because textures count towards the memory.
        TextLayout l = TextLayout::Build(ManyIdeographs(12), {400, 120}, Style(font, size));
        EXPECT_TRUE(l.Current()) << size;
        DrawAndCapture(l);
        ASSERT_LE(font->Atlas().Bytes(), cap) << "at size " << size;
    }
    EXPECT_GT(font->Atlas().DroppedPages(), 0);
    EXPECT_FALSE(first.Current()) << "its page was the least recently used";
    // A layout whose page was dropped is not repaired; its holder has to notice that Current() is
    // false and build it again, which must give identical pixels.
    TextLayout again = TextLayout::Build("海边", {400, 120}, Style(font, 40));
    EXPECT_TRUE(again.Current());
    EXPECT_TRUE(ImageCompare(DrawAndCapture(again), shown, 0).Matches());
}

TEST_F(TextDrawTest, AGlyphLargerThanAPageGetsAPageOfItsOwn) {
    GlyphAtlas atlas(size_t(64) << 20, 64);
    auto small = atlas.Add(Image(20, 20, {255, 255, 255, 200}));
    auto large = atlas.Add(Image(100, 90, {255, 255, 255, 255}));
    ASSERT_TRUE(small && large);
    EXPECT_EQ(atlas.PageSide(small->page), 64);
    // The longer side, 100, plus two pixels.
    EXPECT_EQ(atlas.PageSide(large->page), 102);
    EXPECT_NE(small->page, large->page);
    auto next = atlas.Add(Image(20, 20, {255, 255, 255, 255}));
    ASSERT_TRUE(next);
    EXPECT_EQ(atlas.PageSide(next->page), 64) << "ordinary glyphs go on ordinary pages again";
    EXPECT_FALSE(atlas.Add(Image(5000, 10, {255, 255, 255, 255}))) << "too large to keep at all";
    // The texture is white with the coverage in alpha.
    auto r = OffscreenRenderer::Create(8, 8);
    ASSERT_TRUE(r);
    ASSERT_TRUE(atlas.TextureFor(small->page, *r));
}

TEST(FontSizes, AnimatedSizesAreRoundedUpToAShortLadder) {
    const std::pair<int, int> rows[] = {{1, 1},   {16, 16},  {17, 18},  {31, 32},  {32, 32},  {33, 36},
                                        {64, 64}, {65, 72},  {129, 144}, {300, 320}, {512, 512}, {900, 512}};
    for (auto [size, raster] : rows) EXPECT_EQ(Font::QuantisedSize(size), raster) << size;
    std::set<int> ladder;
    // Stops at kMaxSize because larger requests are capped, as 900 becoming 512 shows, and would
    // break the rule that rounding never goes down. A step may add an eighth, plus one for whole
    // numbers: 65 may go up to 74.125 and becomes 72.
    for (int s = 1; s <= Font::kMaxSize; ++s) {
        const int q = Font::QuantisedSize(s);
        EXPECT_GE(q, s);
        EXPECT_LE(float(q), float(s) * 1.125f + 1) << s;
        ladder.insert(q);
    }
    EXPECT_LE(ladder.size(), 60u);
}

TEST_F(TextDrawTest, EachRendererGetsItsOwnAtlasTexture) {
    auto font = Font::OpenDefault(28);
    TextLayout layout = TextLayout::Build("沙堡 castle", {400, 120}, Style(font, 28));
    auto other = OffscreenRenderer::Create(400, 120);
    ASSERT_TRUE(other);
    Image mine = DrawAndCapture(layout);
    other->BeginFrame(Color::Clear());
    layout.Draw(*other, {0, 0}, Color::White());
    other->EndFrame();
    EXPECT_GT(InkedPixels(mine), 300);
    EXPECT_TRUE(ImageCompare(mine, other->Capture(), 0).Matches());
    // Destroying one renderer must not disturb the texture that the other draws from.
    other.reset();
    EXPECT_TRUE(ImageCompare(DrawAndCapture(layout), mine, 0).Matches()) << "the first renderer still draws";
}
