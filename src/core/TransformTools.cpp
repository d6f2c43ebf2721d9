/*
 * Decides which nodes count as shown and strips null entries from lists. Both GetActiveTran forms
 * apply IsActiveTran in order and stop at the first match, and the conversions keep the input
 * order and any duplicates.
 */
#include "core/TransformTools.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace seaside {

bool TransformTools::IsActiveTran(const sea::Node* node) {
    if (!node || !node->ActiveSelf()) return false;
    const sea::CanvasGroup* group = node->GetComponent<sea::CanvasGroup>();
    // The limit itself counts as hidden: a group fading out stops matching once its alpha reaches
    // 0.3, though its node is still active.
    return !group || group->Alpha() > 0.3f;
}

sea::Node* TransformTools::GetActiveTran(const std::vector<sea::Node*>& nodes) {
    for (sea::Node* n : nodes)
        if (IsActiveTran(n)) return n;
    return nullptr;
}

sea::Node* TransformTools::GetActiveTran(const sea::Node* parent) {
    if (!parent) return nullptr;
    for (auto& c : parent->Children())
        if (IsActiveTran(c.get())) return c.get();
    return nullptr;
}

std::vector<sea::Node*> TransformTools::ToTransforms(const std::vector<sea::Node*>& nodes) {
    std::vector<sea::Node*> out;
    for (sea::Node* n : nodes)
        if (n) out.push_back(n);
    return out;
}

std::vector<sea::Node*> TransformTools::ToTransforms(const std::vector<sea::Component*>& components) {
    std::vector<sea::Node*> out;
    for (sea::Component* c : components)
        if (c) out.push_back(&c->GetNode());
    return out;
}

}  // namespace seaside
