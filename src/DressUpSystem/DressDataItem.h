#pragma once
// One dress-up item: its number within its type, the icon shown in the item grid and what is put
// on the model's first, second and third slot of the type.
#include "DressUpSystem/NodeTemplate.h"

namespace seaside {

struct DressDataItem {
    /// The item's number within its type (0, 1, 2, ... in authoring order).
    int id = 0;
    /// The icon of the item grid.
    NodeTemplate iconTemplate;
    /// Placed on the model's first, second and third slot of the type; each may be unset.
    NodeTemplate template1;
    NodeTemplate template2;
    NodeTemplate template3;
};

}  // namespace seaside
