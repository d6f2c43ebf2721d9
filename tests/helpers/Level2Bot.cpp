#include "helpers/Level2Bot.h"

#include <cmath>

#include "levels/level2/EatFishCtrl.h"
#include "levels/level2/FishCookingManager.h"
#include "levels/level2/FishMove.h"
#include "levels/level2/FishingCtrl.h"
#include "levels/level2/FreeSlotDrop.h"
#include "levels/level2/KaoYuCtrl.h"
#include "levels/level2/PeopleEatFish.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIInteractiveManager.h"

namespace seatest {

namespace {

constexpr const char* kRod = "Canvas1/FishingManager";
constexpr const char* kFishParent = "Canvas1/FishParent";
constexpr const char* kGoButton = "Canvas1/SmallVictory/group_button_spring/GoBtn";
constexpr const char* kMapButton = "Canvas2/Victory2/group_button_spring/ToMapBtn";
constexpr double kHookFlight = 1.0;  // seconds from the tap to the hook's arrival
constexpr float kLaneHalfWidth = 7.5f;  // world units either side of the middle that are open water
const char* const kPeople[] = {"Dad", "Mum", "Girl", "Boy"};

// Active is not enough, because a node may be active while still fading in. The alpha threshold
// sits just under 1 to tolerate rounding at the end of a fade.
bool Visible(const sea::Node* n) { return n && n->ActiveInHierarchy() && sea::CanvasGroup::AlphaAt(*n) > 0.99f; }

/// A fish swimming left is turned half round about y, so its x axis points left.
bool FacesLeft(const sea::Node& fish) { return fish.TransformDirection({1, 0, 0}).x < 0; }

}  // namespace

double Level2Bot::Now() { return run_.GetEngine().Time().Time(); }

void Level2Bot::Stage(const char* name) {
    if (onStage_) onStage_(name);
}

// Keeps the first reason, which is nearest the cause, and returns false so that callers can write
// `return Fail(...)`.
bool Level2Bot::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

// Tests the condition before stepping, so one that already holds costs no frame. `done` runs once
// per frame and may look nodes up afresh, which keeps it valid when they appear or vanish
// meanwhile.
bool Level2Bot::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (!done()) {
        if (Now() > end) return false;
        run_.Step();
    }
    return true;
}

bool Level2Bot::WaitForButton(const char* path, const std::string& missing) {
    if (!StepUntil([&] { return Visible(run_.Find(path)); }, 6)) return Fail(missing);
    run_.StepSeconds(0.8);  // a victory button springs in before it takes presses
    return true;
}

bool Level2Bot::DragNodes(const sea::Node* from, const sea::Node* to, const std::string& what) {
    if (!from || !to) return Fail("nothing to drag for " + what);
    // Both centres are fixed before the press, so a target that moves during the drag is not
    // followed. The 12 moves plus press and release take 14 frames.
    run_.Drag(sea::ScreenPoints::NodeCentre(*from), sea::ScreenPoints::NodeCentre(*to), 12);
    return true;
}

bool Level2Bot::DragPaths(const std::string& from, const std::string& to) {
    return DragNodes(run_.Find(from), run_.Find(to), from + " -> " + to);
}

// The point on screen where a swimming fish will be when a hook thrown now arrives, for the
// fish nearest the middle that will still be in open water; (-1, -1) when there is none.
sea::Vec2 Level2Bot::AimAhead() const {
    sea::Node* parent = run_.Find(kFishParent);
    sea::Vec2 best{-1, -1};
    float bestDistance = 1e9f;
    // A missing parent makes the loop run zero times and leaves the "none" result.
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
        sea::Node* fish = parent->Child(i);
        auto* move = fish->GetComponent<seaside::FishMove>();
        // A fish already on the hook no longer swims by its own speed, so the prediction would not
        // hold for it.
        if (!move || move->beCatched) continue;
        sea::Vec3 p = fish->Position();
        // Leads the fish by its travel during the hook's flight plus 5 percent. At x = -3, facing
        // right with speed 2, it is expected at -3 + 2 * 1.0 * 1.05 = -0.9; facing left it would
        // be at -5.1.
        p.x += (FacesLeft(*fish) ? -1.0f : 1.0f) * move->moveSpeed * float(kHookFlight) * 1.05f;
        // Judges the predicted place, not the present one: a fish about to leave open water is
        // dropped, and one about to enter it counts. On a tie the earlier child stays.
        if (std::fabs(p.x) > kLaneHalfWidth || std::fabs(p.x) >= bestDistance) continue;
        bestDistance = std::fabs(p.x);
        best = sea::ScreenPoints::WorldToScreen(p);
    }
    return best;
}

