#pragma once
// A standard easing as scene data writes it: its name ("OutBack") or its table index.
#include "platform/reflect/FieldTraits.h"
#include "platform/tween/Easing.h"

namespace seaside {

struct ViewEase {
    sea::Ease value = sea::Ease::Linear;
    constexpr bool operator==(const ViewEase&) const = default;
};

}  // namespace seaside

template <>
struct sea::FieldTraits<seaside::ViewEase> {
    /// An unknown name is an error, never a silent default.
    static bool Read(const json& j, seaside::ViewEase& out, RefResolver&, std::string& why);
    static json Write(const seaside::ViewEase& v);
};
