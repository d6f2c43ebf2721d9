#pragma once
// Plays a replay script as input, one frame at a time. A step fires at the first frame whose
// game time reaches its "at". Pointer steps drive the left mouse button: a tap is a press and a
// release one frame apart, a drag presses, moves in equal steps every frame for its seconds and
// releases on the frame after it arrived. A pointer step waits until the one before it is done
// (at most one pointer step starts per frame); a key is pressed at its time and released on the
// next frame. A replay does only what a player could: a node path is the centre of that node
// on screen, and a path that names no active node, or a node whose centre lies outside the
// window, stops the replay and the run with exit code 3. Each pointer step is traced as it
// starts: {"kind": "input", "action": "tap"|"press"|"move"|"release"|"drag", "x", "y"} in pixels,
// with "path" when given by node path, and for a drag also "toX", "toY" and "toPath".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/ReplayScript.h"

namespace sea {

class Engine;

class ReplayInput : public InputSource {
public:
    /// Plays `script` on an engine that outlives this source.
    ReplayInput(Engine& engine, ReplayScript script);
    /// Queues this frame's events of the script.
    void Poll() override;

    /// Every step has been played (the last tap or drag included).
    bool Finished() const { return !failed_ && next_ >= script_.Steps().size() && !active_; }
    /// Stopped at a path that names no active node or a node outside the window.
    bool Failed() const { return failed_; }
    /// Receives one line per injected event (debug output: neither logged nor traced).
    void SetDebugSink(std::function<void(const std::string&)> sink) { debug_ = std::move(sink); }

private:
    struct Active {
        ReplayStep step;
        Vec2 from, to;
        int frame = 0;      // frames played after the press
        int frames = 1;     // move frames of a drag (fixed step)
        double start = 0;   // game time of the press
        bool arrived = false;
    };
    bool Start(const ReplayStep& step);
    void Advance();
    std::optional<Vec2> Resolve(const ReplayStep& step, const ReplayPoint& p);
    void Stop(const ReplayStep& step, const std::string& why);
    void TraceStep(const ReplayStep& step, Vec2 at, std::optional<Vec2> to) const;
    void Debug(const ReplayStep& step, const std::string& what, Vec2 at) const;

    Engine& engine_;
    ReplayScript script_;
    size_t next_ = 0;
    std::optional<Active> active_;
    std::vector<std::string> keysToRelease_;
    bool failed_ = false;
    std::function<void(const std::string&)> debug_;
};

}  // namespace sea
