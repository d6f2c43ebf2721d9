/*
 * Keeps a group's captured placements matched to its live nodes.
 */
#include "ui/ViewItem.h"

#include <algorithm>

#include "platform/core/Node.h"

namespace seaside {

void ViewItem::Init() {
    // Calling this again mid-animation would capture the moved placement as the resting one.
    itemInfos.clear();
    for (auto& n : itemNodes)
        if (n.Alive()) itemInfos.emplace_back(*n);
}

void ViewItem::DropDeadItems() {
    std::erase_if(itemInfos, [](const ItemInfo& i) { return !i.go.Alive(); });
    std::erase_if(itemNodes, [](const sea::Ref<sea::Node>& n) { return !n.Alive(); });
}

}  // namespace seaside
