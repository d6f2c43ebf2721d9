/*
 * Drives Level4 and Level4_2Part through a HeadlessRun, from the map button to the victory or
 * failure view. In Level4, Intro must come before Tasks, which ends when the second scene has
 * opened; there Match leads to Sky, and the way Sky ends decides whether ToMap or FailAndRestart
 * can follow. Each method looks up its nodes and components afresh, since a scene change replaces
 * them. Input helpers such as DragPaths only perform the gesture, while the stages judge its
 * effect by polling the scene's own state through StepUntil.
 */
#include "helpers/Level4Bot.h"

#include <algorithm>
#include <cmath>

#include "interaction/DragItem.h"
#include "levels/level4/HuoChaiHeCtrl.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "levels/level4/XinHaoDanTeach.h"
#include "levels/props/YanHuoCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "story/PlotDialogueDisplay.h"
#include "story/PlotDialogueDisplayCreater.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"

namespace seatest {

namespace {

constexpr const char* kBtns = "Canvas/BtnView/group_btns_spring";
constexpr const char* kSky = "Canvas/SceneView/FlyingFlares";
constexpr const char* kManager = "Canvas/GameManager";
const char* const kFlares[] = {"X1", "X2", "X3"};

// Both helpers take the same zero-based task number, so button and panel stay paired: task 2 has
// its button under "Btn2/Task" and its props under "Canvas/Panel2".
std::string TaskPath(int k) { return std::string(kBtns) + "/Btn" + std::to_string(k) + "/Task"; }
std::string Props(int k) { return "Canvas/Panel" + std::to_string(k) + "/group_props_spring"; }

// A node part way through a fade does not count, and neither does a null one, so the result of a
// lookup can be passed straight in.
bool Visible(const sea::Node* n) { return n && n->ActiveInHierarchy() && sea::CanvasGroup::AlphaAt(*n) > 0.99f; }

sea::Vec2 Pixel(sea::Vec3 world) { return sea::ScreenPoints::WorldToScreen(world); }

// The bounds are strict. In a 1920 by 1080 window with a margin of 60, x must lie between 60 and
// 1860 and y between 60 and 1020.
bool OnScreen(sea::Vec2 p, float margin) {
    return p.x > margin && p.y > margin && p.x < float(sea::Screen::Width()) - margin &&
           p.y < float(sea::Screen::Height()) - margin;
}

}  // namespace

double Level4Bot::Now() { return run_.GetEngine().Time().Time(); }

void Level4Bot::Stage(const char* name) {
    if (onStage_) onStage_(name);
}

// Keeps the first reason and ignores later ones, so the message names where things went wrong
// first. The false result lets callers return it directly.
bool Level4Bot::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

// Tests the condition before stepping and before looking at the clock, so a condition that already
// holds passes without a frame, even with a limit of zero.
bool Level4Bot::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (!done()) {
        if (Now() > end) return false;
        run_.Step();
    }
    return true;
}

// Asks the bubble's ViewItemDisplay instead of reading alpha as Visible does. A missing node or
// component gives false, so the path can be polled before it exists.
bool Level4Bot::Showing(const std::string& path) {
    sea::Node* n = run_.Find(path);
    auto* d = n ? n->GetComponent<seaside::ViewItemDisplay>() : nullptr;
    return d && d->isShowing() && n->ActiveInHierarchy();
}

// A story panel: each bubble is read for a moment, then the tap anywhere moves on.
bool Level4Bot::TapThroughPanel(const std::string& panel, int bubbles, const char* stage) {
    auto* plot = run_.Get<seaside::PlotDialogueDisplayCreater>(panel);
    if (!plot) return Fail("no dialogue at " + panel);
    // Bubbles are numbered from 1, so a panel with two of them is read as Txt1 and then Txt2. Each
    // must be showing before its tap, otherwise a tap could be spent on the previous bubble.
    for (int k = 1; k <= bubbles; ++k) {
        const std::string bubble = panel + "/Txt" + std::to_string(k);
        if (!StepUntil([&] { return Showing(bubble); }, 8)) return Fail(bubble + " never showed");
        run_.StepSeconds(0.9);
        if (k == 1) Stage(stage);
        run_.Tap(panel + "/nextBtn");
    }
    // The last tap only starts the ending; the caller may go on once the dialogue itself says it
    // is no longer playing.
    if (!StepUntil([&] { return !plot->isPlaying; }, 3)) return Fail(panel + " did not end");
    run_.StepSeconds(0.6);
    return true;
}

