/*
 * Exercises Image through PNG files and memory, failed loads and saves, access outside the
 * picture, and clipped or blended blits. Sample supplies a picture with varied colour and alpha,
 * and ExpectSame compares two pictures with tolerance 0, so a change of one step in one channel
 * fails. Tests that write files take their paths from a TempDir, which must live until the files
 * have been read back.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/TempDir.h"

using namespace sea;

namespace {

// Every channel takes varied values, including the alpha extremes that PNG writers like to mangle.
Image Sample() {
    Image img(7, 5);
    // The first three channels stay in byte range without wrapping: at x = 6, y = 4 they are 240,
    // 240 and 255 - 168 = 87. Alpha wraps on purpose, here to (222 + 364) % 256 = 74.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.SetPixel(x, y,
                         {uint8_t(x * 40), uint8_t(y * 60), uint8_t(255 - x * y * 7),
                          uint8_t((x * 37 + y * 91) % 256)});
    // A writer that clears the colour of invisible pixels, or premultiplies and divides back,
    // would lose these two values.
    img.SetPixel(0, 0, {255, 255, 255, 0});
    img.SetPixel(1, 0, {12, 34, 56, 1});
    return img;
}

void ExpectSame(const Image& a, const Image& b) {
    // A failed ASSERT leaves this helper but not the calling test. It keeps pictures of different
    // sizes from reaching the pixel comparison.
    ASSERT_EQ(a.Size(), b.Size());
    ImageDifference d = ImageCompare(a, b, 0);
    EXPECT_TRUE(d.Matches()) << d.pixelsOver << " pixels differ, max " << d.maxDifference;
}

}  // namespace

TEST(Image, PngRoundTripThroughFileAndMemoryKeepsEveryPixel) {
    test::TempDir dir;
    const Image img = Sample();
    ASSERT_TRUE(img.SavePng(dir.File("sample.png")));
    ExpectSame(Image::Load(dir.File("sample.png")), img);

    std::vector<uint8_t> png = img.EncodePng();
    // Guards the indexing below. A PNG file starts with an 8-byte signature that has the letters
    // PNG at bytes 1 to 3.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    ExpectSame(Image::Decode(png.data(), png.size()), img);
}

TEST(Image, FailuresLogWithContextAndGiveAnEmptyPicture) {
    test::TempDir dir;
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    LogCapture log;
    EXPECT_TRUE(Image::Load(dir.File("missing.png")).Empty());
    EXPECT_TRUE(log.Contains("cannot load '" + dir.File("missing.png") + "'"));
    EXPECT_TRUE(Image::Decode(junk, sizeof junk).Empty());
    EXPECT_TRUE(log.Contains("cannot decode"));
    EXPECT_FALSE(Image().SavePng(dir.File("empty.png")));
    EXPECT_TRUE(Image().EncodePng().empty());
    // The picture is valid here, so the failure comes from the missing parent folders rather than
    // from empty content.
    EXPECT_FALSE(Sample().SavePng(dir.File("no/such/folder/x.png")));
    EXPECT_TRUE(log.Contains("cannot save"));
}

TEST(Image, PixelsOutsideReadTransparentAndWritesThereAreIgnored) {
    Image img(3, 2, {9, 9, 9, 255});
    // One point just past each of the four edges of the 3x2 picture.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        img.SetPixel(x, y, {1, 2, 3, 4});
        EXPECT_EQ(img.GetPixel(x, y), (Rgba8{})) << x << "," << y;
    }
    ExpectSame(img, Image(3, 2, {9, 9, 9, 255}));
    img.SetColor(2, 1, {1.0f, 0.5f, 0.0f, 0.25f});
    // Channels round to nearest: 0.5 * 255 = 127.5 becomes 128 and 0.25 * 255 = 63.75 becomes 64.
    EXPECT_EQ(img.GetPixel(2, 1), (Rgba8{255, 128, 0, 64}));
    EXPECT_TRUE(Image(-4, 3).Empty());
}

TEST(Image, BlitClipsOnBothSidesAndBlendsStraightAlpha) {
    struct Case {
        const char* name;
        IntRect src;
        int dx, dy;
        bool blend;
        Rgba8 atInside;  // destination pixel (1, 1)
        Rgba8 atCorner;  // destination pixel (0, 0)
        Rgba8 atFar;     // destination pixel (2, 2)
    };
    const Rgba8 red{255, 0, 0, 255}, halfRed{255, 0, 0, 128}, blue{0, 0, 255, 255};
    // At offset -1 source pixel (1, 1) lands on (0, 0), so just the corner turns red. A source
    // rectangle starting at (-1, -1) puts source (0, 0) on (1, 1): the part cut off still takes up
    // its space in the destination. Blending alpha 128 over blue gives red 128 and blue 127.
    const Case cases[] = {
        {"copy at origin", {0, 0, 2, 2}, 0, 0, false, red, red, blue},
        {"dest off the top left", {0, 0, 2, 2}, -1, -1, false, blue, red, blue},
        {"source rect partly outside", {-1, -1, 3, 3}, 0, 0, false, red, blue, red},
        {"blend half red over blue", {0, 0, 2, 2}, 0, 0, true, {128, 0, 127, 255}, {128, 0, 127, 255}, blue},
    };
    for (const Case& c : cases) {
        Image src(2, 2, c.blend ? halfRed : red);
        Image dst(3, 3, blue);
        dst.Blit(src, c.src, c.dx, c.dy, c.blend);
        Rgba8 in = dst.GetPixel(1, 1), corner = dst.GetPixel(0, 0);
        EXPECT_NEAR(in.r, c.atInside.r, 1) << c.name;
        EXPECT_NEAR(in.b, c.atInside.b, 1) << c.name;
        EXPECT_EQ(in.a, c.atInside.a) << c.name;
        EXPECT_NEAR(corner.r, c.atCorner.r, 1) << c.name;
        EXPECT_NEAR(corner.b, c.atCorner.b, 1) << c.name;
        EXPECT_EQ(dst.GetPixel(2, 2), c.atFar) << c.name;
    }
}

TEST(Image, BlendOntoTransparentKeepsTheSourceColour) {
    Image dst(1, 1);
    dst.Blit(Image(1, 1, {200, 100, 50, 60}), {0, 0, 1, 1}, 0, 0, true);
    // Straight alpha keeps 200 as it is; weighting the colour by its alpha would darken it to
    // about 200 * 60 / 255 = 47.
    EXPECT_EQ(dst.GetPixel(0, 0), (Rgba8{200, 100, 50, 60}));
    Image self = Sample();
    self.Blit(self, {0, 0, 4, 4}, 1, 1);  // overlapping copy within one picture
    // A plain forward copy would overwrite (1, 1) before reading it as a source and smear (0, 0)
    // down the diagonal, so (4, 4) is checked as well.
    EXPECT_EQ(self.GetPixel(1, 1), Sample().GetPixel(0, 0));
    EXPECT_EQ(self.GetPixel(4, 4), Sample().GetPixel(3, 3));
}
