/*
 * Adds up uninterrupted quiet time on each tick and, once enough has passed, asks the shared Guide
 * for a slide from a list entry to the target. OnTick consults Wanted first, and a false answer
 * clears the count, so a touch or a placed piece makes the wait start over. FirstEntryInView then
 * supplies the starting point.
 */
#include "levels/level1/Lv1DecoGuide.h"

#include "interaction/Guide.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void Lv1DecoGuide::Register(sea::TypeRegistry& r) {
    r.Add<Lv1DecoGuide, sea::Component>("Lv1DecoGuide")
        .Field("list", &Lv1DecoGuide::list)
        .Field("viewport", &Lv1DecoGuide::viewport)
        .Field("entries", &Lv1DecoGuide::entries)
        .Field("target", &Lv1DecoGuide::target)
        .Field("puzzle", &Lv1DecoGuide::puzzle)
        .Field("firstDelay", &Lv1DecoGuide::firstDelay)
        .Field("interval", &Lv1DecoGuide::interval);
}

bool Lv1DecoGuide::Wanted() const {
    const ViewItemDisplay* panel = list.Get();
    const PuzzleCtrl* game = puzzle.Get();
    if (!panel || !panel->isShowing() || !panel->GetNode().ActiveInHierarchy() || !game) return false;
    if (sea::Input::GetMouseButton(0)) return false;
    if (const sea::Node* area = game->factoryArea.Get()) {
        for (const auto& child : area->Children()) {
            const auto* piece = child->GetComponent<PuzzleItem>();
            // A piece that is already being removed counts as gone, so the wait can begin before
            // its node has left the area.
            if (piece && child->ActiveInHierarchy() && !child->IsDestroying() && !piece->IsDeleting()) return false;
        }
    }
    return true;
}

sea::Node* Lv1DecoGuide::FirstEntryInView() const {
    const sea::Node* view = viewport.Get();
    const sea::Node* content = entries.Get();
    if (!view || !content) return nullptr;
    const sea::Rect bounds = view->LocalRect();
    for (const auto& child : content->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const sea::Vec2 middle = child->LocalRect().Center();
        // Entry and viewport have different local frames, so the point travels through world
        // space. Only the middle counts: an entry half scrolled out is still accepted while its
        // centre is inside.
        const sea::Vec3 world = child->TransformPoint({middle.x, middle.y, 0});
        if (bounds.Contains(view->InverseTransformPoint(world).xy())) return child.get();
    }
    return nullptr;
}

void Lv1DecoGuide::OnTick() {
    if (!Wanted()) {
        quiet_ = 0;
        return;
    }
    quiet_ += sea::Engine::Get().Time().DeltaTime();
    if (quiet_ < (shownOnce_ ? interval : firstDelay)) return;
    // Cleared before the lookups, so an attempt with no entry, target or guide is dropped and the
    // next one comes a full wait later.
    quiet_ = 0;
    const sea::Node* entry = FirstEntryInView();
    const sea::Node* castle = target.Get();
    Guide* guide = Guide::Instance();
    if (!entry || !castle || !guide) return;
    // Set only when a slide really starts, and not cleared afterwards: a hint that returns after
    // the pieces are thrown away waits `interval`, not `firstDelay`.
    shownOnce_ = true;
    const sea::Vec2 middle = entry->LocalRect().Center();
    guide->CreateAt(entry->TransformPoint({middle.x, middle.y, 0}), castle->Position());
}

}  // namespace seaside
