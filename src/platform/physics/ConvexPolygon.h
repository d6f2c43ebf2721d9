#pragma once
// A small convex polygon with counter-clockwise vertices and no allocation: the piece every
// box and polygon collider is made of.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/core/Math.h"
#include "platform/physics/Aabb.h"

namespace sea {

struct ConvexPolygon {
    static constexpr int kMaxVertices = 8;

    std::array<Vec2, kMaxVertices> vertices{};
    int count = 0;
    Aabb bounds;

    /// Appends a vertex; returns false (and leaves the polygon as it was) when it is full.
    bool Add(Vec2 p) {
        if (count >= kMaxVertices) return false;
        vertices[size_t(count++)] = p;
        return true;
    }
    /// Recomputes `bounds` from the vertices.
    void UpdateBounds() {
        bounds = Aabb::At(count > 0 ? vertices[0] : Vec2{});
        for (int i = 1; i < count; ++i) bounds.Include(vertices[size_t(i)]);
    }
    /// Twice the signed area: positive for counter-clockwise order.
    float TwiceSignedArea() const {
        float a = 0;
        for (int i = 0; i < count; ++i)
            a += Vec2::Cross(vertices[size_t(i)], vertices[size_t((i + 1) % count)]);
        return a;
    }
    /// Reverses the vertex order (a mirrored transform turns counter-clockwise into clockwise).
    void Reverse() {
        for (int i = 0, j = count - 1; i < j; ++i, --j) std::swap(vertices[size_t(i)], vertices[size_t(j)]);
    }
};

}  // namespace sea
