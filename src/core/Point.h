#pragma once
// A pixel-grid point: a pair of integers.

namespace seaside {

/// Integer (x, y), as the integer forms of the segment maths take it.
struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};

}  // namespace seaside
