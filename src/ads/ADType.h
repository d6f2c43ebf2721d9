#pragma once
// The ad channel of a build (the store it ships to). The ad manager owns the value; the scene
// loader and channel-gated components read it.
#include <array>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class ADType {
    All = -1,
    Google = 0,
    Tencent = 1,
    Honor = 2,
    HonorHaiWai = 3,
    Oppo = 4,
    Vivo = 5,
};

}  // namespace seaside

/// Scene data writes a channel by name ("Oppo") or by number.
template <>
struct sea::EnumNames<seaside::ADType> {
    static constexpr std::array<std::pair<const char*, seaside::ADType>, 7> entries{{
        {"All", seaside::ADType::All},
        {"Google", seaside::ADType::Google},
        {"Tencent", seaside::ADType::Tencent},
        {"Honor", seaside::ADType::Honor},
        {"HonorHaiWai", seaside::ADType::HonorHaiWai},
        {"Oppo", seaside::ADType::Oppo},
        {"Vivo", seaside::ADType::Vivo},
    }};
};
