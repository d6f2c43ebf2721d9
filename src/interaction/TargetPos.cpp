/*
 * Creates marker nodes and can lift a marker to the top of its tree. Both factories return the new
 * node, or log an error and return nullptr.
 */
#include "interaction/TargetPos.h"

#include "core/NodeTreeExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace seaside {

void TargetPos::OnCreated() {
    if (!Auto2Root) return;
    sea::Node* root = NodeTreeExtensions::GetRoot(&GetNode());
    // A node that is already the root is left alone, as it cannot be its own parent.
    if (root && root != &GetNode()) GetNode().SetParent(root, true);
}

sea::Node* TargetPos::CreateTargetPosGO() {
    sea::Scene* scene = sea::Engine::Get().ActiveScene();
    if (!scene) {
        sea::Log::Error("TargetPos: no scene to create targetPos in");
        return nullptr;
    }
    sea::Node* node = scene->CreateRoot("targetPos");
    node->AddComponent<TargetPos>();
    return node;
}

sea::Node* TargetPos::CreateNewTran(const std::string& name, sea::Node* parent) {
    if (!parent) {
        sea::Log::Error("TargetPos: no parent for '" + name + "'");
        return nullptr;
    }
    sea::Node* node = parent->CreateChild(name);
    node->SetLocalPosition({0, 0, 0});
    // Auto2Root is false by default, so OnCreated leaves the new node under its parent.
    node->AddComponent<TargetPos>();
    return node;
}

}  // namespace seaside
