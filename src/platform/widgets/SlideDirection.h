#pragma once
// Which way a slider or a scrollbar grows as its value goes up.
#include "platform/reflect/FieldTraits.h"

namespace sea {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for the horizontal directions, 1 for the vertical ones.
inline int AxisOf(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
/// True for right to left and top to bottom: the value runs against the axis.
inline bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

template <>
struct EnumNames<SlideDirection> {
    static constexpr std::pair<const char*, SlideDirection> entries[] = {
        {"LeftToRight", SlideDirection::LeftToRight},
        {"RightToLeft", SlideDirection::RightToLeft},
        {"BottomToTop", SlideDirection::BottomToTop},
        {"TopToBottom", SlideDirection::TopToBottom}};
};

}  // namespace sea
