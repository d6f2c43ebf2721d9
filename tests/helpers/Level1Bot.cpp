/*
 * Drives one level from start to finish by synthetic pointer input, turning node positions into
 * screen pixels and sending presses, moves and releases through the shared run. Waiting is done by
 * stepping frames until a condition on live scene state holds or a time limit passes. Stages must
 * run in order, since each one waits for nodes that become ready only once the stage before it has
 * been played. The first step to fail records its reason and returns false, which the callers pass
 * straight up, so nothing later runs.
 */
#include "helpers/Level1Bot.h"

#include <cmath>

#include "effects/ImageChange.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/OperatingArmCtrl.h"
#include "levels/level1/ShaCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace seatest {

namespace {

constexpr const char* kTools = "Canvas/Tools";
constexpr const char* kPile = "Canvas/Pile";
constexpr const char* kCastle = "Canvas/Castle";
constexpr const char* kMapButton = "Canvas/Victory/group_button_spring/ToMapBtn";
// One row per shaping stage. The names are also the node names under each list's Content, so they
// must match the scene.
const char* const kLooks[3][3] = {{"Wall", "Round", "Steps"}, {"Square", "Cone", "Shell"}, {"Flag", "Dome", "Spire"}};
const char* const kDecorations[] = {"Flag", "Shell", "Star", "Coral", "Flower", "Fish"};

// Null counts as not visible, so a path that does not resolve yet can be polled. The alpha test
// keeps a node that is still fading in from counting as shown.
bool Visible(const sea::Node* n) { return n && n->ActiveInHierarchy() && sea::CanvasGroup::AlphaAt(*n) > 0.99f; }

}  // namespace

double Level1Bot::Now() { return run_.GetEngine().Time().Time(); }

// Keeps only the first reason, which is the most specific one when an outer step fails as well.
// Returning false lets callers write `return Fail(...)`.
bool Level1Bot::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

void Level1Bot::Stage(const std::string& name) {
    if (observer_) observer_(name);
}

// Tests the condition before stepping, so one that already holds costs no frame. The limit is
// measured on the engine's clock, which moves on as frames are stepped, not on real time.
bool Level1Bot::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (!done()) {
        if (Now() > end) return false;
        run_.Step();
    }
    return true;
}

bool Level1Bot::WaitShown(const std::string& path, const std::string& missing, double maxSeconds) {
    if (!StepUntil([&] { return Visible(run_.Find(path)); }, maxSeconds)) return Fail(missing);
    run_.StepSeconds(0.6);  // it has settled where it comes in
    return true;
}

// A point `local` UI units from the middle of the node's rectangle, on screen.
sea::Vec2 Level1Bot::Screen(const sea::Node& node, sea::Vec2 local) const {
    // The rectangle's middle need not be the node's origin, so the offset is added to that middle
    // before the node's transform is applied. A node without a rectangle is measured from its
    // origin.
    const sea::Vec2 middle = node.HasRect() ? node.LocalRect().Center() : sea::Vec2{};
    return sea::ScreenPoints::WorldToScreen(node.TransformPoint({middle.x + local.x, middle.y + local.y, 0}));
}

bool Level1Bot::FromMap() {
    run_.StepSeconds(2.5);  // the level buttons pop in
    run_.Tap("Canvas/MapView/LevelButtons/0");
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Level1"; }, 20))
        return Fail("the level-1 button did not open the level");
    return true;
}

// Presses the tool, carries it onto the target and rubs in small circles until its follow step
// (the sequence's first) is over, then lets go.
bool Level1Bot::RubTool(const std::string& tool, const std::string& target) {
    sea::Node* toolNode = run_.Find(tool);
    sea::Node* targetNode = run_.Find(target);
    auto* sequence = toolNode ? toolNode->GetComponent<seaside::UIInteractiveManager>() : nullptr;
    if (!sequence || !targetNode) return Fail("no tool " + tool + " or target " + target);
    if (!StepUntil([&] { return sequence->isPlaying(); }, 8)) return Fail(tool + " never became ready");
    run_.StepSeconds(0.3);
    // Read only once the sequence is playing; a change from this index is what ends the rubbing
    // below.
    const int step = sequence->currentIndex;
    const sea::Vec2 from = Screen(*toolNode);
    const sea::Vec2 to = Screen(*targetNode);
    run_.Press(from);
    for (int i = 1; i <= 12; ++i) run_.Move(from + (to - from) * (float(i) / 12));
    const double end = Now() + 12;
    float angle = 0;
    // Either a new step or the end of the sequence counts as done, so a tool whose rubbing is its
    // last step also gets out of the loop.
    while (sequence->currentIndex == step && sequence->isPlaying()) {
        if (Now() > end) {
            run_.Release(to);
            return Fail(tool + " rubbed for 12 s without finishing");
        }
        // Half a radian a frame on a circle of 40 pixels moves the pointer about 20 pixels each
        // time and closes a circle in roughly 13 frames.
        angle += 0.5f;
        run_.Move(to + sea::Vec2{std::cos(angle), std::sin(angle)} * 40.0f);
    }
    run_.Release(to);
    run_.StepSeconds(0.2);
    return true;
}

