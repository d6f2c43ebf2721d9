/*
 * Builds and searches the node tree for callers that hold raw node pointers. Searches over all
 * levels share the recursive walk EachDescendant, while path lookups go through the node's own
 * Find. The Rect variants run the plain variant first and then ensure a rectangle on its result.
 * Returned pointers do not own their nodes.
 */
#include "core/NodeTreeExtensions.h"

#include "platform/core/Engine.h"

namespace seaside {

namespace {

// Visits each child before that child's own subtree, giving parent-first order. The callback runs
// while the child list is being iterated, so it must not add, remove or destroy nodes in the
// walked tree.
template <class F>
void EachDescendant(const sea::Node& node, F&& f) {
    for (auto& c : node.Children()) {
        f(*c);
        EachDescendant(*c, f);
    }
}

sea::Node* RandomOf(const std::vector<sea::Node*>& nodes) {
    if (nodes.empty()) return nullptr;
    // The index must stay below the size, so this relies on Range leaving out its upper bound. The
    // empty list is handled first because it has no valid index.
    return nodes[size_t(sea::Engine::Get().Rng().Range(0, int(nodes.size())))];
}

}  // namespace

std::string NodeTreeExtensions::LowerName(std::string_view name) {
    std::string out(name);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return out;
}

sea::Node* NodeTreeExtensions::GetRoot(sea::Node* node) {
    if (!node) return nullptr;
    while (node->Parent()) node = node->Parent();
    return node;
}

sea::Node* NodeTreeExtensions::AddChild(sea::Node* node, const std::string& childName) {
    if (!node) return nullptr;
    sea::Node* child = node->CreateChild(childName);
    child->SetLocalScale({1, 1, 1});
    child->SetLocalPosition({0, 0, 0});
    return child;
}

sea::Node* NodeTreeExtensions::AddChildRect(sea::Node* node, const std::string& childName) {
    sea::Node* child = AddChild(node, childName);
    if (child) child->EnsureRect();
    return child;
}

sea::Node* NodeTreeExtensions::FindOrAddChild(sea::Node* node, const std::string& childName) {
    if (!node) return nullptr;
    // Find takes a path, but on a miss the whole string is handed to AddChild as one name; no
    // parents are created step by step.
    if (sea::Node* found = node->Find(childName)) return found;
    return AddChild(node, childName);
}

sea::Node* NodeTreeExtensions::FindOrAddChildRect(sea::Node* node, const std::string& childName) {
    sea::Node* child = FindOrAddChild(node, childName);
    if (child) child->EnsureRect();
    return child;
}

std::vector<sea::Node*> NodeTreeExtensions::FindChilds(sea::Node* node, std::string_view childName) {
    std::vector<sea::Node*> out;
    if (!node) return out;
    EachDescendant(*node, [&](sea::Node& n) {
        if (n.Name() == childName) out.push_back(&n);
    });
    return out;
}

sea::Node* NodeTreeExtensions::FindFuzzy(sea::Node* node, const std::vector<std::string>& childNames) {
    if (!node) return nullptr;
    for (const std::string& name : childNames) {
        if (sea::Node* n = node->Find(name)) return n;
        // The lower-case form is tried before the next name, so {"Btn", "Drag"} is looked up as
        // Btn, btn, Drag, drag.
        if (sea::Node* n = node->Find(LowerName(name))) return n;
    }
    return nullptr;
}

sea::Node* NodeTreeExtensions::GetClosestChild(const sea::Node* node, const std::vector<sea::Node*>& childs) {
    if (!node) return nullptr;
    const sea::Vec3 from = node->Position();
    sea::Node* best = nullptr;
    float bestDistance = 0;
    for (sea::Node* c : childs) {
        if (!c) continue;
        const float d = sea::Vec3::Distance(from, c->Position());
        // The null test lets the first usable node in whatever its distance, so the starting 0 is
        // never compared. The strict comparison keeps the earlier node on a tie.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<sea::Node*> NodeTreeExtensions::GetAllChild(const sea::Node* node) {
    std::vector<sea::Node*> out;
    if (!node) return out;
    for (auto& c : node->Children()) out.push_back(c.get());
    return out;
}

sea::Node* NodeTreeExtensions::GetRandomChild(const sea::Node* node) {
    return RandomOf(GetAllChild(node));
}

sea::Node* NodeTreeExtensions::GetRandomTran(const std::vector<sea::Node*>& nodes) {
    return RandomOf(nodes);
}

sea::Node* NodeTreeExtensions::FindWithStartName(const sea::Node* node, std::string_view startName) {
    if (!node) return nullptr;
    // Only the child's name is lowered here, so startName must already be lower case: "btn" finds
    // "BtnPlay", while "Btn" finds nothing.
    for (auto& c : node->Children())
        if (LowerName(c->Name()).starts_with(startName)) return c.get();
    return nullptr;
}

std::vector<sea::Node*> NodeTreeExtensions::FindAllChildWithStartName(const sea::Node* node,
                                                                      std::string_view startName) {
    // Every name ends with the empty text, so only the prefix filters.
    return FindAllChildWith(node, startName, "");
}

std::vector<sea::Node*> NodeTreeExtensions::FindAllChildWith(const sea::Node* node,
                                                             std::string_view startName,
                                                             std::string_view endName) {
    std::vector<sea::Node*> out;
    if (!node) return out;
    const std::string start = LowerName(startName);
    // The prefix ignores ASCII case but the suffix does not: for the name "BtnA", start "BTN" with
    // end "A" matches, and end "a" does not.
    EachDescendant(*node, [&](sea::Node& n) {
        if (LowerName(n.Name()).starts_with(start) && n.Name().ends_with(endName)) out.push_back(&n);
    });
    return out;
}

void NodeTreeExtensions::DestoryAllChild(sea::Node* node) {
    if (!node) return;
    auto& engine = sea::Engine::Get();
    // Goes backwards so that removing a child leaves the lower indexes valid; three children are
    // taken as 2, 1, 0. Testing before the decrement ends the loop at zero, where an unsigned
    // index could not go negative.
    for (size_t i = node->ChildCount(); i-- > 0;)
        if (sea::Node* c = node->Child(i)) engine.DestroyImmediate(*c);
}

}  // namespace seaside
