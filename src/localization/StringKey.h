#pragma once
// A key of the string tables as a scene field: scene data writes the key as text ("Start.tagline"),
// and a key that no strings file defines is a located load error (so `seaside --check` finds it).
// An empty key means "none".
#include <string>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

struct StringKey {
    std::string name;

    bool empty() const { return name.empty(); }
    bool operator==(const StringKey&) const = default;
};

}  // namespace seaside

template <>
struct sea::FieldTraits<seaside::StringKey> {
    static bool Read(const json& j, seaside::StringKey& out, RefResolver&, std::string& why);
    static json Write(const seaside::StringKey& v) { return v.name; }
};