// True means that the drag was made, not that it had any effect. Callers check the outcome
// themselves. Both centres are read at the time of the call, so a thing that has moved is picked
// up where it is now.
bool Level4Bot::DragPaths(const std::string& from, const std::string& to) {
    sea::Node* a = run_.Find(from);
    sea::Node* b = run_.Find(to);
    if (!a || !b) return Fail("nothing to drag for " + from + " -> " + to);
    run_.Drag(sea::ScreenPoints::NodeCentre(*a), sea::ScreenPoints::NodeCentre(*b), 14);
    return true;
}

// Presses on `thing`, brings it over `surface` and moves it to and fro by `reach` world units
// until `done`, then lets go.
bool Level4Bot::Rub(const std::string& thing, const std::string& surface, float reach, const std::function<bool()>& done,
                    const std::string& what) {
    sea::Node* a = run_.Find(thing);
    sea::Node* s = run_.Find(surface);
    if (!a || !s) return Fail("nothing to rub for " + what);
    const sea::Vec2 start = sea::ScreenPoints::NodeCentre(*a);
    // Read once, so the strokes expect the surface to stay where it is.
    const sea::Vec3 centre = s->Position();
    run_.Press(start);
    const sea::Vec2 over = Pixel(centre);
    for (int k = 1; k <= 8; ++k) run_.Move(sea::Vec2::Lerp(start, over, float(k) / 8));
    const double end = Now() + 10;
    int stroke = 0;
    while (!done()) {
        if (Now() > end) {
            // The pointer is let go on failure too, so that it is not left pressed.
            run_.Release(over);
            return Fail(what + " was rubbed for 10 s without effect");
        }
        // The direction flips with each stroke, and each stroke starts where the last one ended.
        // With the centre at x = 1 and a reach of 2.5, the first goes from -1.5 to 3.5 and the
        // second from 3.5 back to -1.5.
        const float side = (stroke++ % 2 == 0) ? 1.0f : -1.0f;
        const sea::Vec2 from = Pixel({centre.x - side * reach, centre.y, 0});
        const sea::Vec2 to = Pixel({centre.x + side * reach, centre.y, 0});
        // Testing between moves ends the rubbing in mid-stroke as soon as it has worked. The time
        // limit is looked at only between strokes.
        for (int k = 1; k <= 6 && !done(); ++k) run_.Move(sea::Vec2::Lerp(from, to, float(k) / 6));
    }
    run_.Release(over);
    return true;
}

bool Level4Bot::FromMap() {
    const std::string button = "Canvas/MapView/LevelButtons/3";  // the map names its buttons by index
    run_.StepSeconds(2);  // the level buttons pop in
    sea::Node* n = run_.Find(button);
    if (!n || !n->ActiveInHierarchy()) return Fail("the map has no Level 4 button");
    run_.Tap(button);
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Level4"; }, 20))
        return Fail("the map's Level 4 button did not lead to Level4");
    run_.StepSeconds(1.5);  // the loader fades back in
    return true;
}

// Both scenes keep their opening dialogue at the same path, so this serves either one. What
// follows depends on whether the scene has a task board.
bool Level4Bot::Intro() {
    if (!TapThroughPanel("Canvas/IntroPlot", 2, "intro")) return false;
    if (!run_.Find("Canvas/BtnView")) return true;  // the flare part has no task board
    auto* board = run_.Get<seaside::ViewDisplay>("Canvas/BtnView");
    if (!board || !StepUntil([&] { return board->isShowing(); }, 4)) return Fail("the task board never showed");
    return true;
}

bool Level4Bot::Sweep() {
    auto* broom = run_.Get<seaside::DragItem>(Props(0) + "/Broom");
    if (!broom || !StepUntil([&] { return broom->isActive; }, 5)) return Fail("the broom never became ready");
    run_.StepSeconds(0.6);
    Stage("sweep");
    if (!DragPaths(Props(0) + "/Broom", Props(0) + "/Mess")) return false;
    // One drag onto the mess is enough input; the broom reports its finish some time later, which
    // is what is waited for.
    if (!StepUntil([&] { return broom->isFinish; }, 6)) return Fail("sweeping did not end");
    return true;
}

