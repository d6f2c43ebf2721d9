#pragma once
// One dress type and the names artists give to its nodes.
#include <string>
#include <vector>

#include "DressUpSystem/DressType.h"

namespace seaside {

struct DressTypeCorrespondenceItem {
    DressType dressType = DressType::Error;
    /// Starts empty.
    std::vector<std::string> customNameList;
};

}  // namespace seaside
