#pragma once
// The dress-up categories. The numeric value is what data files and saved outfits store, so the
// numbers never change; Error (0) doubles as "no type".
#include <cstdint>
#include <string>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class DressType : int32_t {
    Error = 0,
    Coat = 1,
    Pants = 2,
    Earring = 3,
    Necklace = 4,
    Hair = 5,
    Eyebrow = 6,
    Pupil = 7,
    Eyelash = 8,
    EyeShadow = 9,
    Shoe = 10,
    Other1 = 11,
    Other2 = 12,
    Other3 = 13,
    Other4 = 14,
    Other5 = 15,
    Other6 = 16,
    Other7 = 17,
    Other8 = 18,
    Other9 = 19,
    Other10 = 20,
    Other11 = 21,
    Other12 = 22,
    Other13 = 23,
    Other14 = 24,
    Other15 = 25,
    Other16 = 26,
};

/// The highest value that names a type.
inline constexpr int kDressTypeLast = 26;

/// The value's name as the enumeration spells it ("Coat"); the number for a value outside it.
std::string DressTypeName(DressType type);
/// True for 0..26.
inline constexpr bool IsDressType(int value) { return value >= 0 && value <= kDressTypeLast; }

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::DressType> {
    static constexpr std::pair<const char*, seaside::DressType> entries[] = {
        {"Error", seaside::DressType::Error},         {"Coat", seaside::DressType::Coat},
        {"Pants", seaside::DressType::Pants},         {"Earring", seaside::DressType::Earring},
        {"Necklace", seaside::DressType::Necklace},   {"Hair", seaside::DressType::Hair},
        {"Eyebrow", seaside::DressType::Eyebrow},     {"Pupil", seaside::DressType::Pupil},
        {"Eyelash", seaside::DressType::Eyelash},     {"EyeShadow", seaside::DressType::EyeShadow},
        {"Shoe", seaside::DressType::Shoe},           {"Other1", seaside::DressType::Other1},
        {"Other2", seaside::DressType::Other2},       {"Other3", seaside::DressType::Other3},
        {"Other4", seaside::DressType::Other4},       {"Other5", seaside::DressType::Other5},
        {"Other6", seaside::DressType::Other6},       {"Other7", seaside::DressType::Other7},
        {"Other8", seaside::DressType::Other8},       {"Other9", seaside::DressType::Other9},
        {"Other10", seaside::DressType::Other10},     {"Other11", seaside::DressType::Other11},
        {"Other12", seaside::DressType::Other12},     {"Other13", seaside::DressType::Other13},
        {"Other14", seaside::DressType::Other14},     {"Other15", seaside::DressType::Other15},
        {"Other16", seaside::DressType::Other16},
    };
};

/// Scene data names a type ("Coat") or gives its number; a number outside 0..26 is refused.
template <>
struct sea::FieldTraits<seaside::DressType> {
    static bool Read(const json& j, seaside::DressType& out, RefResolver&, std::string& why);
    static json Write(const seaside::DressType& v) { return seaside::DressTypeName(v); }
};
