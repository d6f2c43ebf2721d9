/*
 * Keeps one program-wide list of raycasters and merges their hits into a single order, nearest
 * first.
 */
#include <algorithm>

#include "platform/input/PointerRaycaster.h"

namespace sea {

std::vector<PointerRaycaster*>& PointerRaycasters::List() {
    static std::vector<PointerRaycaster*> list;
    return list;
}

void PointerRaycasters::Add(PointerRaycaster* r) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), r) == l.end()) l.push_back(r);
}

void PointerRaycasters::Remove(PointerRaycaster* r) { std::erase(List(), r); }

std::vector<RaycastHit> PointerRaycasters::RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> hits;
    // A copy, so a Raycast that changes the registered list does not upset this loop.
    auto list = List();
    for (PointerRaycaster* r : list) r->Raycast(screen, hits);
    // Layer decides before order, and order before depth: (1, 0, 0) precedes (0, 9, 5). The sort
    // is stable, so full ties stay in registration order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

}  // namespace sea
