/*
 * Visits a node before its children by recursion, reading the child count again on each pass.
 */
#include "core/ComponentExtensions.h"

namespace seaside {

void ComponentExtensions::walk(sea::Node* node, const std::function<void(sea::Node&)>& f) {
    if (!node || !f) return;
    f(*node);
    for (size_t i = 0; i < node->ChildCount(); ++i) walk(node->Child(i), f);
}

}  // namespace seaside
