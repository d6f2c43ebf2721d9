/*
 * Keeps the category records and the grid's item count in step, and turns taps into category
 * choices. Each change to Data ends in SetItemCount, and OnFillCell then reads Data by cell index.
 * Code that edits Data directly must update the count too, or the indexes no longer match.
 */
#include "DressUpSystem/List1GridAdapter.h"

#include <algorithm>

#include "DressUpSystem/Class1GridAdapterItem.h"
#include "DressUpSystem/DressUpEvent.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

void List1GridAdapter::Register(sea::TypeRegistry& r) {
    r.Add<List1GridAdapter, sea::VirtualGrid>("List1GridAdapter").Method("ClickDefaultBtn", &List1GridAdapter::ClickDefaultBtn);
}

void List1GridAdapter::SetItems(std::vector<DressClass1> items) {
    Data = std::move(items);
    SetItemCount(int(Data.size()));
}

void List1GridAdapter::AddItemsAt(int index, const std::vector<DressClass1>& items) {
    // In a list of 4, index 9 becomes 4 and appends, while -2 becomes 0 and inserts at the front.
    index = std::clamp(index, 0, int(Data.size()));
    Data.insert(Data.begin() + index, items.begin(), items.end());
    SetItemCount(int(Data.size()));
}

void List1GridAdapter::RemoveItemsFrom(int index, int count) {
    if (index < 0 || index >= int(Data.size()) || count <= 0) return;
    // With 5 records, index 3 and count 10 remove the last 2. An index outside the list is
    // ignored, not clamped.
    count = std::min(count, int(Data.size()) - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    SetItemCount(int(Data.size()));
}

void List1GridAdapter::ClickDefaultBtn() {
    if (Data.empty()) return;
    if (sea::Node* cell = CellOf(0)) {
        if (auto* item = cell->GetComponentInChildren<Class1GridAdapterItem>()) {
            item->BtnClick();
            return;
        }
    }
    // Also reached when the first cell exists but holds no item component.
    DressUpEvent::ChangeType(Data.front().type);
}

void List1GridAdapter::OnCellCreated(sea::Node& cell) {
    auto* button = cell.GetOrAddComponent<sea::Button>();
    sea::Ref<sea::Node> at(&cell);
    button->onClick.AddListener([at] {
        // The item is looked up at tap time, so the tap acts on the record the cell holds then.
        if (sea::Node* n = at.Get())
            if (auto* item = n->GetComponentInChildren<Class1GridAdapterItem>()) item->BtnClick();
    });
}

void List1GridAdapter::OnFillCell(sea::Node& cell, int index) {
    if (auto* item = cell.GetComponentInChildren<Class1GridAdapterItem>()) item->SetData(Data[size_t(index)]);
}

}  // namespace seaside
