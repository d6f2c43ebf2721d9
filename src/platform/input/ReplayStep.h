#pragma once
// One line of a replay file: an input action at a game time.
#include <string>

#include "platform/core/Math.h"

namespace sea {

enum class ReplayAction { Tap, Press, Move, Release, Drag, Key };

/// Screen pixels from the top left, or a node path meaning that node's centre on screen.
struct ReplayPoint {
    bool isPath = false;
    Vec2 pixels;
    std::string path;
};

struct ReplayStep {
    int line = 0;            // 1-based line of the file, for messages
    double at = 0;           // game time in seconds
    ReplayAction action = ReplayAction::Tap;
    ReplayPoint point;       // tap, press, move, release; the start of a drag
    ReplayPoint to;          // the end of a drag
    float seconds = 0;       // the length of a drag
    std::string key;         // the key's name
};

}  // namespace sea
