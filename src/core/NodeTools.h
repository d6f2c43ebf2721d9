#pragma once
// Scene-node conveniences that are safe on null: active flags, creating a node from a
// template, destroying.
#include <string>
#include <vector>

namespace sea {
class Component;
class Node;
}  // namespace sea

namespace seaside {

class NodeTools {
  public:
    /// Sets the active flag only when it differs (no activation hooks run for no change).
    static void SetActive(sea::Node* node, bool value);
    /// The same for the component's node.
    static void SetActive(sea::Component* component, bool value);
    /// Activates the node at `index` and deactivates all others (an index outside the list
    /// deactivates all).
    static void SetActive(const std::vector<sea::Node*>& nodes, int index);
    /// A copy of the template under `parent` at local position 0, local scale 1, with "(Clone)"
    /// taken out of its name; nullptr for a null template.
    static sea::Node* CreateEntity(const sea::Node* templateNode, sea::Node* parent);
    /// The same with the template at a resource path; nullptr (logged) when it does not exist.
    static sea::Node* CreateEntity(const std::string& path, sea::Node* parent);
    /// Destroys the node when it exists.
    static void Destroy(sea::Node* node);
    /// Destroys the component's node when it exists.
    static void Destroy(sea::Component* component);
    /// Destroys the node of every listed component at once.
    static void Destroy(const std::vector<sea::Component*>& components);
};

}  // namespace seaside
