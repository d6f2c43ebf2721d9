#pragma once
// The class-1 grid: a virtualised grid of category cells (each with a Class1GridAdapterItem).
#include <vector>

#include "DressUpSystem/DressClass1.h"
#include "platform/widgets/VirtualGrid.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class1GridAdapterItem;

class List1GridAdapter : public sea::VirtualGrid {
  public:
    /// Registers the type (after VirtualGrid).
    static void Register(sea::TypeRegistry& r);

    /// The records listed.
    std::vector<DressClass1> Data;

    /// Replaces the records.
    void SetItems(std::vector<DressClass1> items);
    /// Inserts records at `index` (clamped to the list).
    void AddItemsAt(int index, const std::vector<DressClass1>& items);
    /// Removes up to `count` records from `index`.
    void RemoveItemsFrom(int index, int count);
    /// Taps the first category: its cell when it is in view, else the same announcement from
    /// the data (a cell scrolled away does not exist on a virtualised grid).
    void ClickDefaultBtn();

  protected:
    /// A new cell's button taps its item.
    void OnCellCreated(sea::Node& cell) override;
    /// The cell's item gets the record.
    void OnFillCell(sea::Node& cell, int index) override;
};

}  // namespace seaside
