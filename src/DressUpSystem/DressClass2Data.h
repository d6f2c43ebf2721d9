#pragma once
// The class-2 list: for every dress type, the item ids of its grid in display order.
#include <vector>

#include "DressUpSystem/DressClass2.h"

namespace seaside {

class DressClass2Data {
  public:
    /// Stored form's kind name.
    static constexpr const char* kKind = "DressClass2Data";

    std::vector<DressClass2> dataList;

    /// Number of records.
    int GetDataCount() const { return int(dataList.size()); }
    void AddItem(DressClass2 item) { dataList.push_back(std::move(item)); }
    /// The record at `index`; nullptr, with an error logged, outside the list.
    const DressClass2* GetItem(int index) const;
};

}  // namespace seaside
