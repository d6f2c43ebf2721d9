/*
 * Reads an easing from its name or table index and writes it back by name, so an index becomes a
 * name once saved. A failed read leaves the output as it was.
 */
#include "ui/ViewEase.h"

bool sea::FieldTraits<seaside::ViewEase>::Read(const json& j, seaside::ViewEase& out, RefResolver&,
                                               std::string& why) {
    if (j.is_string()) {
        if (auto e = sea::Easing::Find(j.get<std::string>())) {
            out.value = *e;
            return true;
        }
        why = "unknown easing '" + j.get<std::string>() + "'";
        return false;
    }
    // Valid indexes run from 0 to kCount - 1; a float such as 2.0 is refused.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < sea::Easing::kCount) {
        out.value = sea::Ease(j.get<int>());
        return true;
    }
    why = "expected an easing name such as \"OutBack\"";
    return false;
}

sea::json sea::FieldTraits<seaside::ViewEase>::Write(const seaside::ViewEase& v) {
    return std::string(sea::Easing::Name(v.value));
}
