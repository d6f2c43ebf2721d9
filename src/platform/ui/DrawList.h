#pragma once
// The one order in which the scene is drawn and hit: first the world's renderables outside
// canvases (by sortingOrder, then hierarchy order), then the canvas layers by mode (camera and
// world canvases, then overlay ones), sorting order and hierarchy order; inside a layer,
// hierarchy order. A nested canvas with overrideSorting opens a layer of its own order. Each
// item carries what its ancestors impose: the canvas groups' alpha and raycast blocking, and the
// rectangle masks' clip. Items are only valid until the tree changes: build, use, drop.
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ViewMapping.h"

namespace sea {

class Renderable;
class Node;

/// One thing to draw, with what its ancestors impose on it.
struct DrawItem {
    /// Valid only until the tree changes.
    Renderable* renderable = nullptr;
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
    /// Walks the live scenes (the persistent one last): active nodes, enabled components. The
    /// main view is view 0; a screen-space camera canvas following another camera adds its view.
    void Collect(const ViewMapping& mainView);
    /// The views items are drawn through; the first is the main one.
    const std::vector<ViewMapping>& Views() const { return views_; }
    /// Everything to draw, first drawn first.
    const std::vector<DrawItem>& Items() const { return items_; }
    /// Clip rectangles in screen pixels, as found on the way (already intersected).
    const std::vector<Rect>& Clips() const { return clips_; }
    /// Drops the items (keeping the capacity).
    void Clear();

  private:
    struct State {
        float alpha = 1;
        bool blocks = true;
        int clip = -1;
        int layer = -1;  // -1: outside canvases
        int view = 0;
    };
    struct Layer {
        int rank;
        int order;
        std::vector<DrawItem> items;
    };
    void Visit(const Node& node, State state);

    std::vector<ViewMapping> views_;
    std::vector<DrawItem> world_;
    std::vector<Layer> layers_;
    std::vector<DrawItem> items_;
    std::vector<Rect> clips_;
};

}  // namespace sea
