/*
 * Picks the nearest node that carries a 2D collider, measuring between node positions and not
 * collider shapes.
 */
#include "core/VectorTools.h"

#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"

namespace seaside {

sea::Node* VectorTools::GetClosestTran(const sea::Node* selfTran, const std::vector<sea::Node*>& transforms) {
    if (!selfTran) return nullptr;
    const sea::Vec3 from = selfTran->Position();
    sea::Node* best = nullptr;
    float bestDistance = 0;
    for (sea::Node* n : transforms) {
        if (!n || !n->GetComponent<sea::Collider2D>()) continue;
        const float d = sea::Vec3::Distance(from, n->Position());
        // The first candidate is taken unconditionally; later ones must be strictly nearer, so
        // ties keep list order.
        if (!best || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace seaside
