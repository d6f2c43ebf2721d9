/*
 * Plays a building puzzle through pointer input alone and reads the arm's state afterwards to tell
 * whether a step took. Pull scrolls the list entry into view, drags a piece out and lets it go;
 * Commit then ends the placing, so it expects the arm to be still active from that. A failed step
 * stores its reason in failure_, which a later success does not clear.
 */
#include "helpers/PuzzleBot.h"

#include <algorithm>

#include "interaction/puzzle/OperatingArmCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Screen.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/ViewItemDisplay.h"

namespace seatest {

bool PuzzleBot::Fail(const std::string& why) {
    failure_ = why;
    return false;
}

bool PuzzleBot::Reveal(const std::string& entryPath) {
    sea::Node* entry = run_.Find(entryPath);
    sea::Node* parent = entry ? entry->Parent() : nullptr;
    auto* scroll = parent ? parent->GetComponentInParent<sea::ScrollRect>() : nullptr;
    if (!entry) return Fail("no list entry " + entryPath);
    if (!scroll) return true;
    // Bounds are measured afresh on each pass, since one drag may not be enough: a step is capped
    // at 60% of the view's height. With a view 400 high starting at y 100 and an entry at y -300,
    // the first drag is min(410, 240) = 240 down, and the next pass measures what is left.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const sea::Rect view = sea::ScreenPoints::ScreenBounds(*scroll->Viewport());
        const sea::Rect r = sea::ScreenPoints::ScreenBounds(*entry);
        // Screen y grows downwards: above the view needs the content dragged down, and so on.
        float dy = 0;
        if (r.y < view.y) dy = std::min(view.y - r.y + 10, view.h * 0.6f);
        if (r.y + r.h > view.y + view.h) dy = -std::min(r.y + r.h - (view.y + view.h) + 10, view.h * 0.6f);
        if (dy == 0) return true;
        const sea::Vec2 from{view.x + view.w / 2, view.y + view.h / 2};
        run_.Drag(from, sea::Vec2{from.x, from.y + dy}, 12);
        run_.StepSeconds(0.6);  // the list settles
    }
    return Fail("the list would not bring " + entryPath + " into view");
}

bool PuzzleBot::Pull(const std::string& entryPath, sea::Vec3 world) {
    if (!Reveal(entryPath)) return false;
    sea::Node* armNode = run_.Find(armPath_);
    auto* arm = armNode ? armNode->GetComponent<seaside::OperatingArmCtrl>() : nullptr;
    if (!arm) return Fail("no operating arm at " + armPath_);
    const sea::Vec2 start = run_.Aim(entryPath);
    run_.Press(start);
    // Three moves of 12 pixels take the finger 36 to the right, the point from which the carry
    // below starts.
    for (int i = 1; i <= 3; ++i) run_.Move(sea::Vec2{start.x + 12.0f * float(i), start.y});
    run_.Step();
    if (!arm->isActive) {
        run_.Release(start);
        return Fail("pulling " + entryPath + " sideways gave the arm no piece");
    }
    // The piece keeps its offset from the finger: aim the finger so that the piece lands on `world`.
    const sea::Vec2 from{start.x + 36, start.y};
    // With the finger at x 2 and the piece at 1.5, a target of 4 gives an aim of 4.5. Without a
    // drag item the finger goes to `world` itself.
    sea::Vec3 aim = world;
    if (seaside::PuzzleItem* copy = arm->dragItem.Get()) {
        const sea::Vec3 finger = sea::ScreenPoints::ScreenToWorld(from);
        aim += sea::Vec3{finger.x - copy->GetNode().Position().x, finger.y - copy->GetNode().Position().y, 0};
    }
    const sea::Vec2 to = sea::ScreenPoints::WorldToScreen(aim);
    for (int i = 1; i <= 12; ++i) run_.Move(sea::Vec2::Lerp(from, to, float(i) / 12));
    run_.Release(to);
    run_.StepSeconds(0.3);
    if (!arm->isActive) {
        // dragItem may be empty by now; the message then gives (0, 0).
        const sea::Vec3 at = arm->dragItem ? arm->dragItem->GetNode().Position() : sea::Vec3{};
        return Fail("the piece from " + entryPath + " let go at (" + std::to_string(at.x) + ", " +
                    std::to_string(at.y) + ") touched nothing");
    }
    return true;
}

bool PuzzleBot::Commit() {
    sea::Node* armNode = run_.Find(armPath_);
    auto* arm = armNode ? armNode->GetComponent<seaside::OperatingArmCtrl>() : nullptr;
    if (!arm) return Fail("no operating arm at " + armPath_);
    // The bottom-left corner: only the arm's background is there while it places.
    run_.Tap(sea::Vec2{12, float(sea::Screen::Height()) - 12});
    run_.StepSeconds(0.3);
    if (arm->isActive) return Fail("a tap on the arm's background did not end the placing");
    return true;
}

// Commit is skipped after a failed Pull, so Failure() keeps Pull's reason.
bool PuzzleBot::Place(const std::string& entryPath, sea::Vec3 world) {
    return Pull(entryPath, world) && Commit();
}

bool PuzzleBot::TapWhenShown(const std::string& path, double maxSeconds) {
    // The deadline is in game time, and the node is looked up again each frame because it may
    // appear during the wait.
    const double end = run_.GetEngine().Time().Time() + maxSeconds;
    for (;;) {
        sea::Node* n = run_.Find(path);
        auto* display = n ? n->GetComponent<seaside::ViewItemDisplay>() : nullptr;
        if (display && display->isShowing()) break;
        if (run_.GetEngine().Time().Time() > end) return Fail(path + " did not show");
        run_.Step();
    }
    run_.StepSeconds(0.8);  // its entrance is over
    run_.Tap(path);
    return true;
}

}  // namespace seatest
