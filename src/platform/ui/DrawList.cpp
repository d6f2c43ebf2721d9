/*
 * Flattens the scene trees into one ordered list of draw items. Collect walks each root with a
 * fresh State, and Visit passes the accumulated alpha, blocking, clip, layer and view down to the
 * children while appending items to the world list or to a canvas layer. Both are then sorted and
 * joined, world first. Items refer to clips and views by index, so those vectors belong to the
 * same collection and are cleared together.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Renderable.h"

namespace sea {

namespace {
int RankOf(RenderMode mode) {
    return mode == RenderMode::ScreenSpaceOverlay ? 2 : 1;
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not overlap give zero size, not a negative one: spans 0..10 and 20..30
    // yield x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void DrawList::Clear() {
    world_.clear();
    layers_.clear();
    items_.clear();
    clips_.clear();
    views_.clear();
}

void DrawList::Collect(const ViewMapping& mainView) {
    Clear();
    // Must come first, because a fresh State points at view 0.
    views_.push_back(mainView);
    if (Engine* engine = Engine::TryGet()) {
        for (auto& scene : engine->Scenes())
            for (auto& root : scene->Roots()) Visit(*root, State{});
        for (auto& root : engine->PersistentScene().Roots()) Visit(*root, State{});
    }
    // Stability keeps the order of the walk, which is hierarchy order, among equal sorting orders.
    std::stable_sort(world_.begin(), world_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    // Indices are sorted in place of the layers, so the item vectors stay put and the layer
    // numbers remain valid.
    std::vector<int> order(layers_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const Layer &la = layers_[size_t(a)], &lb = layers_[size_t(b)];
        return la.rank != lb.rank ? la.rank < lb.rank : la.order < lb.order;
    });
    size_t total = world_.size();
    for (auto& l : layers_) total += l.items.size();
    items_.reserve(total);
    items_.insert(items_.end(), world_.begin(), world_.end());
    for (int i : order) {
        auto& items = layers_[size_t(i)].items;
        items_.insert(items_.end(), items.begin(), items.end());
    }
}

// State is taken by value: what this node changes reaches its own subtree but not its siblings.
// After a nested overriding canvas, the next sibling thus goes on filling the outer layer.
void DrawList::Visit(const Node& node, State state) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    // One cast per component: renderables are kept aside until the node's canvas, groups and
    // mask (which apply to its own renderables too) are known.
    Renderable* found[8];
    int count = 0;
    std::vector<Renderable*> more;
    for (auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        Component* comp = c.get();
        if (auto* r = dynamic_cast<Renderable*>(comp)) {
            // The first eight renderables of a node need no heap allocation; further ones spill
            // into the vector, and both are added in component order.
            if (count < 8)
                found[count++] = r;
            else
                more.push_back(r);
        } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
            // No layer yet means this is a root canvas, which opens one whatever its
            // overrideSorting says.
            if (state.layer < 0) {
                layers_.push_back({RankOf(canvas->GetRenderMode()), canvas->SortingOrder(), {}});
                state.layer = int(layers_.size()) - 1;
                Camera* own = canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera ? canvas->WorldCamera()
                                                                                       : nullptr;
                // The main camera is already covered by view 0, and an inactive camera leaves the
                // canvas on that view as well.
                if (own && own->IsActiveAndEnabled() && own != Camera::Main()) {
                    views_.push_back(own->View());
                    state.view = int(views_.size()) - 1;
                }
            } else if (canvas->OverrideSorting()) {
                // The rank is inherited from the enclosing layer, so an override reorders within
                // that rank only: below a camera canvas even order 100 stays under the overlay
                // canvases.
                layers_.push_back({layers_[size_t(state.layer)].rank, canvas->SortingOrder(), {}});
                state.layer = int(layers_.size()) - 1;
            }
        } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            // Replacing the values drops what the ancestors accumulated; otherwise an inherited
            // alpha of 0.5 and an own alpha of 0.4 give 0.2.
            if (group->IgnoreParentGroups()) {
                state.alpha = group->Alpha();
                state.blocks = group->BlocksRaycasts();
            } else {
                state.alpha *= group->Alpha();
                state.blocks = state.blocks && group->BlocksRaycasts();
            }
        } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
            Rect clip = mask->ScreenRect(views_[size_t(state.view)]);
            // The stored clip already includes the outer masks, so one index per item is enough
            // however deep the nesting.
            if (state.clip >= 0) clip = Intersect(clip, clips_[size_t(state.clip)]);
            clips_.push_back(clip);
            state.clip = int(clips_.size()) - 1;
        }
    }
    auto add = [&](Renderable* r) {
        if (state.layer < 0) {
            if (r->AsGraphic()) return;  // graphics draw only in canvases
            world_.push_back({r, state.alpha, state.clip, state.blocks, 0, r->sortingOrder, state.view});
        } else {
            Layer& l = layers_[size_t(state.layer)];
            l.items.push_back({r, state.alpha, state.clip, state.blocks, l.rank, l.order, state.view});
        }
    };
    for (int i = 0; i < count; ++i) add(found[i]);
    for (Renderable* r : more) add(r);
    // Children come after the node's own renderables, so within a layer they draw on top of their
    // parent.
    for (auto& child : node.Children()) Visit(*child, state);
}

}  // namespace sea
