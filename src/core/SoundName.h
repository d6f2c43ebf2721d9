#pragma once
// The five default sounds and the sound groups they play.
#include <string_view>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// A default sound; the numbers are fixed (scene data may give them as numbers).
enum class SoundName : int { Btn = 0, MusicBtn = 1, SmallSuccess = 2, Cheer = 3, Error = 4 };

/// The sound group a default sound plays; empty for a value outside the five.
std::string_view SoundNameText(SoundName name);

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::SoundName> {
    static constexpr std::pair<const char*, seaside::SoundName> entries[] = {
        {"Btn", seaside::SoundName::Btn},
        {"MusicBtn", seaside::SoundName::MusicBtn},
        {"SmallSuccess", seaside::SoundName::SmallSuccess},
        {"Cheer", seaside::SoundName::Cheer},
        {"Error", seaside::SoundName::Error}};
};
