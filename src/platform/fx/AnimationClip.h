#pragma once
// A named keyframe clip: tracks on the animated node and nodes below it, a length, and how it
// repeats. Scene data: {"name": "Swim", "length": 1, "wrap": "Loop", "repeat": 0, "tracks": [...]}.
#include <string>
#include <vector>

#include "platform/fx/AnimationTrack.h"

namespace sea {

/// Once plays one pass and holds the last pose; Loop restarts each pass; PingPong plays every
/// other pass backwards.
enum class AnimationWrap { Once, Loop, PingPong };

template <>
struct EnumNames<AnimationWrap> {
    static constexpr std::pair<const char*, AnimationWrap> entries[] = {
        {"Once", AnimationWrap::Once}, {"Loop", AnimationWrap::Loop}, {"PingPong", AnimationWrap::PingPong}};
};

struct AnimationClip {
    /// What Play and PlayClip look it up by.
    std::string name;
    /// Seconds per pass; 0 takes the last key's time.
    float length = 0;
    /// How passes follow each other.
    AnimationWrap wrap = AnimationWrap::Once;
    /// Passes played by Loop and PingPong before the clip ends; 0 repeats without end.
    int repeat = 0;
    /// The animated properties.
    std::vector<AnimationTrack> tracks;

    /// Seconds per pass (explicit, or the latest key).
    float PassLength() const;
    /// How many passes the clip plays by default; 0 for endless.
    int DefaultPasses() const { return wrap == AnimationWrap::Once ? 1 : (repeat > 0 ? repeat : 0); }

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("length", length);
        v("wrap", wrap);
        v("repeat", repeat);
        v("tracks", tracks);
    }
};

}  // namespace sea