bool Level2Bot::Fish(double maxSeconds) {
    sea::Node* rodNode = run_.Find(kRod);
    auto* rod = rodNode ? rodNode->GetComponent<seaside::FishingCtrl>() : nullptr;
    if (!rod) return Fail("no rod at " + std::string(kRod));
    if (!StepUntil([&] { return rod->isPlaying; }, 10)) return Fail("the fishing never started");
    const double end = Now() + maxSeconds;
    while (rod->fishCount <= 15) {
        if (Now() > end) return Fail("the barrel holds " + std::to_string(rod->fishCount) + " fish after " +
                                     std::to_string(throws_) + " throws");
        const sea::Vec2 aim = AimAhead();
        if (aim.x < 0) {
            run_.Step();
            continue;
        }
        run_.Tap(aim);
        ++throws_;
        if (!StepUntil([&] { return !rod->isMoving && !rod->isBacking; }, 8)) return Fail("the hook did not come back");
    }
    if (!WaitForButton(kGoButton, "no small victory button")) return false;
    Stage("small-victory");
    return true;
}

bool Level2Bot::OpenCampfire() {
    run_.Tap(kGoButton);
    // TraceHas searches the whole trace kept so far, so the log line is paired with a check that
    // Canvas2 is active now.
    if (!StepUntil([&] { return run_.TraceHas("log", "Play") && run_.Find("Canvas2") &&
                                run_.Find("Canvas2")->ActiveInHierarchy(); },
                   5))
        return Fail("the campfire part did not start");
    run_.StepSeconds(1.5);  // the stones come in
    return true;
}

// One building step as a child plays it: the items taken from the last, each into the free slot
// nearest to it (any stone fits any free stone outline, any log any free log outline), until the
// step reports `finish`.
bool Level2Bot::BuildStep(const std::string& step, int items, const std::string& finish, const char* stage) {
    Stage(stage);
    sea::Node* stepNode = run_.Find("Canvas2/" + step);
    auto* freeSlots = stepNode ? stepNode->GetComponent<seaside::FreeSlotDrop>() : nullptr;
    for (int k = items - 1; k >= 0; --k) {
        const std::string item = "Canvas2/" + step + "/group_items/Item" + std::to_string(k);
        sea::Node* itemNode = run_.Find(item);
        sea::Node* slot = run_.Find("Canvas2/" + step + "/Slots/Slot" + std::to_string(k));
        if (freeSlots && itemNode) {
            float best = 1e9f;
            for (const auto& free : freeSlots->FreeSlots())
                if (free && (free->Position() - itemNode->Position()).Length() < best) {
                    best = (free->Position() - itemNode->Position()).Length();
                    slot = free.Get();
                }
        }
        if (!DragNodes(itemNode, slot, item)) return false;
        if (!StepUntil([&] { return run_.Find(item) == nullptr; }, 5)) return Fail(item + " was not taken by a slot");
    }
    if (!StepUntil([&] { return run_.TraceHas("log", finish); }, 5)) return Fail(step + " never reported " + finish);
    run_.StepSeconds(1.2);  // the next panel comes in
    return true;
}

