#pragma once
// The class-1 list: the dress types offered as category buttons, with their icons.
#include <vector>

#include "DressUpSystem/DressClass1.h"

namespace seaside {

class DressClass1Data {
  public:
    /// Stored form's kind name.
    static constexpr const char* kKind = "DressClass1Data";

    std::vector<DressClass1> dataList;

    /// Number of records.
    int GetDataCount() const { return int(dataList.size()); }
    void AddItem(DressClass1 item) { dataList.push_back(std::move(item)); }
    /// The record at `index`; nullptr, with an error logged, outside the list.
    const DressClass1* GetItem(int index) const;
};

}  // namespace seaside
