#pragma once
// The publisher company a build belongs to: it picks the privacy-policy page, the store search of
// the more-games button and the company id sent to the promotion server.
#include <array>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class CompanyType {
    Brisolt = 0,
    Pelloro = 1,
    Tovaly = 2,
    all = 3,
};

}  // namespace seaside

/// Scene data writes a company by name ("Tovaly") or by number.
template <>
struct sea::EnumNames<seaside::CompanyType> {
    static constexpr std::array<std::pair<const char*, seaside::CompanyType>, 4> entries{{
        {"Brisolt", seaside::CompanyType::Brisolt},
        {"Pelloro", seaside::CompanyType::Pelloro},
        {"Tovaly", seaside::CompanyType::Tovaly},
        {"all", seaside::CompanyType::all},
    }};
};
