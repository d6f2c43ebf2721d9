#pragma once
// When a pointer-follow step starts following: at once, or after a press on its thing.
#include <cstdint>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class FollowStartType : int32_t { AutoStart = 0, ClickStart = 1 };

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::FollowStartType> {
    using F = seaside::FollowStartType;
    static constexpr std::pair<const char*, F> entries[] = {{"AutoStart", F::AutoStart},
                                                            {"ClickStart", F::ClickStart}};
};
