/*
 * Keeps a small pool of cells matched to the part of a scrolled list that is in view. The scroll
 * view's content is sized for all items, and its position gives the offset from which UpdateCells
 * works out the range of items to show. Changes of count, jumps and the late tick all end in
 * UpdateCells, which hides cells outside that range, reuses them and makes new ones only when none
 * is waiting. OnFillCell and OnCellCreated run subclass code that may destroy the grid, so a
 * reference to it is checked after those calls.
 */
#include "platform/widgets/VirtualGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Easing.h"
#include "platform/widgets/ScrollRect.h"

namespace sea {

void VirtualGrid::Register(TypeRegistry& r) {
    r.Add<VirtualGrid, Component>("VirtualGrid")
        .Field("cellPrototype", &VirtualGrid::cellPrototype)
        .Field("cellsPerLine", &VirtualGrid::cellsPerLine)
        .Field("cellSize", &VirtualGrid::cellSize)
        .Field("spacing", &VirtualGrid::spacing)
        .Field("padding", &VirtualGrid::padding)
        .Method("Refresh", &VirtualGrid::Refresh);
}

void VirtualGrid::OnCreated() {
    if (Node* proto = cellPrototype.Get()) proto->SetActive(false);
}

// The flag is set only once content exists, so a call made too early does nothing and a later one
// tries again. ContentLength then uses the count already stored, so a count set before the content
// appeared still sizes it.
void VirtualGrid::EnsureSetUp() {
    if (setUp_) return;
    if (Node* content = Content()) {
        setUp_ = true;
        if (IsHorizontal()) {
            content->SetRect({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {ContentLength(), 0}});
        } else {
            content->SetRect({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ContentLength()}});
        }
    }
}

ScrollRect* VirtualGrid::Scroll() const { return GetNode().GetComponent<ScrollRect>(); }

Node* VirtualGrid::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->Content() : nullptr;
}

// False without a scroll view, and also when it scrolls both ways: such a grid is laid out
// vertically.
bool VirtualGrid::IsHorizontal() const {
    ScrollRect* s = Scroll();
    return s && s->Horizontal() && !s->Vertical();
}

// Distance from the start of one line to the start of the next.
float VirtualGrid::Pitch() const { return IsHorizontal() ? cellSize.x + spacing.x : cellSize.y + spacing.y; }

float VirtualGrid::ViewLength() const {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    const Vec2 size = s->Viewport()->RectSize();
    return IsHorizontal() ? size.x : size.y;
}

// Rounds up to whole lines and leaves out the gap after the last one. With 10 items, 3 per line,
// height 100, spacing 10 and padding 20, a vertical grid has 4 lines: 40 + 4 * 110 - 10 = 470.
float VirtualGrid::ContentLength() const {
    const int per = std::max(1, cellsPerLine);
    const int lines = (itemCount_ + per - 1) / per;
    if (lines == 0) return 2 * padding;
    return 2 * padding + lines * Pitch() - (IsHorizontal() ? spacing.x : spacing.y);
}

// Scrolling forward moves the content towards negative x or positive y, hence the sign change for
// the horizontal case only. SetOffset does the reverse.
float VirtualGrid::Offset() const {
    Node* content = Content();
    if (!content) return 0;
    return IsHorizontal() ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

void VirtualGrid::SetOffset(float offset) {
    Node* content = Content();
    if (!content) return;
    if (ScrollRect* s = Scroll()) s->StopMovement();
    const Vec2 p = content->AnchoredPosition();
    content->SetAnchoredPosition(IsHorizontal() ? Vec2{-offset, p.y} : Vec2{p.x, offset});
}

void VirtualGrid::SetItemCount(int count) {
    EnsureSetUp();
    itemCount_ = std::max(0, count);
    if (Node* content = Content()) {
        const Vec2 size = content->SizeDelta();
        content->SetSizeDelta(IsHorizontal() ? Vec2{ContentLength(), size.y} : Vec2{size.x, ContentLength()});
    }
    // A running scroll aims at a target limited by the old length, so it ends here.
    animating_ = false;
    // With length 470 and a view of 300, an offset of 250 becomes 170. The inner max keeps the
    // upper bound at 0 or more when the content is shorter than the view, as std::clamp needs.
    SetOffset(std::clamp(Offset(), 0.0f, std::max(0.0f, ContentLength() - ViewLength())));
    UpdateCells(true);
}

void VirtualGrid::SetCellSize(Vec2 size) {
    cellSize = size;
    if (Node* proto = cellPrototype.Get(); proto && proto->HasRect()) proto->SetSizeDelta(size);
    for (Cell& c : cells_)
        if (Node* n = c.node.Get(); n && n->HasRect()) n->SetSizeDelta(size);
    SetItemCount(itemCount_);
}

void VirtualGrid::Refresh() { UpdateCells(true); }

void VirtualGrid::JumpTo(int index) {
    animating_ = false;
    const int per = std::max(1, cellsPerLine);
    const float target = float(std::clamp(index, 0, std::max(0, itemCount_ - 1)) / per) * Pitch();
    SetOffset(std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - ViewLength())));
    UpdateCells(false);
}

