#pragma once
// The app language as stored in the settings store under "MyAppLanguage".
#include <array>
#include <cstdint>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class MyAppLanguageType : int32_t {
    Null = -1,
    English = 0,
    Chinese = 1,
};

}  // namespace seaside

/// Scene data writes a language by name ("Chinese") or by number.
template <>
struct sea::EnumNames<seaside::MyAppLanguageType> {
    static constexpr std::array<std::pair<const char*, seaside::MyAppLanguageType>, 3> entries{{
        {"Null", seaside::MyAppLanguageType::Null},
        {"English", seaside::MyAppLanguageType::English},
        {"Chinese", seaside::MyAppLanguageType::Chinese},
    }};
};
