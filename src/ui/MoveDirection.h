#pragma once
// Where a move animation comes from or goes to, relative to the root canvas.
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// Screen edges and anchors of the root canvas, or a custom anchored position.
enum class MoveDirection {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopCenter = 5,
    TopRight = 6,
    MiddleLeft = 7,
    MiddleCenter = 8,
    MiddleRight = 9,
    BottomLeft = 10,
    BottomCenter = 11,
    BottomRight = 12,
    CustomPosition = 13,
};

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::MoveDirection> {
    using D = seaside::MoveDirection;
    static constexpr std::pair<const char*, D> entries[] = {
        {"Left", D::Left},
        {"Right", D::Right},
        {"Top", D::Top},
        {"Bottom", D::Bottom},
        {"TopLeft", D::TopLeft},
        {"TopCenter", D::TopCenter},
        {"TopRight", D::TopRight},
        {"MiddleLeft", D::MiddleLeft},
        {"MiddleCenter", D::MiddleCenter},
        {"MiddleRight", D::MiddleRight},
        {"BottomLeft", D::BottomLeft},
        {"BottomCenter", D::BottomCenter},
        {"BottomRight", D::BottomRight},
        {"CustomPosition", D::CustomPosition},
    };
};