bool Level1Bot::FillPile() {
    auto* pile = run_.Get<seaside::ShaCtrl>(kPile);
    if (!pile) return Fail("no pile");
    Stage("start");
    const char* const tools[] = {"Slot0/Tong0", "Slot1/Tong1", "Slot2/Tong2", "Slot3/PenShui"};
    for (const char* tool : tools) {
        if (!RubTool(std::string(kTools) + "/" + tool, kPile)) return false;
    }
    // Letting go of the last tool is not enough: the stage ends only when the pile's own value has
    // reached 1.
    if (!StepUntil([&] { return pile->displayValue3 >= 1.0f; }, 3)) return Fail("the pile was not wetted");
    Stage("pile");
    return true;
}

// Picks a look (by the seed), confirms it and rubs the stage's heap away with the stage's spade.
bool Level1Bot::ShapeStage(int stage) {
    const std::string n = std::to_string(stage);
    const std::string list = "Canvas/YangShi" + n;
    if (!WaitShown(list, "style list " + n + " did not come in")) return false;
    // Adding the stage number shifts the column from stage to stage. Seed 7 gives columns 2, 0 and
    // 1, so Steps, Square and Dome.
    const char* look = kLooks[stage - 1][(seed_ + uint32_t(stage)) % 3];
    choices_.push_back(look);
    run_.Tap(list + "/Viewport/Content/" + look);
    // The accepting button is a sibling of the list, such as Canvas/YangShi1OK, not a child of it.
    if (!WaitShown(list + "OK", "the button accepting style " + n + " did not show", 4)) return false;
    Stage("style" + n);
    run_.Tap(list + "OK");

    const std::string shovelPath = std::string(kTools) + "/ShovelSlot/ChanZi" + n;
    sea::Node* shovel = run_.Find(shovelPath);
    sea::Node* lump = run_.Find(std::string(kCastle) + "/Lump" + n);
    auto* sequence = shovel ? shovel->GetComponent<seaside::UIInteractiveManager>() : nullptr;
    auto* picture = lump ? lump->GetComponent<seaside::ImageChange>() : nullptr;
    if (!sequence || !picture) return Fail("no spade or heap for stage " + n);
    if (!StepUntil([&] { return sequence->currentIndex == 2 && Visible(shovel) && Visible(lump); }, 6))
        return Fail("spade " + n + " did not become ready");
    run_.StepSeconds(0.4);
    // The spade's tip (110 units below its middle) is what rubs: aim the finger above each spot.
    const sea::Node* tip = shovel->Find("Tip");
    // The offset from tip to middle, in pixels. With the middle at (600, 300) and the tip at (600,
    // 410) it is (0, -110), so rubbing the spot (500, 500) means holding the finger at (500, 390).
    const sea::Vec2 grip = Screen(*shovel) - Screen(*tip);
    const sea::Vec2 size = lump->RectSize();
    const sea::Vec2 start = Screen(*shovel);
    run_.Press(start);
    const sea::Vec2 first = Screen(*lump, {-size.x / 2, size.y / 2}) + grip;
    for (int i = 1; i <= 10; ++i) run_.Move(start + (first - start) * (float(i) / 10));
    const double end = Now() + 40;
    bool right = true;
    while (!picture->IsFinished()) {
        // Checked only between whole passes over the heap, so a pass under way when the 40 seconds
        // run out is still completed.
        if (Now() > end) {
            run_.Release(first);
            return Fail("heap " + n + " was rubbed for 40 s and is at " + std::to_string(picture->completion));
        }
        // Rows start 20 units inside the edge and lie 45 apart: a heap 200 high is swept at 80,
        // 35, -10 and -55. The finish test in both loops stops the rubbing as soon as the picture
        // is done.
        for (float y = size.y / 2 - 20; y > -size.y / 2 && !picture->IsFinished(); y -= 45) {
            for (int k = 0; k <= 24 && !picture->IsFinished(); ++k) {
                const float t = float(k) / 24;
                // Runs from one side to the other and stays 15 units inside each edge.
                const float x = (right ? -0.5f + t : 0.5f - t) * (size.x - 30);
                run_.Move(Screen(*lump, {x, y}) + grip);
            }
            // The next row starts on the side where this one ended, so the finger never jumps
            // across the heap between rows.
            right = !right;
        }
    }
    run_.Release(Screen(*lump) + grip);
    return true;
}

bool Level1Bot::Shape() {
    for (int stage = 1; stage <= 3; ++stage)
        if (!ShapeStage(stage)) return false;
    return true;
}

