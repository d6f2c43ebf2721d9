/*
 * Looks up nodes below a parent by path, trying the exact spelling before the lower-case one.
 * FindWithExpand exhausts both spellings of a name before the next, and a null parent yields
 * nullptr throughout.
 */
#include "core/TransformSelecter.h"

#include "core/NodeTreeExtensions.h"

namespace seaside {

sea::Node* TransformSelecter::FindChild(const sea::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (sea::Node* n = parent->Find(name)) return n;
    return parent->Find(NodeTreeExtensions::LowerName(name));
}

sea::Node* TransformSelecter::FindWithExpand(const sea::Node* parent,
                                             const std::vector<std::string>& expandNames) {
    for (const std::string& name : expandNames)
        if (sea::Node* n = FindChild(parent, name)) return n;
    return nullptr;
}

}  // namespace seaside
