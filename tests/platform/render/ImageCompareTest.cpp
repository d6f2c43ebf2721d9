/*
 * Checks ImageCompare with a table: a 4x5 base picture is compared with one variant per row, and
 * the row states the expected size flag, fraction of pixels over the tolerance and largest channel
 * difference.
 */
#include <gtest/gtest.h>

#include "platform/render/ImageCompare.h"

using namespace sea;

TEST(ImageCompare, CountsPixelsOverTheToleranceAndTheLargestDifference) {
    struct Case {
        const char* name;
        Image b;
        int tolerance;
        bool sameSize;
        float fraction;
        int maxDifference;
    };
    const Image a(4, 5, {100, 100, 100, 255});
    auto with = [&](int x, int y, Rgba8 p) {
        Image img = a;
        img.SetPixel(x, y, p);
        return img;
    };
    // The differences are 10 at (0, 0) and 255 - 200 = 55, in alpha, at (3, 4). At tolerance 9
    // both pixels count, giving 2 / 20.
    Image two = with(0, 0, {110, 100, 100, 255});
    two.SetPixel(3, 4, {100, 100, 100, 200});
    const Case cases[] = {
        {"identical", a, 0, true, 0, 0},
        {"one pixel over", with(1, 1, {100, 90, 100, 255}), 5, true, 1.0f / 20, 10},
        {"difference equal to tolerance passes", with(1, 1, {100, 90, 100, 255}), 10, true, 0, 10},
        {"alpha counts", with(2, 2, {100, 100, 100, 0}), 254, true, 1.0f / 20, 255},
        {"largest channel of two pixels", two, 9, true, 2.0f / 20, 55},
        {"other size", Image(5, 4, {100, 100, 100, 255}), 255, false, 1, 255},
    };
    for (const Case& c : cases) {
        ImageDifference d = ImageCompare(a, c.b, c.tolerance);
        EXPECT_EQ(d.sameSize, c.sameSize) << c.name;
        EXPECT_FLOAT_EQ(d.fraction, c.fraction) << c.name;
        EXPECT_EQ(d.maxDifference, c.maxDifference) << c.name;
        // A difference within the tolerance still matches: the row with maximum 10 at tolerance 10
        // has fraction 0.
        EXPECT_EQ(d.Matches(), c.sameSize && c.fraction == 0) << c.name;
    }
    EXPECT_TRUE(ImageCompare(Image(), Image(), 0).Matches());
}
