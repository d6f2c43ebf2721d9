#pragma once
// One item grid: its dress type and the item ids it shows, in display order.
#include <vector>

#include "DressUpSystem/DressType.h"

namespace seaside {

struct DressClass2 {
    DressType type = DressType::Error;
    std::vector<int> dressItems;
};

}  // namespace seaside
