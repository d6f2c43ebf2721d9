#pragma once
// Golden-image checks: compare a picture with a PNG kept under tests/golden/. On a mismatch the
// actual picture (and a map of the differing pixels) is written under the build folder; with
// SEASIDE_UPDATE_GOLDEN=1 the golden file is (re)written instead and the check passes.
#include <string>

#include "platform/render/Image.h"

namespace sea::test {

/// How a golden check behaves.
struct GoldenOptions {
    /// Write the golden file from the picture instead of comparing.
    bool update = false;
    /// Where actual and difference pictures go on a mismatch.
    std::string actualDir;
    /// Share of pixels (0..1) allowed over the tolerance.
    float maxFraction = 0;
};

/// The verdict of a golden check, with a message for the test log.
struct GoldenResult {
    bool ok = false;
    std::string message;
};

/// Compares image with the golden file at goldenPath (a channel may differ by tolerance).
GoldenResult CheckGolden(const Image& image, const std::string& goldenPath, int tolerance,
                         const GoldenOptions& options);

/// A GoogleTest expectation: goldenPath is relative to the source tree ("tests/golden/<name>.png")
/// unless absolute; actual pictures go to <build>/golden-actual/; SEASIDE_UPDATE_GOLDEN=1 rewrites.
void ExpectMatchesGolden(const Image& image, const std::string& goldenPath, int tolerance,
                         float maxFraction = 0);

}  // namespace sea::test
