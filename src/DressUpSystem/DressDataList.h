#pragma once
// The items of one dress type in the catalogue.
#include <vector>

#include "DressUpSystem/DressDataItem.h"
#include "DressUpSystem/DressType.h"

namespace seaside {

struct DressDataList {
    DressType type = DressType::Error;
    /// In catalogue order; starts empty.
    std::vector<DressDataItem> dressItems;
};

}  // namespace seaside
