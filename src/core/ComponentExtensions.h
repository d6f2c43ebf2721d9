#pragma once
// Get-or-add and remove of components, and a walk over a subtree.
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace seaside {

class ComponentExtensions {
  public:
    /// The T on the component's node, added when missing; with `enable` it is also enabled.
    /// nullptr for a null component.
    template <class T>
    static T* GetOrAddComponent(sea::Component* component, bool enable) {
        if (!component) return nullptr;
        T* t = component->GetNode().GetOrAddComponent<T>();
        if (enable) t->SetEnabled(true);
        return t;
    }
    /// The T on the node, added when missing, and always enabled; nullptr for a null node.
    template <class T>
    static T* GetOrAddComponent(sea::Node* go) {
        if (!go) return nullptr;
        T* t = go->GetOrAddComponent<T>();
        t->SetEnabled(true);
        return t;
    }
    /// Destroys the node's T at once when it has one; true when one was removed.
    template <class T>
    static bool RemoveComponentTry(sea::Node* go) {
        if (!go) return false;
        T* t = go->GetComponent<T>();
        if (!t) return false;
        sea::Engine::Get().DestroyImmediate(*t);
        return true;
    }
    /// Calls f on the node, then on every descendant, depth first in child order. Children added
    /// by f are visited too; f must not destroy nodes of the subtree.
    static void walk(sea::Node* node, const std::function<void(sea::Node&)>& f);
};

}  // namespace seaside
