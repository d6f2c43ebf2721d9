#pragma once
// Picking the nearest of several nodes that can be hit.
#include <vector>

namespace sea {
class Node;
}

namespace seaside {

class VectorTools {
  public:
    /// Among the nodes that carry a 2D collider, the one nearest to selfTran (3D distance of world
    /// positions); the first of equally near ones; nullptr when none qualifies or selfTran is null.
    static sea::Node* GetClosestTran(const sea::Node* selfTran, const std::vector<sea::Node*>& transforms);
};

}  // namespace seaside