// Scrolls the decoration list with the finger until the entry is wholly in view.
bool Level1Bot::RevealEntry(const std::string& entry) {
    sea::Node* viewport = run_.Find("Canvas/DecoList/Viewport");
    sea::Node* button = run_.Find("Canvas/DecoList/Viewport/Content/" + entry);
    if (!viewport || !button) return Fail("no decoration " + entry);
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Measured afresh on every attempt, because the list has moved since the last one.
        const sea::Rect view = sea::ScreenPoints::ScreenBounds(*viewport);
        const sea::Rect r = sea::ScreenPoints::ScreenBounds(*button);
        if (r.y >= view.y && r.y + r.h <= view.y + view.h) return true;
        // Screen y grows downwards: an entry below the view needs the list pushed up.
        const float push = r.y + r.h > view.y + view.h ? -view.h * 0.4f : view.h * 0.4f;
        // Starts half the push away from the view's middle, so the stroke is centred and stays
        // inside the view. For a view 500 high and an entry below it, the finger goes from 100
        // pixels under the middle to 100 above.
        const sea::Vec2 from{view.x + view.w * 0.5f, view.y + view.h * 0.5f - push * 0.5f};
        run_.Press(from);
        for (int i = 1; i <= 10; ++i) run_.Move(from + sea::Vec2{0, push * float(i) / 10});
        run_.Release(from + sea::Vec2{0, push});
        run_.StepSeconds(0.4);
    }
    return Fail("decoration " + entry + " could not be scrolled into view");
}

// Pulls an entry sideways out of the list, carries the arm's copy to `at` (UI units from the
// castle's middle), lets go and taps the empty beach to end the placing.
bool Level1Bot::PlaceDecoration(const std::string& entry, sea::Vec2 at) {
    if (!RevealEntry(entry)) return false;
    sea::Node* button = run_.Find("Canvas/DecoList/Viewport/Content/" + entry);
    sea::Node* castle = run_.Find(kCastle);
    auto* puzzle = run_.Get<seaside::PuzzleCtrl>("Canvas/Puzzle");
    auto* arm = run_.Get<seaside::OperatingArmCtrl>("Canvas/Arm");
    if (!button || !castle || !puzzle || !arm) return Fail("no decoration " + entry);
    const sea::Vec2 from = Screen(*button);
    run_.Press(from);
    for (int i = 1; i <= 4; ++i) run_.Move(from + sea::Vec2{-12.0f * float(i), 0});
    // Valid only after the four sideways moves above, 48 pixels in all, which make the arm take up
    // a copy.
    seaside::PuzzleItem* copy = arm->dragItem.Get();
    if (!arm->isActive || !copy) {
        run_.Release(from);
        return Fail("pulling " + entry + " out of the list gave the arm nothing to place");
    }
    // The copy moves with the finger: carry it by what separates it from its spot.
    const sea::Vec2 pulled = from + sea::Vec2{-48, 0};
    const sea::Vec2 to = pulled + (Screen(*castle, at) - Screen(copy->GetNode()));
    for (int i = 1; i <= 14; ++i) run_.Move(pulled + (to - pulled) * (float(i) / 14));
    run_.Release(to);
    run_.StepSeconds(0.3);
    run_.Tap(Screen(*castle, {-520, -380}));  // the empty beach beside the castle ends the placing
    run_.StepSeconds(1.2);  // a piece that touches nothing shrinks away and is gone after 1 s
    int standing = 0;
    for (const auto& c : puzzle->factoryArea->Children())
        if (auto* piece = c->GetComponent<seaside::PuzzleItem>(); piece && !piece->IsDeleting() && !c->IsDestroying())
            ++standing;
    // Compared with the count after the previous placing, so a piece that was rejected, or one
    // that pushed out an earlier piece, counts as a failure.
    if (standing <= decorations_) return Fail("decoration " + entry + " did not stay on the castle");
    decorations_ = standing;
    return true;
}

bool Level1Bot::Decorate() {
    if (!WaitShown("Canvas/DecoList", "the decoration list did not come in")) return false;
    Stage("decorate");
    const sea::Vec2 spots[] = {{-200, 150}, {200, 150}, {0, 290}, {-130, -30}, {130, -30}, {0, 120}};
    // The seed picks where the round of six begins, and no entry comes up twice: seed 7 starts
    // with Shell and would end with Flag.
    for (size_t i = 0; i < 6; ++i) {
        if (!PlaceDecoration(kDecorations[(i + seed_) % 6], spots[i])) return false;
        // The button may show before all six are placed; the wait after the loop also gives it
        // time to settle before it is tapped.
        if (Visible(run_.Find("Canvas/DecoNext"))) break;
    }
    if (!WaitShown("Canvas/DecoNext", "the next button did not show after " + std::to_string(decorations_) + " decorations", 4))
        return false;
    Stage("decorated");
    run_.Tap("Canvas/DecoNext");
    if (!WaitShown(kMapButton, "no victory button", 8)) return false;
    Stage("victory");
    return true;
}

bool Level1Bot::ToMap() {
    run_.Tap(kMapButton);
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Map"; }, 15))
        return Fail("the victory button did not lead to the map");
    return true;
}

// Expects the level to be open already; FromMap is a separate call for runs that begin on the map.
bool Level1Bot::PlayThrough() { return FillPile() && Shape() && Decorate() && ToMap(); }

}  // namespace seatest
