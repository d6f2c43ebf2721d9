/*
 * Sets local z to 0 by recursion from the component's own node, each parent before its children.
 */
#include "effects/PositionZ20.h"

namespace seaside {

void PositionZ20::Run() {
    Change(&GetNode());
}

void PositionZ20::Change(sea::Node* tran) {
    if (!tran) return;
    sea::Vec3 p = tran->LocalPosition();
    p.z = 0;
    tran->SetLocalPosition(p);
    for (auto& child : tran->Children()) Change(child.get());
}

}  // namespace seaside
