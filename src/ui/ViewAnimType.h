#pragma once
// Which way an animation description plays relative to an item's captured placement.
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// In: from the description's values to the captured ones. Out: from the captured values to the
/// description's. State: from the captured values by the description's offsets.
enum class ViewAnimType { In = 0, Out = 1, State = 2 };

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::ViewAnimType> {
    static constexpr std::pair<const char*, seaside::ViewAnimType> entries[] = {
        {"In", seaside::ViewAnimType::In},
        {"Out", seaside::ViewAnimType::Out},
        {"State", seaside::ViewAnimType::State}};
};
