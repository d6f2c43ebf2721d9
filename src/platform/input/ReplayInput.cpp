/*
 * Turns a parsed script into queued input events, one Poll per frame. Poll first finishes what
 * earlier frames left open, the key releases and then the tap or drag held in active_, and only
 * then takes up steps that have come due. Start fixes a pointer step's points in pixels, traces
 * the step and queues its first event; Advance queues the rest of a tap or drag on later polls. A
 * point that cannot be resolved goes to Stop, and from then on Poll does nothing.
 */
#include "platform/input/ReplayInput.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Screen.h"

namespace sea {

namespace {
// Game times are sums of float steps: a step due at 1.0 fires on the frame at 0.99999...
constexpr double kTimeSlack = 1e-6;

// Two very large floats would not fit in 64 characters; snprintf then cuts the text short and
// still terminates it.
std::string Describe(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(p.x), double(p.y));
    return buf;
}
const char* ActionName(ReplayAction action) {
    switch (action) {
        case ReplayAction::Tap:
            return "tap";
        case ReplayAction::Press:
            return "press";
        case ReplayAction::Move:
            return "move";
        case ReplayAction::Release:
            return "release";
        case ReplayAction::Drag:
            return "drag";
        case ReplayAction::Key:
            break;
    }
    return "key";
}
}  // namespace

ReplayInput::ReplayInput(Engine& engine, ReplayScript script) : engine_(engine), script_(std::move(script)) {}

void ReplayInput::Poll() {
    if (failed_) return;
    // Releases are queued ahead of new presses, so the same key in steps due on successive frames
    // goes up before it goes down again.
    for (auto& k : keysToRelease_) Input::Queue(InputEvent::Key(k, false));
    keysToRelease_.clear();
    bool pointerBusy = false;
    if (active_) {
        Advance();
        // Stays true even when Advance has just queued the release, so the next pointer step waits
        // one more frame. Two taps both at 1.0 give press, release, press, release on four
        // successive frames.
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
        // The step stays at next_ and is tried again next frame. Steps are taken strictly in
        // order, so a key step behind it waits too.
        if (pointerBusy) break;
        if (!Start(step)) return;
        ++next_;
        pointerBusy = true;
    }
}

// Runs when the step starts, so a path means the node's place at that moment. Pixel points are
// returned as given, without the window check below.
std::optional<Vec2> ReplayInput::Resolve(const ReplayStep& step, const ReplayPoint& p) {
    if (!p.isPath) return p.pixels;
    Node* n = engine_.FindNode(p.path);
    if (!n || !n->ActiveInHierarchy() || n->IsDestroying()) {
        Stop(step, "no active node '" + p.path + "'");
        return std::nullopt;
    }
    const Vec2 centre = ScreenPoints::NodeCentre(*n);
    const Vec2 screen = Screen::Size();
    // Written as a negated test so that a NaN centre fails as well. The far edges are excluded: in
    // a window 1280 wide, x = 1279.5 passes and 1280 stops the run.
    if (!(centre.x >= 0 && centre.y >= 0 && centre.x < screen.x && centre.y < screen.y)) {
        Stop(step, "node '" + p.path + "' has its centre at " + Describe(centre) + ", outside the " +
                       std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + " window");
        return std::nullopt;
    }
    return centre;
}

// Nothing in this class clears failed_ again, so a stop is final and Finished stays false even if
// the last step caused it.
void ReplayInput::Stop(const ReplayStep& step, const std::string& why) {
    Log::Error("Replay " + script_.Source() + " line " + std::to_string(step.line) + ": " + why + "; the run stops");
    failed_ = true;
    active_.reset();
    engine_.RequestQuit(3);
}

void ReplayInput::TraceStep(const ReplayStep& step, Vec2 at, std::optional<Vec2> to) const {
    nlohmann::json fields{{"action", ActionName(step.action)}, {"x", at.x}, {"y", at.y}};
    if (step.point.isPath) fields["path"] = step.point.path;
    if (to) {
        fields["toX"] = to->x;
        fields["toY"] = to->y;
        if (step.to.isPath) fields["toPath"] = step.to.path;
    }
    engine_.GetTrace().Record("input", std::move(fields));
}

// Returns false only after Stop has run. Both ends of a drag are resolved before anything is
// traced or queued, so a bad target leaves no button held down.
bool ReplayInput::Start(const ReplayStep& step) {
    std::optional<Vec2> at = Resolve(step, step.point);
    if (!at) return false;
    std::optional<Vec2> to;
    if (step.action == ReplayAction::Drag) {
        to = Resolve(step, step.to);
        if (!to) return false;
    }
    TraceStep(step, *at, to);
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
            active_ = Active{step, *at, *at};
            return true;
        case ReplayAction::Drag: {
            Input::Queue(InputEvent::MouseButton(0, true, *at));
            Debug(step, "drag press", *at);
            Active a{step, *at, *to};
            a.start = engine_.Time().Time();
            const Clock& clock = engine_.Time();
            // With a fixed step the length becomes a whole number of moves: 0.6 s at 0.02 s per
            // frame gives 30. A drag of 0 s rounds to 0 and is raised to 1, which keeps the
            // divisor in Advance above zero.
            if (clock.FixedStep())
                a.frames = std::max(1, int(std::lround(double(step.seconds) / double(clock.FixedStepSeconds()))));
            active_ = a;
            return true;
        }
        // Poll handles key steps itself and does not pass them here.
        case ReplayAction::Key:
            return true;
    }
    return true;
}

// Needs active_ to be set. A tap is released on the first call. A drag with frames = 3 moves at t
// = 1/3, 2/3 and 1 on three calls and releases on the fourth.
void ReplayInput::Advance() {
    Active& a = *active_;
    if (a.step.action == ReplayAction::Tap || a.arrived) {
        Input::Queue(InputEvent::MouseButton(0, false, a.to));
        Debug(a.step, a.step.action == ReplayAction::Tap ? "tap release" : "drag release", a.to);
        // The reference a points into active_ and is invalid from here on, so the release and its
        // debug line have to come first.
        active_.reset();
        return;
    }
    ++a.frame;
    // This default stands for a drag of 0 seconds without a fixed step, which arrives with its
    // first move and avoids a division by zero.
    float t = 1;
    if (engine_.Time().FixedStep()) t = float(a.frame) / float(a.frames);
    else if (a.step.seconds > 0) t = float((engine_.Time().Time() - a.start) / double(a.step.seconds));
    if (t >= 1) {
        t = 1;
        a.arrived = true;
    }
    // The last move uses the target itself, so it lands exactly where the release will, with no
    // interpolation rounding.
    const Vec2 p = a.arrived ? a.to : Vec2::Lerp(a.from, a.to, t);
    Input::Queue(InputEvent::MouseMove(p));
    Debug(a.step, "drag move", p);
}

void ReplayInput::Debug(const ReplayStep& step, const std::string& what, Vec2 at) const {
    if (debug_) debug_("replay line " + std::to_string(step.line) + ": " + what + " " + Describe(at));
}

}  // namespace sea
