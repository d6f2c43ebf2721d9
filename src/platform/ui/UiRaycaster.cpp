#include "platform/ui/UiRaycaster.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"

namespace sea {

namespace {
// The point of a node's plane that projects onto a world xy point (the view looks straight down
// z). Solved on the plane's own two axes, so a z scale of 0 or a half turn about y is fine;
// false when the plane is seen edge-on.
bool WorldToPlane(const Mat4& m, Vec2 world, Vec2& local) {
    const float ax = m.at(0, 0), ay = m.at(1, 0), bx = m.at(0, 1), by = m.at(1, 1);
    const float det = ax * by - bx * ay;
    if (std::fabs(det) < 1e-20f) return false;
    const float px = world.x - m.at(0, 3), py = world.y - m.at(1, 3);
    local = {(px * by - bx * py) / det, (ax * py - px * ay) / det};
    return std::isfinite(local.x) && std::isfinite(local.y);
}
}  // namespace

namespace {
UiRaycaster* g_current = nullptr;
}  // namespace

UiRaycaster::UiRaycaster() {
    PointerRaycasters::Add(this);
    if (!g_current) g_current = this;
}

UiRaycaster::~UiRaycaster() {
    PointerRaycasters::Remove(this);
    if (g_current == this) g_current = nullptr;
}

UiRaycaster* UiRaycaster::Current() {
    return g_current;
}

void UiRaycaster::Raycast(Vec2 screen, std::vector<RaycastHit>& hits) {
    std::vector<RaycastHit> mine = RaycastAll(screen);
    hits.insert(hits.end(), mine.begin(), mine.end());
}

std::vector<RaycastHit> UiRaycaster::RaycastAll(Vec2 screen) {
    Canvas::UpdateAllLayouts();
    const ViewMapping view = Camera::MainView();
    static DrawList list;  // kept for its capacity; cleared before returning
    list.Collect(view);
    std::vector<Vec2> worlds;  // the screen point through each view
    for (const ViewMapping& v : list.Views()) worlds.push_back(v.ScreenToWorld(screen).xy());
    std::vector<RaycastHit> hits;
    const auto& items = list.Items();
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const DrawItem& item = items[size_t(i)];
        if (item.rank == 0 || !item.blocksRaycasts) continue;
        Graphic* g = item.renderable->AsGraphic();
        if (!g || !g->RaycastTarget()) continue;
        if (item.clip >= 0 && !list.Clips()[size_t(item.clip)].Contains(screen)) continue;
        const Mat4& m = g->GetNode().WorldMatrix();
        Vec2 local;
        if (!WorldToPlane(m, worlds[size_t(item.view)], local) || !g->HitTestLocal(local)) continue;
        RaycastHit h;
        h.node = &g->GetNode();
        h.sortingLayer = item.rank;
        h.sortingOrder = item.sortingOrder;
        h.depth = i;
        h.worldPosition = m.MultiplyPoint({local.x, local.y, 0});
        hits.push_back(h);
    }
    list.Clear();
    return hits;
}

}  // namespace sea
