#pragma once
// The saved record of one placed piece: its template key and its local pose. Written as one JSON
// object with the members key, position, angle and scale in this order, each vector as an object
// {"x": .., "y": .., "z": ..}. Reading accepts only a complete record with a usable key and
// finite numbers; anything else is refused with the reason.
#include <string>

#include "platform/core/Math.h"

namespace seaside {

struct PuzzleItemData {
    /// The piece's template name under the resource folder "Lv3/".
    std::string key;
    /// Local position.
    sea::Vec3 position{};
    /// Local Euler angles, degrees.
    sea::Vec3 angle{};
    /// Local scale.
    sea::Vec3 scale{1, 1, 1};

    /// The record as JSON text, members in the order above.
    std::string ToJson() const;
    /// Reads one record; false with `why` set when the text is not a complete, usable record.
    static bool FromJson(const std::string& text, PuzzleItemData& out, std::string& why);
    /// Whether a key can name a template: not empty, one path segment, no "..", no backslash.
    static bool UsableKey(const std::string& key);
};

}  // namespace seaside
