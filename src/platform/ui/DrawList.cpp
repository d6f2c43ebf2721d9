/*
 * Flattens the node trees of the scenes into one ordered list of draw items. When the structure
 * has changed, Walk records renderables, canvas layers and the scopes above them (cameras, groups,
 * masks), linked by indices into flat arrays. Evaluate then reads the scopes' current values and
 * sorts. Items are rebuilt only after a new walk or when states or sort keys differ, while views
 * and clips are refreshed on every Collect.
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
    // Areas that do not meet get a size of 0, not a negative one: spans 0..10 and 20..30 give x0 =
    // 20, x1 = 10 and a width of 0.
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

DrawList& DrawList::Shared() {
    static DrawList list;
    return list;
}

void DrawList::Clear() {
    walked_ = false;
    // states_ and keys_ keep their old contents; with this flag off the next Evaluate rebuilds the
    // items whatever they hold.
    itemsFresh_ = false;
    ++itemsVersion_;
    scopes_.clear();
    world_.clear();
    layers_.clear();
    items_.clear();
    clips_.clear();
    views_.clear();
}

void DrawList::Collect(const ViewMapping& mainView) {
    if (!walked_ || walkedVersion_ != Node::StructureVersion()) Walk();
    Evaluate(mainView);
}

void DrawList::Walk() {
    scopes_.clear();
    world_.clear();
    layers_.clear();
    if (Engine* engine = Engine::TryGet()) {
        for (auto& scene : engine->Scenes())
            for (auto& root : scene->Roots()) Visit(*root, -1, -1);
        for (auto& root : engine->PersistentScene().Roots()) Visit(*root, -1, -1);
    }
    walked_ = true;
    walkedVersion_ = Node::StructureVersion();
    ++walks_;
    // The entries may now point at other renderables even if states and keys come out equal, so
    // the old items must not be reused.
    itemsFresh_ = false;
}

// Scope and layer are passed by value: what a node adds reaches its own renderables and its
// descendants, but not its siblings. An inactive node cuts off its whole subtree.
void DrawList::Visit(const Node& node, int scope, int layer) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    // Renderables are kept aside until the node's canvas, groups and mask (which apply to its
    // own renderables too) are known.
    Renderable* found[8];
    int count = 0;
    // spill_ is shared by the whole recursion, so this call uses only the part from spillStart on
    // and cuts it off again before visiting the children. Of ten renderables, eight land in found
    // and two in spill_.
    const size_t spillStart = spill_.size();
    for (auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        Component* comp = c.get();
        switch (comp->Role()) {
            case ComponentRole::Renderable: {
                auto* r = static_cast<Renderable*>(comp);
                if (count < 8)
                    found[count++] = r;
                else
                    spill_.push_back(r);
                break;
            }
            case ComponentRole::Canvas: {
                auto* canvas = static_cast<Canvas*>(comp);
                // The outermost canvas opens a root layer. A nested one opens a layer only with
                // overrideSorting; otherwise its renderables join the enclosing layer.
                if (layer < 0) {
                    layers_.push_back({canvas, -1, {}});
                    layer = int(layers_.size()) - 1;
                    // A screen-space camera canvas may be drawn through its own camera.
                    scopes_.push_back({ScopeKind::View, scope, comp});
                    scope = int(scopes_.size()) - 1;
                } else if (canvas->OverrideSorting()) {
                    layers_.push_back({canvas, layer, {}});
                    layer = int(layers_.size()) - 1;
                }
                break;
            }
            case ComponentRole::CanvasGroup:
                // Several scopes on one node chain in component order, each the parent of the
                // next. A parent is thus pushed before its children, which the single pass in
                // Evaluate relies on.
                scopes_.push_back({ScopeKind::Group, scope, comp});
                scope = int(scopes_.size()) - 1;
                break;
            case ComponentRole::RectMask:
                scopes_.push_back({ScopeKind::Mask, scope, comp});
                scope = int(scopes_.size()) - 1;
                break;
            case ComponentRole::None:
                break;
        }
    }
    auto add = [&](Renderable* r) {
        Graphic* g = r->AsGraphic();
        if (layer < 0) {
            if (!g) world_.push_back({r, nullptr, scope});  // graphics draw only in canvases
        } else {
            layers_[size_t(layer)].entries.push_back({r, g, scope});
        }
    };
    for (int i = 0; i < count; ++i) add(found[i]);
    for (size_t i = spillStart; i < spill_.size(); ++i) add(spill_[i]);
    spill_.resize(spillStart);
    for (auto& child : node.Children()) Visit(*child, scope, layer);
}

void DrawList::Evaluate(const ViewMapping& mainView) {
    views_.clear();
    clips_.clear();
    views_.push_back(mainView);
    // Scopes come after their parents, so one pass in order gives every state.
    std::vector<ScopeState>& states = newStates_;
    states.resize(scopes_.size());
    Camera* main = nullptr;
    bool mainKnown = false;
    for (size_t i = 0; i < scopes_.size(); ++i) {
        const Scope& sc = scopes_[i];
        ScopeState s = sc.parent >= 0 ? states[size_t(sc.parent)] : ScopeState{1, true, -1, 0};
        switch (sc.kind) {
            case ScopeKind::View: {
                auto* canvas = static_cast<Canvas*>(sc.component);
                if (canvas->GetRenderMode() != RenderMode::ScreenSpaceCamera) break;
                Camera* own = canvas->WorldCamera();
                if (!own || !own->IsActiveAndEnabled()) break;
                if (!mainKnown) {
                    main = Camera::Main();
                    mainKnown = true;
                }
                if (own == main) break;
                views_.push_back(own->View());
                s.view = int(views_.size()) - 1;
                break;
            }
            case ScopeKind::Group: {
                auto* group = static_cast<CanvasGroup*>(sc.component);
                // A group of 0.8 under one of 0.5 gives 0.4, or 0.8 when it ignores its parents.
                // The clip and view inherited from above stay in force either way.
                if (group->IgnoreParentGroups()) {
                    s.alpha = group->Alpha();
                    s.blocks = group->BlocksRaycasts();
                } else {
                    s.alpha *= group->Alpha();
                    s.blocks = s.blocks && group->BlocksRaycasts();
                }
                break;
            }
            case ScopeKind::Mask: {
                // The rectangle is measured through the view in force at this scope. The stored
                // clip already includes the enclosing ones, so an item needs just one index.
                Rect clip = static_cast<RectMask2D*>(sc.component)->ScreenRect(views_[size_t(s.view)]);
                if (s.clip >= 0) clip = Intersect(clip, clips_[size_t(s.clip)]);
                clips_.push_back(clip);
                s.clip = int(clips_.size()) - 1;
                break;
            }
        }
        states[i] = s;
    }

    // What decides the order: the world's sorting orders, the layers' ranks and sorting orders.
    ranks_.resize(layers_.size());
    newKeys_.clear();
    for (const Entry& e : world_) newKeys_.push_back(e.renderable->sortingOrder);
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& l = layers_[i];
        ranks_[i] = l.parent >= 0 ? ranks_[size_t(l.parent)] : RankOf(l.canvas->GetRenderMode());
        newKeys_.push_back(ranks_[i]);
        newKeys_.push_back(l.canvas->SortingOrder());
    }
    // Clips and views enter the states as indices only: a mask that merely moves leaves the items
    // standing, and their indices find its new rectangle in clips_. Comparing by position works
    // because a new walk clears itemsFresh_.
    if (itemsFresh_ && states == states_ && newKeys_ == keys_) return;  // the items stand as they are
    // ItemOf reads states_, so this swap has to come before the first item is made.
    states_.swap(newStates_);
    keys_.swap(newKeys_);
    itemsFresh_ = true;
    ++itemsVersion_;

    items_.clear();
    size_t total = world_.size();
    for (const Layer& l : layers_) total += l.entries.size();
    items_.reserve(total);

    // The world's renderables by their sorting order (read now: it is a plain field).
    order_.resize(world_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    // Indices are sorted, not entries, and stably, so equal orders keep the walk's order: sorting
    // orders 5, 0, 5 give the indices 1, 0, 2.
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        return world_[size_t(a)].renderable->sortingOrder < world_[size_t(b)].renderable->sortingOrder;
    });
    for (int i : order_) {
        const Entry& e = world_[size_t(i)];
        items_.push_back(ItemOf(e, 0, e.renderable->sortingOrder));
    }

    // Layers by rank and sorting order; a nested layer takes its parent's rank.
    order_.resize(layers_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    // Rank outweighs sorting order: an overlay canvas of order 0 comes after a camera canvas of
    // order 100. An overriding nested layer is sorted among all layers of its rank, not inside its
    // parent, so a lower order puts it before the parent's own items.
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        const int ra = ranks_[size_t(a)], rb = ranks_[size_t(b)];
        if (ra != rb) return ra < rb;
        return layers_[size_t(a)].canvas->SortingOrder() < layers_[size_t(b)].canvas->SortingOrder();
    });
    for (int i : order_) {
        const Layer& l = layers_[size_t(i)];
        const int rank = ranks_[size_t(i)], sorting = l.canvas->SortingOrder();
        for (const Entry& e : l.entries) items_.push_back(ItemOf(e, rank, sorting));
    }
}

DrawItem DrawList::ItemOf(const Entry& e, int rank, int order) const {
    const ScopeState s = e.scope >= 0 ? states_[size_t(e.scope)] : ScopeState{1, true, -1, 0};
    DrawItem item;
    item.renderable = e.renderable;
    item.graphic = e.graphic;
    item.alpha = s.alpha;
    item.clip = s.clip;
    item.blocksRaycasts = s.blocks;
    item.rank = rank;
    item.sortingOrder = order;
    item.view = s.view;
    return item;
}

}  // namespace sea
