#pragma once

// Headless runs on the content the build produced (scenes, templates, rasterised art, sounds),
// for tests that play the shipped scenes. Header-only: the build folder is the including target's.
#include <string>

#include "helpers/HeadlessFixture.h"

namespace seatest {

/// Options of a headless run whose content root is the build's content folder.
inline HeadlessOptions BuiltContentOptions() {
    HeadlessOptions options;
    options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
    return options;
}

}  // namespace seatest