bool Level4Bot::Litter() {
    const std::pair<const char*, const char*> pieces[] = {{"Bottle", "BagBlue"}, {"Can", "BagGreen"}, {"Cup", "BagYellow"}};
    bool first = true;
    for (auto [piece, bag] : pieces) {
        const std::string path = Props(1) + "/" + piece;
        auto* item = run_.Get<seaside::DragItem>(path);
        if (!item || !StepUntil([&] { return item->isActive; }, 5)) return Fail(path + " never became ready");
        run_.StepSeconds(0.4);
        // std::exchange returns the old value and clears the flag, so the stage is reported before
        // the first piece only.
        if (std::exchange(first, false)) Stage("litter");
        if (!DragPaths(path, Props(1) + "/Bags/" + bag)) return false;
        // A piece counts as binned once nothing is found at its path. Its node may be gone by
        // then, so `item` must not be used after the drag.
        if (!StepUntil([&] { return run_.Find(path) == nullptr; }, 4)) return Fail(path + " did not go into " + bag);
    }
    return true;
}

bool Level4Bot::Pancakes() {
    const std::pair<const char*, const char*> pours[] = {{"Sack", "FlourTarget"}, {"Milk", "MilkTarget"}};
    bool first = true;
    for (auto [what, target] : pours) {
        const std::string path = Props(2) + "/" + what;
        auto* item = run_.Get<seaside::DragItem>(path);
        // Each item is waited for when its turn comes, not up front, so one that becomes active
        // only after the previous pour works too.
        if (!item || !StepUntil([&] { return item->isActive; }, 8)) return Fail(path + " never became ready");
        run_.StepSeconds(0.5);
        if (std::exchange(first, false)) Stage("pancakes");
        if (!DragPaths(path, Props(2) + "/Bowl/" + target)) return false;
        // Unlike the litter, a poured item is judged by its own isFinish flag, so the component
        // has to outlive the pour.
        if (!StepUntil([&] { return item->isFinish; }, 6)) return Fail(std::string(what) + " was not poured");
    }
    return true;
}

bool Level4Bot::Smoke() {
    const std::string fan = Props(3) + "/FanHome/Fan";
    auto* sequence = run_.Get<seaside::UIInteractiveManager>(fan);
    auto* smoke = run_.Get<seaside::YanHuoCtrl>(Props(3) + "/Smoke");
    if (!sequence || !smoke || !StepUntil([&] { return sequence->isPlaying(); }, 5)) return Fail("the fan never became ready");
    run_.StepSeconds(0.6);
    Stage("smoke");
    // The fan sweeps 2.5 world units to each side of the smoke until its value reaches 1.
    return Rub(fan, Props(3) + "/Smoke", 2.5f, [&] { return smoke->value >= 1.0f; }, "the smoke");
}

bool Level4Bot::Crate() {
    const std::string scissors = Props(4) + "/ScissorsHome/Scissors";
    auto* sequence = run_.Get<seaside::UIInteractiveManager>(scissors);
    if (!sequence || !StepUntil([&] { return sequence->isPlaying(); }, 5)) return Fail("the scissors never became ready");
    run_.StepSeconds(0.6);
    Stage("crate");
    // Nothing is checked after the cut here; Tasks notices a cut that did not work when the task
    // is not checked off.
    return DragPaths(scissors, Props(4) + "/Crate/Lid/CutSpot");
}

bool Level4Bot::Tasks() {
    // The position in this array is the task number used for the button and the panel, so the
    // order must match the scene's.
    const std::function<bool()> tasks[] = {[this] { return Sweep(); }, [this] { return Litter(); },
                                           [this] { return Pancakes(); }, [this] { return Smoke(); },
                                           [this] { return Crate(); }};
    for (int k = 0; k < int(std::size(tasks)); ++k) {
        auto* task = run_.Get<seaside::UIInteractiveManager>(TaskPath(k));
        // Index 0 is the step in which the task waits for its tap. Tapping before that would be
        // lost, and the pause after it lets the button settle.
        if (!task || !StepUntil([&] { return task->currentIndex == 0; }, 8))
            return Fail("task " + std::to_string(k) + " never waited for its tap");
        run_.StepSeconds(0.8);
        if (k == 0) Stage("tasks");
        run_.Tap(TaskPath(k));
        auto* flow = run_.Get<seaside::UIInteractiveManager>("Canvas/Panel" + std::to_string(k) + "/Flow");
        // A negative index means that the panel's flow has not started, so its props are not
        // touched before this turns 0 or more.
        if (!flow || !StepUntil([&] { return flow->currentIndex >= 0; }, 4))
            return Fail("task " + std::to_string(k) + "'s panel never opened");
        if (!tasks[k]()) return false;
        // The props being done is not the end of a task. The next button is tried only after this
        // one has its check mark.
        if (!StepUntil([&] { return task->isFinish; }, 12)) return Fail("task " + std::to_string(k) + " was not checked off");
    }
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Level4_2Part"; }, 20))
        return Fail("the tasks did not lead to Level4_2Part");
    run_.StepSeconds(1.5);  // the loader fades back in
    return true;
}

