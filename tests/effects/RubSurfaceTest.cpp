// The pixels of a rub-to-reveal picture: what a stroke writes in both modes, that progress is
// never undone, and that the reached count kept by strokes equals a full count.
#include <gtest/gtest.h>

#include <random>

#include "effects/RubSurface.h"
#include "platform/ui/SpriteSource.h"

namespace {

using seaside::RubSurface;

// A w x h picture, opaque orange on its right half and fully transparent on its left half.
sea::Image HalfOpaque(int w, int h) {
    sea::Image img(w, h, {0, 0, 0, 0});
    img.Fill({w / 2, 0, w - w / 2, h}, {240, 160, 60, 255});
    return img;
}

TEST(RubSurface, RevealingCountsOnlyThePictureAndNeverPaintsItsTransparentPart) {
    RubSurface s(HalfOpaque(200, 100), true);
    EXPECT_EQ(s.CheckPointsCount(), 100 * 100);
    EXPECT_EQ(s.ReachedCount(), 0);
    EXPECT_EQ(s.GetPixel(150, 50).a, RubSurface::kHiddenAlpha);
    for (int y = 0; y < 100; y += 40)
        for (int x = 0; x < 200; x += 40) s.Stroke(x, y, 30);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(s.GetPixel(x, y).a, 0) << x << "," << y;
    EXPECT_EQ(s.ReachedCount(), s.CountReached());
    EXPECT_GT(s.Coverage(), 0.9f);
    EXPECT_EQ(s.GetPixel(150, 50), (sea::Rgba8{240, 160, 60, 255}));
}

TEST(RubSurface, AStrokeWritesTheSquareThenASoftBorderAndNeverUndoesProgress) {
    RubSurface s(HalfOpaque(400, 200), true);
    const int written = s.Stroke(300, 100, 30);
    EXPECT_GT(written, 60 * 60) << "a 60-pixel square";
    EXPECT_LE(written, 72 * 72) << "and a 6-pixel border, faint at its corners";
    EXPECT_EQ(s.GetPixel(300 + 29, 100).a, 255) << "inside the hard square";
    EXPECT_EQ(s.GetPixel(300 + 31, 100).a, 157) << "0.7 - 1/12 just outside it";
    EXPECT_LT(s.GetPixel(300 + 35, 100).a, s.GetPixel(300 + 31, 100).a) << "fading outwards";
    // The same stroke again writes nothing; a stroke whose border falls on revealed pixels
    // leaves them revealed.
    EXPECT_EQ(s.Stroke(300, 100, 30), 0);
    s.Stroke(300 + 60, 100, 30);
    EXPECT_EQ(s.GetPixel(300 + 29, 100).a, 255);
    EXPECT_EQ(s.GetPixel(300 + 31, 100).a, 255) << "now in the second square";
}

TEST(RubSurface, AStrokeOutsideThePictureChangesNothing) {
    RubSurface s(HalfOpaque(120, 60), true);
    const sea::Image before = s.Shown()->Pixels();
    for (auto [x, y] : {std::pair{-37, 30}, {157, 30}, {60, -37}, {60, 97}, {-500, -500}})
        EXPECT_EQ(s.Stroke(x, y, 30), 0) << x << "," << y;
    const sea::Image& after = s.Shown()->Pixels();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(after.GetPixel(x, y), before.GetPixel(x, y));
}

TEST(RubSurface, WipingRubsThePictureAwayToAlmostNothing) {
    RubSurface s(HalfOpaque(200, 100), false);
    EXPECT_EQ(s.GetPixel(150, 50).a, 255);
    EXPECT_EQ(s.ReachedCount(), 0);
    s.Stroke(150, 50, 30);
    EXPECT_EQ(s.GetPixel(150, 50).a, RubSurface::kHiddenAlpha);
    EXPECT_EQ(s.GetPixel(150 + 31, 50).a, 98) << "0.3 + 1/12 just outside the square";
    EXPECT_EQ(s.Stroke(150, 50, 30), 0) << "wiped pixels are done";
    EXPECT_EQ(s.GetPixel(40, 50).a, 0) << "the transparent half is never painted";
    s.Complete();
    EXPECT_EQ(s.ReachedCount(), s.CheckPointsCount());
    EXPECT_EQ(s.GetPixel(199, 99).a, RubSurface::kHiddenAlpha);
    EXPECT_EQ(s.Stroke(100, 50, 30), 0);
}

TEST(RubSurface, TheKeptCountMatchesAFullCountAfterRandomStrokesInBothModes) {
    // Soft edges of the source too, so partially transparent pixels take part.
    sea::Image src(300, 160, {0, 0, 0, 0});
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 300; ++x) src.SetPixel(x, y, {90, 200, 230, uint8_t((x * 7 + y * 3) % 256)});
    for (bool reveal : {true, false}) {
        RubSurface s(src, reveal);
        std::mt19937 rng(reveal ? 1 : 2);
        for (int i = 0; i < 300; ++i) {
            s.Stroke(int(rng() % 360) - 30, int(rng() % 220) - 30, 5 + int(rng() % 30));
            ASSERT_EQ(s.ReachedCount(), s.CountReached()) << (reveal ? "reveal" : "wipe") << " stroke " << i;
        }
    }
}

}  // namespace
