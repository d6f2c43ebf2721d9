#include "platform/ui/UiRaycaster.h"

#include <algorithm>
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

bool SameViews(const std::vector<ViewMapping>& a, const std::vector<ViewMapping>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].center != b[i].center || a[i].halfHeight != b[i].halfHeight || a[i].screen != b[i].screen)
            return false;
    return true;
}

// The screen bounds of every graphic of the shared draw list, kept while the items, the
// placements and the views stay the same, so that a raycast looks closely only at the few
// graphics whose bounds hold the point.
struct HitIndex {
    uint64_t items = ~uint64_t(0);
    uint64_t transforms = 0;
    std::vector<ViewMapping> views;
    std::vector<Rect> bounds;  // one per item; empty for items that are not graphics

    void Refresh(const DrawList& list) {
        if (list.ItemsVersion() == items && Node::TransformVersion() == transforms && SameViews(list.Views(), views))
            return;
        const auto& drawn = list.Items();
        bounds.assign(drawn.size(), Rect{});
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Graphic* g = drawn[i].graphic;
            if (!g) continue;
            const ViewMapping& view = list.Views()[size_t(drawn[i].view)];
            const Node& node = g->GetNode();
            const Mat4& m = node.WorldMatrix();
            const Rect r = node.LocalRect();
            const Vec3 corners[4] = {
                {r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x, r.y + r.h, 0}, {r.x + r.w, r.y + r.h, 0}};
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (const Vec3& c : corners) {
                const Vec2 p = view.WorldToScreen(m.MultiplyPoint(c));
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            constexpr float kMargin = 0.5f;  // pixels: rounding never hides an edge
            bounds[i] = {lo.x - kMargin, lo.y - kMargin, hi.x - lo.x + 2 * kMargin, hi.y - lo.y + 2 * kMargin};
        }
        items = list.ItemsVersion();
        transforms = Node::TransformVersion();
        views = list.Views();
    }
};

bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;  // NaN bounds hold nothing
}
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
    DrawList& list = DrawList::Shared();
    list.Collect(Camera::MainView());
    static HitIndex index;
    index.Refresh(list);
    std::vector<Vec2> worlds;  // the screen point through each view
    worlds.reserve(list.Views().size());
    for (const ViewMapping& v : list.Views()) worlds.push_back(v.ScreenToWorld(screen).xy());
    std::vector<RaycastHit> hits;
    const auto& items = list.Items();
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        if (!Inside(index.bounds[size_t(i)], screen)) continue;
        const DrawItem& item = items[size_t(i)];
        Graphic* g = item.graphic;  // null outside canvases
        if (!g || !item.blocksRaycasts || !g->RaycastTarget()) continue;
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
    return hits;
}

}  // namespace sea
