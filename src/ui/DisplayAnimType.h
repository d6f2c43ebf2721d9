#pragma once
// The preset pair a single-item display animates with.
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// Move: slide from the left. Move2: slide from the left with a flip. MoveUp/MoveDown: from the
/// top/bottom. MoveRight: from the right. Fade, FadeFast (instant), Scale (pop). DIY: the
/// descriptions configured in scene data.
enum class DisplayAnimType {
    Move = 0,
    Move2 = 1,
    MoveUp = 2,
    MoveDown = 3,
    MoveRight = 4,
    Fade = 5,
    FadeFast = 6,
    Scale = 7,
    DIY = 99,
};

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::DisplayAnimType> {
    using D = seaside::DisplayAnimType;
    static constexpr std::pair<const char*, D> entries[] = {
        {"Move", D::Move},         {"Move2", D::Move2},         {"MoveUp", D::MoveUp},
        {"MoveDown", D::MoveDown}, {"MoveRight", D::MoveRight}, {"Fade", D::Fade},
        {"FadeFast", D::FadeFast}, {"Scale", D::Scale},         {"DIY", D::DIY},
    };
};