// Only records the start and target; OnLateTick does the moving. A duration of 0 or less therefore
// arrives on the next late tick.
void VirtualGrid::SmoothScrollTo(int index, float duration, bool replace) {
    if (animating_ && !replace) return;
    const int per = std::max(1, cellsPerLine);
    const float target = float(std::clamp(index, 0, std::max(0, itemCount_ - 1)) / per) * Pitch();
    animFrom_ = Offset();
    animTo_ = std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - ViewLength()));
    animTime_ = 0;
    animDuration_ = std::max(0.0f, duration);
    animating_ = true;
}

Node* VirtualGrid::CellOf(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index && index >= 0) return c.node.Get();
    return nullptr;
}

void VirtualGrid::OnLateTick() {
    if (animating_) {
        animTime_ += Engine::Get().Time().DeltaTime();
        const float t = animDuration_ <= 0 ? 1.0f : std::min(1.0f, animTime_ / animDuration_);
        // From 0 to 220 over 0.5 s, 0.25 s gives t = 0.5, eased to 0.75, so the offset is 165.
        SetOffset(animFrom_ + (animTo_ - animFrom_) * Easing::OutQuad(t));
        if (t >= 1) animating_ = false;
    }
    UpdateCells(false);
}

void VirtualGrid::Place(Node& node, int index) const {
    const int per = std::max(1, cellsPerLine);
    const int line = index / per, across = index % per;
    if (IsHorizontal()) {
        const float span = per * cellSize.y + (per - 1) * spacing.y;
        node.SetRect({{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                      {padding + line * Pitch() + cellSize.x / 2, span / 2 - across * (cellSize.y + spacing.y) - cellSize.y / 2},
                      cellSize});
    } else {
        const float span = per * cellSize.x + (per - 1) * spacing.x;
        node.SetRect({{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                      {-span / 2 + across * (cellSize.x + spacing.x) + cellSize.x / 2,
                       -(padding + line * Pitch() + cellSize.y / 2)},
                      cellSize});
    }
}

Node* VirtualGrid::MakeCell() {
    Node* proto = cellPrototype.Get();
    Node* content = Content();
    if (!proto || !content) return nullptr;
    Node* cell = Instantiate(*proto, content, false);
    cell->SetName(proto->Name());
    // Appended with index -1; UpdateCells relies on it being the last entry when it assigns the
    // item.
    cells_.push_back({Ref<Node>(cell), -1});
    cell->SetActive(true);
    Ref<VirtualGrid> self(this);
    OnCellCreated(*cell);
    return self ? cell : nullptr;
}

void VirtualGrid::UpdateCells(bool refill) {
    EnsureSetUp();
    std::erase_if(cells_, [](const Cell& c) { return !c.node.Alive(); });
    const int per = std::max(1, cellsPerLine);
    // At least 1, so a zero cell size cannot cause a division by zero.
    const float pitch = std::max(1.0f, Pitch());
    const float offset = Offset();
    const int first = std::max(0, int(std::floor((offset - padding) / pitch)) - 1) * per;
    const int last = std::min(itemCount_ - 1, (int(std::floor((offset + ViewLength() - padding) / pitch)) + 2) * per - 1);
    // Cells that left the view wait for reuse.
    for (Cell& c : cells_) {
        if (c.index >= 0 && (c.index < first || c.index > last)) {
            c.index = -1;
            if (Node* n = c.node.Get()) n->SetActive(false);
        }
    }
    Ref<VirtualGrid> self(this);
    for (int i = first; i <= last; ++i) {
        bool shown = false;
        for (Cell& c : cells_) {
            if (c.index != i) continue;
            shown = true;
            if (refill) {
                if (Node* n = c.node.Get()) OnFillCell(*n, i);
                if (!self) return;
            }
        }
        if (shown) continue;
        Node* node = nullptr;
        for (Cell& c : cells_) {
            if (c.index == -1 && c.node) {
                c.index = i;
                node = c.node.Get();
                node->SetActive(true);
                break;
            }
        }
        if (!node) {
            node = MakeCell();
            if (!self) return;
            if (!node) return;
            cells_.back().index = i;
        }
        Place(*node, i);
        OnFillCell(*node, i);
        if (!self) return;
    }
}

}  // namespace sea
