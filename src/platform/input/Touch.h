#pragma once
// One finger on the screen, as the input state reports it for the current frame.
#include "platform/core/Math.h"

namespace sea {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vec2 position;              // pixels from the top left
    Vec2 deltaPosition;         // movement during this frame
    TouchPhase phase = TouchPhase::Stationary;
    bool pressedThisFrame = false;   // it began this frame (it may also have ended)
    bool releasedThisFrame = false;  // it ended or was cancelled this frame

    /// Still on the screen (not ended or cancelled).
    bool Down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace sea