bool Level4Bot::Match() {
    auto* intro = run_.Get<seaside::PlotDialogueDisplayCreater>("Canvas/IntroPlot");
    // Not playing alone would also be true of a dialogue that has not begun, so the index must
    // have passed the last text as well: with two texts it has to be at least 2. If there is no
    // dialogue, `over` is false and TapThroughPanel reports it.
    const bool over = intro && !intro->isPlaying && intro->index >= int(intro->texts.size());
    if (!over && !TapThroughPanel("Canvas/IntroPlot", 2, "dusk")) return false;
    auto* match = run_.Get<seaside::UIInteractiveManager>("Canvas/HuoChaiView/MatchHome/Match");
    auto* box = run_.Get<seaside::HuoChaiHeCtrl>("Canvas/HuoChaiView/MatchBox");
    if (!match || !box || !StepUntil([&] { return match->isPlaying(); }, 5)) return Fail("the match never became ready");
    run_.StepSeconds(1.0);
    Stage("match");
    if (!Rub("Canvas/HuoChaiView/MatchHome/Match", "Canvas/HuoChaiView/MatchBox/StrikeSurface", 1.4f,
             [&] { return box->value >= 1.0f; }, "the match"))
        return false;
    auto* burning = run_.Get<seaside::UIInteractiveManager>("Canvas/HuoChaiView/BurningHome/BurningMatch");
    // The burning match is another node with its own sequence, and it is dragged only once that
    // sequence has reached step 2.
    if (!burning || !StepUntil([&] { return burning->currentIndex == 2; }, 5)) return Fail("the burning match was not ready");
    run_.StepSeconds(0.6);
    Stage("fuses");
    // The burning match carried from its place to each fuse in turn; let go, it goes back.
    const std::string home = "Canvas/HuoChaiView/BurningHome/BurningMatch";
    for (const char* name : kFlares) {
        const std::string path = std::string("Canvas/SceneView/Flares/") + name;
        sea::Node* flare = run_.Find(path);
        if (!flare) return Fail("no flare " + path);
        // Lighting switches the fuse's collider off, and it is removed soon after.
        const sea::Ref<sea::Collider2D> collider(flare->GetComponent<sea::Collider2D>());
        if (!DragPaths(home, path)) return false;
        // Alive comes first because the collider may already be removed, and Enabled can be asked
        // only of one that still exists.
        if (!StepUntil([&] { return !collider.Alive() || !collider->Enabled(); }, 2))
            return Fail(path + " did not light");
        // Gives the match time to return before the next drag, which starts from wherever it is
        // then.
        run_.StepSeconds(0.4);
    }
    // The end of this step is read from the run's trace, where an "IsFinish" log entry marks it.
    if (!StepUntil([&] { return run_.TraceHas("log", "IsFinish"); }, 10)) return Fail("the fuse step did not end");
    return true;
}

// Taps the hovering tutorial flare, else the flying flare furthest along that is well inside the
// window; false when there is none to tap this frame.
bool Level4Bot::TapFlare() {
    sea::Node* sky = run_.Find(kSky);
    if (!sky) return false;
    sea::Node* best = nullptr;
    float bestX = -1e9f;
    for (const auto& child : sky->Children()) {
        auto* body = child->GetComponent<sea::Rigidbody2D>();
        // Children without a body are not flares, and one that is being destroyed can no longer be
        // tapped.
        if (!body || child->IsDestroying()) continue;
        const sea::Vec2 p = sea::ScreenPoints::NodeCentre(*child);
        if (!OnScreen(p, 60)) continue;
        // The tutorial flare sets bestX to 1e9, which no screen position exceeds, so it wins
        // wherever it is. Without it the largest x wins: of flares at 400 and 900 the second is
        // tapped.
        if (child->GetComponent<seaside::XinHaoDanTeach>() || p.x > bestX) {
            best = child.get();
            bestX = child->GetComponent<seaside::XinHaoDanTeach>() ? 1e9f : p.x;
        }
    }
    if (!best) return false;
    run_.Tap(sea::ScreenPoints::NodeCentre(*best));
    // Counts taps sent, whether or not they hit. Sky goes by the manager's own count instead.
    ++taps_;
    return true;
}

