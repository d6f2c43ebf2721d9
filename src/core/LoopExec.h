#pragma once
// Lets an action through at most once per interval of game time; the first call always runs.
// A plain object owned by the component that uses it.
#include <functional>
#include <limits>

namespace seaside {

class LoopExec {
  public:
    /// Game time of the last run; the lowest finite float before the first.
    float lastTime = std::numeric_limits<float>::lowest();

    /// Runs `action` when game time is past lastTime + interval, and notes the time.
    void Exec(const std::function<void()>& action, float interval);
};

}  // namespace seaside
