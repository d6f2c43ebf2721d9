#pragma once
// The item catalogue: for every dress type, its items. Read from a data file (DressUpAssets) or
// made by the builder.
#include <string>
#include <vector>

#include "DressUpSystem/DressDataList.h"

namespace seaside {

class DressData {
  public:
    /// Stored form's kind name.
    static constexpr const char* kKind = "DressData";

    std::vector<DressDataList> dataList;

    /// Number of lists.
    int GetDataCount() const { return int(dataList.size()); }
    /// The list at `index`; nullptr, with an error logged, outside the list.
    const DressDataList* GetItem(int index) const;
    void AddItem(DressDataList item) { dataList.push_back(std::move(item)); }
    void Clear() { dataList.clear(); }
    /// The first item with that id in the lists of that type, in list order; nullptr, with
    /// "dressItem is not exist" logged, when there is none.
    const DressDataItem* GetItemWithId(DressType type, int id) const;
};

}  // namespace seaside
