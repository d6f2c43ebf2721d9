#pragma once
// The one order in which the scene is drawn and hit: first the world's renderables outside
// canvases (by sortingOrder, then hierarchy order), then the canvas layers by mode (camera and
// world canvases, then overlay ones), sorting order and hierarchy order; inside a layer,
// hierarchy order. A nested canvas with overrideSorting opens a layer of its own order. Each
// item carries what its ancestors impose: the canvas groups' alpha and raycast blocking, and the
// rectangle masks' clip.
//
// The walk of the tree that finds the renderables and what lies above them is kept and only
// repeated when the tree's structure changed (Node::StructureVersion); each Collect reads the
// values again (alphas, masks' rectangles, cameras, sorting orders), so drawing and every
// pointer raycast of a frame share one walk. Items are only valid until the tree changes:
// collect, use, drop.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ViewMapping.h"

namespace sea {

class Renderable;
class Graphic;
class Component;
class Canvas;
class Node;

/// One thing to draw, with what its ancestors impose on it.
struct DrawItem {
    /// Valid only until the tree changes.
    Renderable* renderable = nullptr;
    /// The renderable as a UI graphic inside a canvas (what hit testing looks at), else nullptr.
    Graphic* graphic = nullptr;
    /// The product of the canvas groups' alphas above.
    float alpha = 1;
    /// Index into DrawList::Clips(), or -1 for none.
    int clip = -1;
    /// False under a canvas group that lets the pointer through.
    bool blocksRaycasts = true;
    /// 0 the world outside canvases, 1 camera and world-space canvases, 2 overlay canvases.
    int rank = 0;
    /// The layer's sorting order (the renderable's own for world items).
    int sortingOrder = 0;
    /// Index into DrawList::Views(): what it is drawn and hit through.
    int view = 0;
};

class DrawList {
  public:
    /// The list drawing and hit testing share, so that they see one order and one walk.
    static DrawList& Shared();

    /// Brings the items up to date with the live scenes (the persistent one last): active nodes,
    /// enabled components. The tree is walked again only when its structure changed since the
    /// last walk. The main view is view 0; a screen-space camera canvas following another camera
    /// adds its view.
    void Collect(const ViewMapping& mainView);
    /// The views items are drawn through; the first is the main one.
    const std::vector<ViewMapping>& Views() const { return views_; }
    /// Everything to draw, first drawn first.
    const std::vector<DrawItem>& Items() const { return items_; }
    /// Clip rectangles in screen pixels, as found on the way (already intersected).
    const std::vector<Rect>& Clips() const { return clips_; }
    /// Drops the items and the kept walk (keeping the capacity): the next Collect walks again.
    void Clear();
    /// How many times the tree was walked (the rest of the Collects reused a walk).
    uint64_t Walks() const { return walks_; }
    /// Changes whenever a Collect gave other items (or the same ones in another order or with
    /// other alphas, clips or views); the values of clips and views may change without it.
    uint64_t ItemsVersion() const { return itemsVersion_; }

  private:
    // Something on the way down that changes what the items below it get.
    enum class ScopeKind : uint8_t { View, Group, Mask };
    struct Scope {
        ScopeKind kind;
        int parent;  // -1: none
        Component* component;
    };
    struct Entry {
        Renderable* renderable;
        Graphic* graphic;
        int scope;
    };
    struct Layer {
        Canvas* canvas;
        int parent;  // the layer an overriding nested canvas sits in; -1 for a root canvas
        std::vector<Entry> entries;
    };
    struct ScopeState {
        float alpha;
        bool blocks;
        int clip;
        int view;
        bool operator==(const ScopeState&) const = default;
    };
    void Walk();
    void Visit(const Node& node, int scope, int layer);
    void Evaluate(const ViewMapping& mainView);
    DrawItem ItemOf(const Entry& e, int rank, int order) const;

    // The walk.
    bool walked_ = false;
    uint64_t walkedVersion_ = 0;
    uint64_t walks_ = 0;
    std::vector<Scope> scopes_;
    std::vector<Entry> world_;
    std::vector<Layer> layers_;
    std::vector<Renderable*> spill_;  // a node's renderables past the first few

    // What Collect made of it, and what the items were made from (to tell when they change).
    std::vector<ScopeState> states_, newStates_;
    std::vector<int> ranks_;
    std::vector<int> order_;
    std::vector<int> keys_, newKeys_;
    bool itemsFresh_ = false;
    uint64_t itemsVersion_ = 0;
    std::vector<ViewMapping> views_;
    std::vector<DrawItem> items_;
    std::vector<Rect> clips_;
};

}  // namespace sea
