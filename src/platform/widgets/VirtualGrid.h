#pragma once
// A virtualised grid on the scroll view of its node: only the cells in view (and one line either
// side) exist; scrolling hands a cell that left the view to an item that came in. Cells are
// copies of a prototype node (kept inactive), laid out in lines of `cellsPerLine` along the
// scroll view's axis (vertical unless the scroll view scrolls only horizontally). Subclasses
// supply the item count and fill a cell for an item index; filling runs for every new or
// reused cell and on Refresh.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace sea {

class ScrollRect;
class TypeRegistry;

class VirtualGrid : public Component {
  public:
    /// Registers the fields (subclasses register after it).
    static void Register(TypeRegistry& registry);

    /// The cell every copy is made of; it is deactivated when the grid starts.
    Ref<Node> cellPrototype;
    /// Cells across the scroll axis.
    int cellsPerLine = 1;
    /// Size of a cell (the prototype is resized to it).
    Vec2 cellSize{100, 100};
    /// Gap between cells, across and along the axis.
    Vec2 spacing{0, 0};
    /// Space before the first line and after the last.
    float padding = 0;

    /// Number of items the grid lays out.
    int ItemCount() const { return itemCount_; }
    /// True when the grid scrolls along x.
    bool IsHorizontal() const;
    /// Sets the number of items: sizes the content, keeps the scroll offset within it and
    /// refills the cells in view.
    void SetItemCount(int count);
    /// Refills every cell in view (a changed item, a moved selection).
    void Refresh();
    /// Scrolls at once so that the item's line starts the view (as far as the content allows).
    void JumpTo(int index);
    /// Scrolls smoothly to put the item's line at the start of the view. A scroll under way is
    /// replaced when `replace`, else the request is dropped.
    void SmoothScrollTo(int index, float duration, bool replace);
    /// True while a smooth scroll runs.
    bool IsScrolling() const { return animating_; }
    /// The cell that shows the item, or nullptr when it is not in view.
    Node* CellOf(int index) const;
    /// Number of cells made so far (in use or waiting).
    int CellCount() const { return int(cells_.size()); }
    /// Distance scrolled from the start, in content units.
    float Offset() const;
    /// Sets the cell size (the prototype and every cell follow) and lays the cells out again.
    void SetCellSize(Vec2 size);

    /// Deactivates the prototype.
    void OnCreated() override;
    /// Advances a smooth scroll and keeps the cells matched to what is in view.
    void OnLateTick() override;

  protected:
    /// A new cell was made from the prototype; find its views here.
    virtual void OnCellCreated(Node& /*cell*/) {}
    /// Shows item `index` in `cell` (new, reused or refreshed).
    virtual void OnFillCell(Node& cell, int index) = 0;

  private:
    struct Cell {
        Ref<Node> node;
        int index = -1;  // -1: waiting for reuse
    };
    // Anchors the content to the start of the view, once the scroll view is there.
    void EnsureSetUp();
    ScrollRect* Scroll() const;
    Node* Content() const;
    float ViewLength() const;
    float ContentLength() const;
    float Pitch() const;
    void SetOffset(float offset);
    void UpdateCells(bool refill);
    void Place(Node& node, int index) const;
    Node* MakeCell();

    bool setUp_ = false;
    int itemCount_ = 0;
    std::vector<Cell> cells_;
    bool animating_ = false;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
};

}  // namespace sea
