#pragma once
// Finding nodes across the loaded scenes by path, with conventional name suffixes.
#include <string>
#include <vector>

namespace sea {
class Node;
}

namespace seaside {

class NodeSelecter {
  public:
    /// The node at path `name` from a root of the live scenes (a bare name: an active node of
    /// that name at any depth), else the same for the lower-case name; nullptr otherwise.
    static sea::Node* Find(const std::string& name);
    /// Tries name + "_" + suffix for each given suffix in order, then for each suffix in lower
    /// case; the first node found (each try also falls back to the lower-case path).
    static sea::Node* FindWithExpand(const std::string& name, const std::vector<std::string>& expandNames);
    /// Suffixes "Button", "Btn".
    static sea::Node* FindButton(const std::string& name);
    /// Suffixes "Trigger", "TriggerActivation".
    static sea::Node* FindTrigger(const std::string& name);
    /// Suffixes "DragItem", "Drag".
    static sea::Node* FindDragItem(const std::string& name);
};

}  // namespace seaside
