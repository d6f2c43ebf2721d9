/*
 * Fills a virtualised grid from a list of records and keeps the selection as an index, not in the
 * cells. A tap stores the index and refreshes, and OnFillCell then hands each cell its record and
 * selected state.
 */
#include "DressUpSystem/BasicGridAdapter.h"

#include "DressUpSystem/Class2GridAdapterItem.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void BasicGridAdapter::Register(sea::TypeRegistry& r) {
    r.Add<BasicGridAdapter, sea::VirtualGrid>("BasicGridAdapter").Field("selectedIndex", &BasicGridAdapter::selectedIndex);
}

void BasicGridAdapter::SetItems(std::vector<DressDataItem> items) {
    if (!items.empty()) {
        // The cells fit the icons: the first icon's size decides the cell size along the list.
        sea::Node* proto = cellPrototype.Get();
        const Class2GridAdapterItem* item = proto ? proto->GetComponentInChildren<Class2GridAdapterItem>(true) : nullptr;
        const sea::Vec2 icon = items.front().iconTemplate.Size();
        const sea::Vec2 fit = item ? item->PreferredSize(icon) : icon;
        // Only the scrolling axis changes: with cells of 100 x 80 and a fit of 120 x 90, a
        // horizontal grid gets 120 x 80.
        SetCellSize(IsHorizontal() ? sea::Vec2{fit.x, cellSize.y} : sea::Vec2{cellSize.x, fit.y});
    }
    selectedIndex = -1;
    Data = std::move(items);
    // Data must be in place before the count, since OnFillCell indexes it unchecked.
    SetItemCount(int(Data.size()));
}

void BasicGridAdapter::ClickItem(int index) {
    if (index < 0 || index >= int(Data.size())) return;
    selectedIndex = index;
    sea::Ref<BasicGridAdapter> self(this);
    if (sea::Node* cell = CellOf(index))
        if (auto* item = cell->GetComponentInChildren<Class2GridAdapterItem>()) item->BtnClick();
    // The cell's click may end this grid, so the reference is tested before refreshing.
    if (self) Refresh();
}

void BasicGridAdapter::OnFillCell(sea::Node& cell, int index) {
    auto* item = cell.GetComponentInChildren<Class2GridAdapterItem>();
    if (!item) return;
    sea::Ref<BasicGridAdapter> self(this);
    item->SetData(Data[size_t(index)], index == selectedIndex, [self, index] {
        if (BasicGridAdapter* me = self.Get()) me->ClickItem(index);
    });
}

}  // namespace seaside
