#pragma once
// Operations on a node's place in the tree: roots, new children, searches by name and by
// name prefix, random and nearest children. Every operation treats a null node as nothing
// to do and returns nullptr or an empty list.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Node.h"

namespace seaside {

class NodeTreeExtensions {
  public:
    /// ASCII lower case (other bytes, UTF-8 included, stay as they are).
    static std::string LowerName(std::string_view name);

    /// The topmost ancestor; the node itself when it has no parent.
    static sea::Node* GetRoot(sea::Node* node);
    /// A new child with that name at local position 0 and local scale 1.
    static sea::Node* AddChild(sea::Node* node, const std::string& childName);
    /// The same, with a UI rectangle.
    static sea::Node* AddChildRect(sea::Node* node, const std::string& childName);
    /// The descendant at that relative path, else a new child of that name.
    static sea::Node* FindOrAddChild(sea::Node* node, const std::string& childName);
    /// The same, making sure the result has a UI rectangle.
    static sea::Node* FindOrAddChildRect(sea::Node* node, const std::string& childName);
    /// Every descendant (not the node itself) named exactly childName, depth first in child order.
    static std::vector<sea::Node*> FindChilds(sea::Node* node, std::string_view childName);
    /// For each name in order, the node at that path, else at its lower-case path; the first hit.
    static sea::Node* FindFuzzy(sea::Node* node, const std::vector<std::string>& childNames);
    /// Of the given nodes (null entries skipped), the one nearest to `node` by 3D world distance;
    /// the first of equally near ones.
    static sea::Node* GetClosestChild(const sea::Node* node, const std::vector<sea::Node*>& childs);
    /// The direct children in child order.
    static std::vector<sea::Node*> GetAllChild(const sea::Node* node);
    /// The first component of type T on each direct child that has one, in child order.
    template <class T>
    static std::vector<T*> GetAllChild(const sea::Node* node) {
        std::vector<T*> out;
        if (!node) return out;
        for (auto& c : node->Children())
            if (T* t = c->GetComponent<T>()) out.push_back(t);
        return out;
    }
    /// A uniformly random direct child (engine random source); nullptr without children.
    static sea::Node* GetRandomChild(const sea::Node* node);
    /// A uniformly random entry; nullptr for an empty list.
    static sea::Node* GetRandomTran(const std::vector<sea::Node*>& nodes);
    /// The first direct child whose lower-case name starts with startName (compared as given).
    static sea::Node* FindWithStartName(const sea::Node* node, std::string_view startName);
    /// Every descendant whose lower-case name starts with the lower-cased startName, depth first.
    static std::vector<sea::Node*> FindAllChildWithStartName(const sea::Node* node,
                                                             std::string_view startName);
    /// The same, keeping only names that end with endName (compared as given).
    static std::vector<sea::Node*> FindAllChildWith(const sea::Node* node, std::string_view startName,
                                                    std::string_view endName);
    /// Destroys every child at once, from the last to the first.
    static void DestoryAllChild(sea::Node* node);
};

}  // namespace seaside
