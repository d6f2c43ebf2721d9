/*
 * Stamps the time before running the action, so even an empty action uses up the interval.
 */
#include "core/LoopExec.h"

#include "core/GameTime.h"

namespace seaside {

void LoopExec::Exec(const std::function<void()>& action, float interval) {
    const float now = GameTime();
    if (!(now > lastTime + interval)) return;
    lastTime = now;
    if (action) action();
}

}  // namespace seaside
