/*
 * Keeps the time of the last pass by component instance id and key, and moves it only when a call
 * passes, so refused calls do not prolong the wait.
 */
#include "core/LimitExec.h"

#include "core/GameTime.h"

namespace seaside {

bool LimitExec::IsUsable(const std::string& key, float intervalTime, const sea::Component& component) {
    LimitExec* limiter = Instance();
    if (!limiter) return false;
    return limiter->IsUsableAt(key, intervalTime, component, GameTime());
}

bool LimitExec::IsUsableAt(const std::string& key, float intervalTime, const sea::Component& component,
                           float now) {
    auto& keys = data[component.InstanceId()];
    auto it = keys.find(key);
    if (it == keys.end()) {
        keys.emplace(key, Record{key, now});
        return true;
    }
    if (intervalTime < 0) return false;
    // Strictly later: after a pass at 10 with an interval of 2, a call at 12 is refused and one at
    // 12.5 passes.
    if (now > it->second.lastExecTime + intervalTime) {
        it->second.lastExecTime = now;
        return true;
    }
    return false;
}

}  // namespace seaside
