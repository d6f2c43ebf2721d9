/*
 * Compares a picture with a stored PNG and turns the outcome into a verdict and a message.
 * CheckGolden either writes the golden file or loads it and compares, and keeps pictures on disk
 * when the comparison fails. ExpectMatchesGolden wraps it for GoogleTest, taking the update switch
 * from the environment and the folders from build-time macros.
 */
#include "platform/render/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/ImageCompare.h"

namespace fs = std::filesystem;

namespace sea::test {

namespace {

// Differing pixels in red over a faded copy of the actual picture.
Image DifferenceMap(const Image& actual, const Image& golden, int tolerance) {
    // Both pictures are read at the same coordinates, so they must be the same size; CheckGolden
    // calls this only when they are.
    Image map(actual.Width(), actual.Height());
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            Rgba8 a = actual.GetPixel(x, y), g = golden.GetPixel(x, y);
            // The largest difference among the four channels decides, so one channel over the
            // tolerance marks the pixel, alpha included.
            int d = std::max(
                {std::abs(a.r - g.r), std::abs(a.g - g.g), std::abs(a.b - g.b), std::abs(a.a - g.a)});
            // Dividing the sum of three channels by 12 gives a quarter of their mean. White
            // becomes 765 / 12 = 63, dark enough for the red to stand out.
            uint8_t grey = uint8_t((a.r + a.g + a.b) / 12);
            map.SetPixel(x, y, d > tolerance ? Rgba8{255, 0, 0, 255} : Rgba8{grey, grey, grey, 255});
        }
    return map;
}

}  // namespace

GoldenResult CheckGolden(const Image& image, const std::string& goldenPath, int tolerance,
                         const GoldenOptions& options) {
    const fs::path golden(goldenPath);
    if (options.update) {
        // Passing an error_code keeps a failed folder creation from throwing; the verdict rests on
        // whether SavePng succeeds.
        std::error_code ec;
        if (golden.has_parent_path()) fs::create_directories(golden.parent_path(), ec);
        if (!image.SavePng(goldenPath)) return {false, "could not write golden file " + goldenPath};
        return {true, "golden file written: " + goldenPath};
    }
    const std::string stem = golden.stem().string();
    const fs::path actualDir =
        options.actualDir.empty() ? fs::temp_directory_path() : fs::path(options.actualDir);
    const std::string actualPath = (actualDir / (stem + ".actual.png")).string();
    auto keepActual = [&] {
        std::error_code ec;
        fs::create_directories(actualDir, ec);
        image.SavePng(actualPath);
    };
    if (!fs::exists(golden)) {
        // There is nothing to compare with yet, but the kept picture can be looked at before it is
        // accepted as the golden.
        keepActual();
        return {false, "golden file " + goldenPath + " is missing (actual picture: " + actualPath +
                           "); run with SEASIDE_UPDATE_GOLDEN=1 to create it"};
    }
    Image expected;
    {
        // The inner block limits the capture to the load, which is why expected is declared
        // outside it.
        LogCapture quiet;  // the failure is reported below
        expected = Image::Load(goldenPath);
    }
    if (expected.Empty()) return {false, "golden file " + goldenPath + " cannot be read"};
    ImageDifference d = ImageCompare(image, expected, tolerance);
    // A different size fails whatever the tolerance and maxFraction are. With equal sizes the
    // limit is inclusive: at a maxFraction of 0 a single pixel over the tolerance fails.
    if (d.sameSize && d.fraction <= options.maxFraction) return {true, ""};
    keepActual();
    std::string why = !d.sameSize
                          ? "size " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                                " differs from the golden " + std::to_string(expected.Width()) + "x" +
                                std::to_string(expected.Height())
                          : std::to_string(d.pixelsOver) + " pixels (" + std::to_string(d.fraction * 100) +
                                "%) differ by more than " + std::to_string(tolerance) + ", at most by " +
                                std::to_string(d.maxDifference);
    if (d.sameSize)
        DifferenceMap(image, expected, tolerance).SavePng((actualDir / (stem + ".diff.png")).string());
    return {false, "mismatch with " + goldenPath + ": " + why + " (actual picture: " + actualPath +
                       "; SEASIDE_UPDATE_GOLDEN=1 rewrites the golden file)"};
}

void ExpectMatchesGolden(const Image& image, const std::string& goldenPath, int tolerance,
                         float maxFraction) {
    const fs::path p(goldenPath);
    GoldenOptions options;
    const char* update = std::getenv("SEASIDE_UPDATE_GOLDEN");
    // Only the exact value 1 turns updating on; "0" or an empty value still compares. The null
    // test comes first because a std::string must not be built from a null pointer.
    options.update = update && std::string(update) == "1";
    options.actualDir = (fs::path(SEASIDE_BINARY_DIR) / "golden-actual").string();
    options.maxFraction = maxFraction;
    const std::string path = p.is_absolute() ? goldenPath : (fs::path(SEASIDE_SOURCE_DIR) / p).string();
    GoldenResult r = CheckGolden(image, path, tolerance, options);
    EXPECT_TRUE(r.ok) << r.message;
    // A passing check carries a message only after an update, so the log shows which golden files
    // were written.
    if (r.ok && !r.message.empty()) std::printf("%s\n", r.message.c_str());
}

}  // namespace sea::test