bool Level4Bot::Sky(int taps) {
    auto* manager = run_.Get<seaside::Lv4_2GameManager>(kManager);
    if (!manager) return Fail("no flare manager");
    // The tutorial flare hovers with the hand on it.
    auto hovering = [&] {
        sea::Node* sky = run_.Find(kSky);
        if (!sky || sky->ChildCount() == 0) return false;
        // The tutorial flare is expected to be the first child, and zero gravity on its body shows
        // that it has stopped to hover.
        auto* body = sky->Child(0)->GetComponent<sea::Rigidbody2D>();
        return body && body->GravityScale() == 0;
    };
    if (!StepUntil(hovering, 12)) return Fail("the tutorial flare never hovered");
    Stage("sky");
    const double end = Now() + 60;
    // At least one tap is always made, even for `taps` of 0, because the other flares wait for the
    // tutorial one. The loop follows the manager's count, so a tap that missed is simply followed
    // by another.
    while (manager->clickTime < std::max(taps, 1)) {
        if (Now() > end) return Fail("only " + std::to_string(manager->clickTime) + " flares tapped in a minute");
        // With nothing to tap it lets six steps pass and looks again. After a tap it waits longer,
        // so that the hit can register before a new target is chosen.
        if (!TapFlare()) run_.Step(6);
        else run_.StepSeconds(0.25);
    }
    sea::Node* fireworks = run_.Find("Canvas/SceneView/Fireworks");
    auto* failure = run_.Get<seaside::PlotDialogueDisplayCreater>("Canvas/FailurePlot");
    // Either ending counts as success here: fireworks for a good result or the failure dialogue
    // for a poor one. The caller has to know which to expect and go on with ToMap or
    // FailAndRestart.
    if (!StepUntil([&] { return (fireworks && fireworks->ActiveSelf()) || (failure && failure->isPlaying); }, 45))
        return Fail("the sky step did not end");
    return true;
}

bool Level4Bot::ToMap() {
    auto* story = run_.Get<seaside::PlotDialogueDisplay>("Canvas/SuccessStory");
    if (!story || !StepUntil([&] { return story->currentIndex == 0; }, 10)) return Fail("the success dialogue never came");
    for (const char* bubble : {"Canvas/SuccessStory/Bubble1", "Canvas/SuccessStory/Bubble2"}) {
        if (!StepUntil([&] { return Visible(run_.Find(bubble)); }, 5)) return Fail(std::string(bubble) + " never showed");
        run_.StepSeconds(0.9);
        // Only the path of the first bubble ends in '1', so the stage is reported once.
        if (std::string(bubble).back() == '1') Stage("success");
        run_.Tap("Canvas/SuccessStory/Next");
    }
    const char* toMap = "Canvas/Victory/group_button_spring/ToMapBtn";
    if (!StepUntil([&] { return Visible(run_.Find(toMap)); }, 8)) return Fail("no victory button");
    // The button has to settle after it appears before it is pressed.
    run_.StepSeconds(0.8);
    Stage("victory");
    run_.Tap(toMap);
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Map"; }, 15))
        return Fail("the victory button did not lead to the map");
    return true;
}

bool Level4Bot::FailAndRestart() {
    // Taken before anything is tapped, so that it refers to the manager of the round that was
    // lost.
    sea::Ref<sea::Node> oldManager(run_.Find(kManager));
    if (!TapThroughPanel("Canvas/FailurePlot", 2, "failure-dialogue")) return false;
    const char* retry = "Canvas/Failure/group_button_spring/RetryBtn";
    if (!StepUntil([&] { return Visible(run_.Find(retry)); }, 8)) return Fail("no failure view");
    run_.StepSeconds(0.8);
    Stage("failure");
    run_.Tap(retry);
    // The scene has the same name before and after the restart, so the name alone proves nothing.
    // The old manager must be gone and a new one found at its path.
    if (!StepUntil([&] { return !oldManager.Alive() && run_.Host().Scenes().ActiveSceneName() == "Level4_2Part" &&
                                run_.Find(kManager); },
                   15))
        return Fail("the restart did not load Level4_2Part anew");
    run_.StepSeconds(1.5);
    return true;
}

}  // namespace seatest