// Four skewers, each filled as a child might: the plate pieces in a different order each time,
// each dropped on some spot of the stick; every piece goes on the next free spot from the left.
bool Level2Bot::FillSkewers() {
    auto* cooking = run_.Get<seaside::FishCookingManager>("Canvas2/Skewers");
    if (!cooking) return Fail("no skewer stage");
    const int stick[] = {1, 2, 3, 0};  // the spots from the left
    const int pieces[4][4] = {{3, 0, 1, 2}, {2, 1, 0, 3}, {0, 3, 2, 1}, {1, 2, 3, 0}};
    for (int s = 0; s < 4; ++s) {
        if (!StepUntil([&] { return cooking->lastEntity.Get() != nullptr && cooking->finishCount == s; }, 5))
            return Fail("skewer " + std::to_string(s) + " never came");
        run_.StepSeconds(1.5);  // the new skewer comes in
        if (s == 0) Stage("skewers");
        sea::Node* skewer = cooking->lastEntity.Get();
        if (!skewer) return Fail("skewer " + std::to_string(s) + " vanished");
        for (int k = 0; k < 4; ++k) {
            const int piece = pieces[s][k];
            const std::string dropOn = "group_stick/Qian1/Spot" + std::to_string(piece);
            if (!DragNodes(skewer->Find("group_plate/Piece" + std::to_string(piece)), skewer->Find(dropOn),
                           "skewer piece " + std::to_string(piece)))
                return false;
            const std::string next = "Spot" + std::to_string(stick[k]) + "/Yu" + std::to_string(stick[k]);
            sea::Node* shown = skewer->Find("group_stick/Qian1/" + next);
            if (!StepUntil([&] { return shown && sea::CanvasGroup::AlphaAt(*shown) > 0.99f; }, 5))
                return Fail("skewer " + std::to_string(s) + ": piece " + std::to_string(piece) + " did not go on " +
                            next);
        }
        if (!StepUntil([&] { return cooking->finishCount == s + 1; }, 5))
            return Fail("skewer " + std::to_string(s) + " was not finished");
    }
    if (!StepUntil([&] { return run_.TraceHas("log", "CreateYuChuan finish"); }, 5)) return Fail("skewers never ended");
    return true;
}

// Each raw skewer to the grill, three seconds of cooking, then the grilled one to the plate.
bool Level2Bot::Grill() {
    auto* grill = run_.Get<seaside::KaoYuCtrl>("Canvas2/Grill/Spot/Chuan");
    auto* carry = run_.Get<seaside::UIInteractiveManager>("Canvas2/Grill/Spot/Chuan");
    if (!grill || !carry) return Fail("no grill");
    for (int k = 0; k < 4; ++k) {
        const std::string raw = "Canvas2/Grill/PanStart/Slot" + std::to_string(k) + "/Raw";
        auto* rawSequence = run_.Get<seaside::UIInteractiveManager>(raw);
        if (!rawSequence) return Fail("no raw skewer " + raw);
        if (!StepUntil([&] { return rawSequence->isPlaying(); }, 8)) return Fail(raw + " never became draggable");
        run_.StepSeconds(0.8);
        if (k == 0) Stage("grill");
        if (!DragPaths(raw, "Canvas2/Grill/Spot")) return false;
        if (!StepUntil([&] { return carry->isPlaying(); }, 6)) return Fail("skewer " + std::to_string(k) + " did not cook");
        if (!DragPaths("Canvas2/Grill/Spot/Chuan", "Canvas2/Grill/PanFinish")) return false;
        if (!StepUntil([&] { return grill->count == k + 1; }, 5))
            return Fail("grilled skewer " + std::to_string(k) + " not on the plate");
    }
    return true;
}

// A fish from the plate to each of the family.
bool Level2Bot::Meal() {
    auto* meal = run_.Get<seaside::EatFishCtrl>("Canvas2/Meal");
    if (!meal) return Fail("no meal");
    if (!StepUntil([&] { return meal->isPlaying; }, 8)) return Fail("the meal never started");
    run_.StepSeconds(1.2);
    Stage("meal");
    for (const char* who : kPeople) {
        const std::string person = std::string("Canvas2/Meal/People/") + who;
        auto* eater = run_.Get<seaside::PeopleEatFish>(person);
        if (!eater) return Fail("nobody at " + person);
        if (!DragPaths("Canvas2/Meal/Pan/Fish", person)) return false;
        if (!StepUntil([&] { return eater->isEating; }, 3)) return Fail(std::string(who) + " got no fish");
        run_.StepSeconds(0.6);
    }
    return true;
}

bool Level2Bot::Campfire() {
    if (!(BuildStep("Stones", 6, "ShiTouFinish", "stones") && BuildStep("Wood1", 3, "MuTouFinish", "logs") &&
          BuildStep("Wood2", 1, "MuTou2Finish", "fire") && FillSkewers() && Grill() && Meal() &&
          WaitForButton(kMapButton, "no level victory button")))
        return false;
    Stage("victory");
    return true;
}

bool Level2Bot::ToMap() {
    run_.Tap(kMapButton);
    // Checks the active scene's name rather than a node, as the level's own nodes may disappear
    // with the scene change.
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Map"; }, 15))
        return Fail("the victory button did not lead to the map");
    return true;
}

bool Level2Bot::PlayThrough() { return Fish() && OpenCampfire() && Campfire() && ToMap(); }

}  // namespace seatest
