/*
 * Gives the gesture kinds fixed numeric values and pairs each with a text name; a new kind needs
 * an entry in both lists.
 */
#pragma once
// The kind of one tutorial gesture.
#include <cstdint>
#include <utility>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

enum class GuideType : int32_t { Null = 0, Shake = 1, Click = 2, Arrow = 3, Drag = 4 };

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::GuideType> {
    using G = seaside::GuideType;
    static constexpr std::pair<const char*, G> entries[] = {
        {"Null", G::Null}, {"Shake", G::Shake}, {"Click", G::Click}, {"Arrow", G::Arrow}, {"Drag", G::Drag}};
};
