#pragma once
// A marker node that stands for a target position. radius and alwaysDisplay only describe an
// authoring-time marker and have no effect in play.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class TargetPos : public sea::Component {
  public:
    /// Move the node to the top of its hierarchy when created (world position kept).
    bool Auto2Root = false;
    float radius = 0.2f;
    bool alwaysDisplay = false;

    /// Applies Auto2Root.
    void OnCreated() override;

    /// A new root node "targetPos" with a TargetPos in the active scene; nullptr without a scene.
    static sea::Node* CreateTargetPosGO();
    /// A new node `name` with a TargetPos under `parent` at local position zero; nullptr without a parent.
    static sea::Node* CreateNewTran(const std::string& name, sea::Node* parent);
};

}  // namespace seaside
