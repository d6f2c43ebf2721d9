/*
 * Turns script steps into queued mouse and key events, one Poll per frame. A Poll first releases
 * the keys pressed in the previous one, then takes the running tap or drag one frame further, then
 * starts the steps that are due. next_ marks the first step not yet started, and active_ holds a
 * tap or drag that still owes events. A node path that cannot be resolved sets failed_, after
 * which Poll does nothing.
 */
#include "platform/input/ReplayInput.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenPoints.h"

namespace sea {

namespace {
// Game times are sums of float steps: a step due at 1.0 fires on the frame at 0.99999...
constexpr double kTimeSlack = 1e-6;

std::string Describe(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(p.x), double(p.y));
    return buf;
}
}  // namespace

ReplayInput::ReplayInput(Engine& engine, ReplayScript script) : engine_(engine), script_(std::move(script)) {}

void ReplayInput::Poll() {
    if (failed_) return;
    for (auto& k : keysToRelease_) Input::Queue(InputEvent::Key(k, false));
    keysToRelease_.clear();
    bool pointerBusy = false;
    // The frame counts as taken even when Advance has just queued the release, so the next pointer
    // step starts a frame later at the earliest.
    if (active_) {
        Advance();
        pointerBusy = true;
    }
    const double now = engine_.Time().Time();
    const auto& steps = script_.Steps();
    while (next_ < steps.size() && steps[next_].at <= now + kTimeSlack) {
        const ReplayStep& step = steps[next_];
        if (step.action == ReplayAction::Key) {
            Input::Queue(InputEvent::Key(step.key, true));
            keysToRelease_.push_back(step.key);
            if (debug_) debug_("replay line " + std::to_string(step.line) + ": key " + step.key);
            ++next_;
            continue;
        }
        // A waiting pointer step also holds back the keys behind it, which keeps file order: with
        // a tap and then a key due during a drag, neither fires until the tap can start.
        if (pointerBusy) break;
        if (!Start(step)) return;
        ++next_;
        pointerBusy = true;
    }
}

// A path is looked up when its step starts, so the node may be created or moved until then. An
// inactive or dying node counts as missing.
std::optional<Vec2> ReplayInput::Resolve(const ReplayStep& step, const ReplayPoint& p) {
    if (!p.isPath) return p.pixels;
    Node* n = engine_.FindNode(p.path);
    if (n && n->ActiveInHierarchy() && !n->IsDestroying()) return ScreenPoints::NodeCentre(*n);
    Log::Error("Replay " + script_.Source() + " line " + std::to_string(step.line) + ": no active node '" + p.path +
               "'; the run stops");
    failed_ = true;
    active_.reset();
    engine_.RequestQuit(3);
    return std::nullopt;
}

bool ReplayInput::Start(const ReplayStep& step) {
    std::optional<Vec2> at = Resolve(step, step.point);
    if (!at) return false;
    switch (step.action) {
        case ReplayAction::Press:
            Input::Queue(InputEvent::MouseButton(0, true, *at));
            Debug(step, "press", *at);
            return true;
        case ReplayAction::Move:
            Input::Queue(InputEvent::MouseMove(*at));
            Debug(step, "move", *at);
            return true;
        case ReplayAction::Release:
            Input::Queue(InputEvent::MouseButton(0, false, *at));
            Debug(step, "release", *at);
            return true;
        case ReplayAction::Tap:
            Input::Queue(InputEvent::MouseButton(0, true, *at));
            Debug(step, "tap press", *at);
            // The release reuses the press position, even if the node moves in between.
            active_ = Active{step, *at, *at};
            return true;
        case ReplayAction::Drag: {
            // Both ends are resolved before the press is queued, so a missing target leaves no
            // button held. The end point is fixed here and does not follow its node.
            std::optional<Vec2> to = Resolve(step, step.to);
            if (!to) return false;
            Input::Queue(InputEvent::MouseButton(0, true, *at));
            Debug(step, "drag press", *at);
            Active a{step, *at, *to};
            a.start = engine_.Time().Time();
            const Clock& clock = engine_.Time();
            // A drag of 0.6 s at a step of 0.02 s gets 30 moves. The minimum of 1 keeps a drag of
            // 0 seconds from dividing by zero in Advance.
            if (clock.FixedStep())
                a.frames = std::max(1, int(std::lround(double(step.seconds) / double(clock.FixedStepSeconds()))));
            active_ = a;
            return true;
        }
        case ReplayAction::Key:
            return true;
    }
    return true;
}

// Needs active_ to be set. With frames = 2, a drag's first call queues the midpoint, the second
// the end point and the third the release.
void ReplayInput::Advance() {
    Active& a = *active_;
    if (a.step.action == ReplayAction::Tap || a.arrived) {
        Input::Queue(InputEvent::MouseButton(0, false, a.to));
        Debug(a.step, a.step.action == ReplayAction::Tap ? "tap release" : "drag release", a.to);
        // a refers into active_, so the reset comes after its last use.
        active_.reset();
        return;
    }
    ++a.frame;
    // Without a fixed step, t follows elapsed game time, so the number of moves depends on the
    // frame rate; a drag of 0 seconds keeps t = 1 and arrives at once.
    float t = 1;
    if (engine_.Time().FixedStep()) t = float(a.frame) / float(a.frames);
    else if (a.step.seconds > 0) t = float((engine_.Time().Time() - a.start) / double(a.step.seconds));
    if (t >= 1) {
        t = 1;
        a.arrived = true;
    }
    const Vec2 p = a.arrived ? a.to : Vec2::Lerp(a.from, a.to, t);
    Input::Queue(InputEvent::MouseMove(p));
    Debug(a.step, "drag move", p);
}

void ReplayInput::Debug(const ReplayStep& step, const std::string& what, Vec2 at) const {
    if (debug_) debug_("replay line " + std::to_string(step.line) + ": " + what + " " + Describe(at));
}

}  // namespace sea
