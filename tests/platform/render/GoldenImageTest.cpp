/*
 * Takes one golden file in a temporary folder through its states: missing, written, matched,
 * mismatched, let through by maxFraction and compared with another size. The steps share the file
 * and the options, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/GoldenImage.h"
#include "platform/render/TempDir.h"

using namespace sea;
using namespace sea::test;

TEST(GoldenImage, WritesInUpdateModeThenMatchesAndReportsMismatchWithTheActualPicture) {
    TempDir dir;
    const std::string golden = dir.File("golden/scene.png");
    GoldenOptions options;
    options.actualDir = dir.File("actual");
    Image img(8, 6, {10, 200, 30, 255});

    GoldenResult missing = CheckGolden(img, golden, 2, options);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("SEASIDE_UPDATE_GOLDEN=1"), std::string::npos) << missing.message;

    options.update = true;
    EXPECT_TRUE(CheckGolden(img, golden, 2, options).ok);
    ASSERT_TRUE(std::filesystem::exists(golden));
    options.update = false;

    Image close = img;
    // Red and green each differ by exactly 2, which a tolerance of 2 must accept, since only
    // larger differences count.
    close.SetPixel(3, 3, {12, 198, 30, 255});
    EXPECT_TRUE(CheckGolden(close, golden, 2, options).ok);

    Image off = img;
    off.SetPixel(3, 3, {255, 0, 0, 255});
    off.SetPixel(4, 3, {255, 0, 0, 255});
    GoldenResult mismatch = CheckGolden(off, golden, 2, options);
    EXPECT_FALSE(mismatch.ok);
    EXPECT_NE(mismatch.message.find("2 pixels"), std::string::npos) << mismatch.message;
    EXPECT_TRUE(std::filesystem::exists(dir.File("actual/scene.actual.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("actual/scene.diff.png")));
    // The golden is {10, 200, 30} here, so reading red proves that the kept file is the picture
    // under test.
    EXPECT_EQ(Image::Load(dir.File("actual/scene.actual.png")).GetPixel(3, 3), (Rgba8{255, 0, 0, 255}));

    options.maxFraction = 0.05f;  // 2 of 48 pixels is about 4 %
    EXPECT_TRUE(CheckGolden(off, golden, 2, options).ok);

    // 6x8 has the same 48 pixels as 8x6, and a tolerance of 255 admits any colour, so only the
    // comparison of width and height can fail this.
    GoldenResult resized = CheckGolden(Image(6, 8), golden, 255, options);
    EXPECT_FALSE(resized.ok);
    EXPECT_NE(resized.message.find("size 6x8"), std::string::npos) << resized.message;
}
