#pragma once
// The anchor of the structure: a trigger collider (a box over the foundation) whose touching
// pieces start the connected structure of PuzzleCtrl.CheckAllItem.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class PuzzleStartArea : public sea::Component {
  public:
    /// Not read (kept for scene data).
    float scaleMax = 2;
    float scaleMin = 0.3f;
    bool isActive = false;
    /// What the area's collider touches now.
    std::vector<sea::Ref<sea::Node>> collisionGOs;

    void OnTriggerEnter(sea::Collider2D& other) override;
    void OnTriggerExit(sea::Collider2D& other) override;
};

}  // namespace seaside
