/*
 * Keeps lists of touched nodes free of duplicates and dead entries; Add and Remove both prune as
 * they go.
 */
#include "interaction/puzzle/PuzzleContacts.h"

#include <algorithm>

namespace seaside {

void PuzzleContacts::Prune(std::vector<sea::Ref<sea::Node>>& list) {
    std::erase_if(list, [](const sea::Ref<sea::Node>& n) { return !n.Alive(); });
}

bool PuzzleContacts::Add(std::vector<sea::Ref<sea::Node>>& list, sea::Node& node) {
    Prune(list);
    if (std::any_of(list.begin(), list.end(), [&](const sea::Ref<sea::Node>& n) { return n.Get() == &node; }))
        return false;
    list.emplace_back(&node);
    return true;
}

bool PuzzleContacts::Remove(std::vector<sea::Ref<sea::Node>>& list, const sea::Node& node) {
    const size_t before = list.size();
    std::erase_if(list, [&](const sea::Ref<sea::Node>& n) { return n.Get() == &node; });
    // Judged before Prune, so dead entries dropped along the way are not mistaken for the removal
    // of this node.
    const bool removed = list.size() != before;
    Prune(list);
    return removed;
}

}  // namespace seaside
