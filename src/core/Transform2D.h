#pragma once
// Turning a node in the screen plane.

namespace sea {
class Node;
}

namespace seaside {

class Transform2D {
  public:
    /// Turns `tran` about z so that its x axis points at the target: world Euler (0, 0, a) with a
    /// the unsigned angle between the direction and the x axis, or (0, 0, 360 - a) when `tran`
    /// is above the target. Nothing happens when either is null.
    static void LookAt(sea::Node* tran, const sea::Node* lookAtTarget);
};

}  // namespace seaside
