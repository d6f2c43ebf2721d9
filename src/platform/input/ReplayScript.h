#pragma once
// A parsed replay file: JSON lines, one input action each, at a game time "at" in seconds.
//   {"at": 1.0, "tap": "Canvas/StartBtn"}
//   {"at": 2.0, "press": [640, 360]}     {"at": 2.1, "move": [700, 380]}
//   {"at": 2.5, "release": [700, 380]}
//   {"at": 3.0, "drag": {"from": "Canvas/Bucket", "to": [900, 500], "seconds": 0.6}}
//   {"at": 9.0, "key": "Escape"}
// Blank lines are skipped. Times may not go backwards.
#include <string>
#include <vector>

#include "platform/input/ReplayStep.h"

namespace sea {

class ReplayScript {
public:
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
