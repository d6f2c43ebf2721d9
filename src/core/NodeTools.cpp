/*
 * Creates, switches and destroys nodes while tolerating null pointers. The single-component
 * overloads hand their node to the node overloads. Both CreateEntity forms end in Settle, so a
 * copy gets the same scale, position and name however its template was given.
 */
#include "core/NodeTools.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Instantiate.h"

namespace seaside {

namespace {

sea::Node* Settle(sea::Node* made) {
    if (!made) return nullptr;
    made->SetLocalScale({1, 1, 1});
    made->SetLocalPosition({0, 0, 0});
    std::string name = made->Name();
    const std::string clone = "(Clone)";
    // Searches again from the start after each erase, because a cut can join two halves into a new
    // match: "A(Clo(Clone)ne)" becomes "A(Clone)", then "A".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    made->SetName(std::move(name));
    return made;
}

}  // namespace

void NodeTools::SetActive(sea::Node* node, bool value) {
    if (node && node->ActiveSelf() != value) node->SetActive(value);
}

void NodeTools::SetActive(sea::Component* component, bool value) {
    if (component) SetActive(&component->GetNode(), value);
}

void NodeTools::SetActive(const std::vector<sea::Node*>& nodes, int index) {
    // Works in list order, so with index 0 the chosen node goes on before the others go off. An
    // index of -1 equals no position and switches all off.
    for (size_t i = 0; i < nodes.size(); ++i) SetActive(nodes[i], int(i) == index);
}

sea::Node* NodeTools::CreateEntity(const sea::Node* templateNode, sea::Node* parent) {
    if (!templateNode) return nullptr;
    return Settle(sea::Instantiate(*templateNode, parent, false));
}

sea::Node* NodeTools::CreateEntity(const std::string& path, sea::Node* parent) {
    sea::Node* made = sea::InstantiateTemplate(path, parent);
    if (!made) {
        sea::Log::Error("NodeTools.CreateEntity: template \"" + path + "\" does not exist");
        return nullptr;
    }
    return Settle(made);
}

void NodeTools::Destroy(sea::Node* node) {
    if (node) sea::Engine::Get().Destroy(*node);
}

void NodeTools::Destroy(sea::Component* component) {
    if (component) Destroy(&component->GetNode());
}

void NodeTools::Destroy(const std::vector<sea::Component*>& components) {
    // Two entries may share a node: hold them weakly so the second reads as gone.
    std::vector<sea::Ref<sea::Component>> refs(components.begin(), components.end());
    auto& engine = sea::Engine::Get();
    // The check comes right before each use, since an earlier pass may have destroyed this
    // component's node.
    for (auto& r : refs)
        if (r.Alive()) engine.DestroyImmediate(r->GetNode());
}

}  // namespace seaside
