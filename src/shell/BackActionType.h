#pragma once
// What a BackBtnAction does with the device's back key; only ExitGame acts on it.
#include <array>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class BackActionType {
    ExitGame = 0,
    BackToMap = 1,
    BackToStart = 2,
};

}  // namespace seaside

/// Scene data writes the type by name ("ExitGame") or by number.
template <>
struct sea::EnumNames<seaside::BackActionType> {
    static constexpr std::array<std::pair<const char*, seaside::BackActionType>, 3> entries{{
        {"ExitGame", seaside::BackActionType::ExitGame},
        {"BackToMap", seaside::BackActionType::BackToMap},
        {"BackToStart", seaside::BackActionType::BackToStart},
    }};
};
