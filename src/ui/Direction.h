#pragma once
// A node axis in the screen plane, for turning nodes towards things and for notch margins.
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// Left (-1, 0), Right (1, 0), Up (0, 1), Down (0, -1); Null counts as Up.
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Null = 4 };

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::Direction> {
    using D = seaside::Direction;
    static constexpr std::pair<const char*, D> entries[] = {
        {"Left", D::Left}, {"Right", D::Right}, {"Up", D::Up}, {"Down", D::Down}, {"Null", D::Null}};
};
