#pragma once
// The class-2 grid: a virtualised grid of item cells (each with a Class2GridAdapterItem) that
// keeps one selected item highlighted while cells are reused.
#include <vector>

#include "DressUpSystem/DressDataItem.h"
#include "platform/widgets/VirtualGrid.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class BasicGridAdapter : public sea::VirtualGrid {
  public:
    /// Registers the type (after VirtualGrid).
    static void Register(sea::TypeRegistry& r);

    /// The items listed.
    std::vector<DressDataItem> Data;
    /// The tapped item's index; -1 for none.
    int selectedIndex = -1;

    /// Sizes the cells to the first item's icon, clears the selection and lists the items.
    void SetItems(std::vector<DressDataItem> items);
    /// The tap on the cell of item `index`: selects it, lets the cell announce it, redraws.
    void ClickItem(int index);

  protected:
    /// The cell's item gets the record, whether it is selected, and the tap.
    void OnFillCell(sea::Node& cell, int index) override;
};

}  // namespace seaside
