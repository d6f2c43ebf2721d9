/*
 * Converts dress types to and from their text form through the one name table, EnumNames, so a new
 * type needs an entry there to be read or written by name.
 */
#include "DressUpSystem/DressType.h"

namespace seaside {

std::string DressTypeName(DressType type) {
    for (auto& [name, value] : sea::EnumNames<DressType>::entries)
        if (value == type) return name;
    return std::to_string(int(type));
}

}  // namespace seaside

bool sea::FieldTraits<seaside::DressType>::Read(const json& j, seaside::DressType& out, RefResolver&,
                                                std::string& why) {
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        // Checked at 64 bits before the cast: 4294967297 cut to 32 bits would pass as 1, Coat.
        if (v < 0 || v > seaside::kDressTypeLast) {
            why = "no dress type has the number " + std::to_string(v);
            return false;
        }
        out = seaside::DressType(v);
        return true;
    }
    if (j.is_string()) {
        // The match is exact and case-sensitive, so "coat" is refused. On failure `out` keeps its
        // value.
        for (auto& [name, value] : EnumNames<seaside::DressType>::entries)
            if (j.get<std::string>() == name) {
                out = value;
                return true;
            }
        why = "unknown dress type '" + j.get<std::string>() + "'";
        return false;
    }
    why = "expected a dress type name or number";
    return false;
}
