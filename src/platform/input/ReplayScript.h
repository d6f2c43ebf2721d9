#pragma once
// A parsed replay file: JSON lines, one input action each, at a game time "at" in seconds.
//   {"at": 1.0, "tap": "Canvas/StartBtn"}
//   {"at": 2.0, "press": [640, 360]}     {"at": 2.1, "move": [700, 380]}
//   {"at": 2.5, "release": [700, 380]}
//   {"at": 3.0, "drag": {"from": "Canvas/Bucket", "to": [900, 500], "seconds": 0.6}}
//   {"at": 9.0, "key": "Escape"}
// Blank lines are skipped. Times may not go backwards. Limits: a file of at most kMaxFileBytes,
// lines as JsonLimits::ReplayLine(), times and drag lengths up to kMaxSeconds.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/input/ReplayStep.h"

namespace sea {

class ReplayScript {
public:
    /// The largest replay file read.
    static constexpr size_t kMaxFileBytes = 16u << 20;
    /// The latest step time and the longest drag: 24 hours of game time, so that a headless run ends.
    static constexpr double kMaxSeconds = 24 * 3600.0;

    /// Parses the text; every malformed line adds an error "<source> line N: reason" and makes
    /// the result false (the steps of a failed parse are not to be played).
    static bool Parse(const std::string& text, const std::string& source, ReplayScript& out,
                      std::vector<std::string>& errors);
    /// Reads and parses a file; a missing file is one error.
    static bool Load(const std::string& path, ReplayScript& out, std::vector<std::string>& errors);

    /// The steps in file order (times never decrease).
    const std::vector<ReplayStep>& Steps() const { return steps_; }
    /// The file name or label used in messages.
    const std::string& Source() const { return source_; }

private:
    std::vector<ReplayStep> steps_;
    std::string source_;
};

}  // namespace sea
