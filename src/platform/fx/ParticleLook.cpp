#include "platform/fx/ParticleLook.h"

#include <array>
#include <cmath>

namespace sea {

namespace {
// A fan around the centre (point 0) through the rim points.
UnitMesh Fan(const std::vector<Vec2>& rim) {
    UnitMesh m;
    m.points.push_back({0, 0});
    m.points.insert(m.points.end(), rim.begin(), rim.end());
    const int n = int(rim.size());
    for (int i = 0; i < n; ++i) {
        m.indices.push_back(0);
        m.indices.push_back(1 + i);
        m.indices.push_back(1 + (i + 1) % n);
    }
    return m;
}

// Alternating outer and inner points, the first outer one straight up.
UnitMesh StarMesh(int points, float inner) {
    std::vector<Vec2> rim;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi / 2 + float(i) * kPi / float(points);
        const float r = i % 2 == 0 ? 0.5f : 0.5f * inner;
        rim.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Fan(rim);
}

UnitMesh CircleMesh(int segments) {
    std::vector<Vec2> rim;
    for (int i = 0; i < segments; ++i) {
        const float a = float(i) * 2 * kPi / float(segments);
        rim.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return Fan(rim);
}

// A round bottom with a point at the top: the rim runs from the top along one tangent, round
// the bottom circle, and back up the other tangent.
UnitMesh DropMesh() {
    const float r = 0.3f, cy = -0.2f;
    const float touch = std::acos(r / (0.5f - cy));  // angle at the centre between "up" and a tangent point
    std::vector<Vec2> rim{{0, 0.5f}};
    const float from = kPi / 2 + touch, to = kPi / 2 - touch + 2 * kPi;
    for (int i = 0; i <= 8; ++i) {
        const float a = Lerp(from, to, float(i) / 8.0f);
        rim.push_back({r * std::cos(a), cy + r * std::sin(a)});
    }
    return Fan(rim);
}

UnitMesh SquareMesh() {
    UnitMesh m;
    m.points = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}
}  // namespace

const UnitMesh& UnitMesh::Of(ParticleLook look) {
    static const std::array<UnitMesh, 5> meshes = {SquareMesh(), CircleMesh(12), StarMesh(5, 0.45f),
                                                   StarMesh(4, 0.25f), DropMesh()};
    const size_t i = size_t(look);
    return meshes[i < meshes.size() ? i : 0];
}

}  // namespace sea
