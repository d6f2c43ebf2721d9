#pragma once
// A per-component, per-key rate limiter over game time: the first call for a key passes, later
// ones pass once more than the interval has gone by since the last pass. A negative interval
// lets a key pass only once. Lives in the scene (a new, empty one after each scene change).
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"

namespace seaside {

class LimitExec : public Singleton<LimitExec> {
  public:
    struct Record {
        std::string key;
        float lastExecTime = 0;  // game time of the last pass
    };
    /// Per component (by its instance id, never reused by a later component), per key; never shrinks.
    std::unordered_map<uint64_t, std::unordered_map<std::string, Record>> data;

    /// Whether `component` may do `key` now, with at least `intervalTime` seconds between passes.
    static bool IsUsable(const std::string& key, float intervalTime, const sea::Component& component);

  private:
    bool IsUsableAt(const std::string& key, float intervalTime, const sea::Component& component, float now);
};

}  // namespace seaside
