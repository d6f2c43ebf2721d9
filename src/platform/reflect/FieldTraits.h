#pragma once
// How a field's C++ type reads from and writes to scene data (JSON), and how it is copied
// when a subtree is copied. Specialise FieldTraits<T> for new value types; structs with a
// `template <class V> void Reflect(V& v)` member (calling v("name", member) per field) and
// enums with an EnumNames<E> specialisation work without one.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/reflect/RefRemap.h"

namespace sea {

using json = nlohmann::json;

/// Resolves node references while scene data is read.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    /// A node by path or "#id", or nullptr with `why` set.
    virtual Node* ResolveNode(std::string_view path, std::string& why) = 0;
};

/// A resolver that knows no nodes (for values read outside a scene).
class NoRefs final : public RefResolver {
public:
    // Null references can still be read with this resolver, since the reference traits settle null
    // before they ask it.
    Node* ResolveNode(std::string_view path, std::string& why) override {
        why = "no scene to resolve '" + std::string(path) + "' in";
        return nullptr;
    }
};

/// Names of an enum's values for scene data: specialise with a static `entries` array of
/// {name, value} pairs.
template <class E>
struct EnumNames;

// False unless EnumNames<T>::entries exists; without it the void_t specialisation drops out
// instead of causing an error. The enum traits ask this first, so an enum without names still
// compiles and goes by number.
template <class T, class = void>
struct HasEnumNames : std::false_type {};
template <class T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::entries)>> : std::true_type {};

// Left undefined here, so using a type that no specialisation matches fails to compile. The second
// parameter is the slot for enable_if conditions that cover whole families of types.
template <class T, class = void>
struct FieldTraits;

// ---- scalars ----
template <>
struct FieldTraits<bool> {
    static bool Read(const json& j, bool& out, RefResolver&, std::string& why) {
        if (j.is_boolean()) { out = j.get<bool>(); return true; }
        if (j.is_number_integer()) { out = j != 0; return true; }
        why = "expected true or false";
        return false;
    }
    static json Write(const bool& v) { return v; }
};

/// A whole number of type T from any JSON number: false with `why` set when it is not a number,
/// has a fraction, or lies outside T's range (never narrowed, never converted with overflow).
template <class T>
bool ReadWholeNumber(const json& j, T& out, std::string& why) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    auto outside = [&] {
        why = "the number " + j.dump() + " is outside " + std::to_string(Limits::min()) + ".." +
              std::to_string(Limits::max());
        return false;
    };
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > uint64_t(Limits::max())) return outside();
        out = T(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < int64_t(Limits::min()) || v > int64_t(Limits::max())) return outside();
        } else {
            if (v < 0 || uint64_t(v) > uint64_t(Limits::max())) return outside();
        }
        out = T(v);
        return true;
    }
    if (j.is_number_float()) {
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v) {
            why = "expected a whole number, not " + j.dump();
            return false;
        }
        // min is 0 or a power of two and exact in a double; max + 1 is a power of two.
        const double lowest = double(Limits::min());
        const double above = std::ldexp(1.0, Limits::digits);
        if (v < lowest || v >= above) return outside();
        out = T(v);
        return true;
    }
    why = "expected a whole number";
    return false;
}

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const json& j, T& out, RefResolver&, std::string& why) { return ReadWholeNumber(j, out, why); }
    static json Write(const T& v) { return v; }
};

/// A finite number that fits T; false with `why` set otherwise.
template <class T>
bool ReadFiniteNumber(const json& j, T& out, std::string& why) {
    static_assert(std::is_floating_point_v<T>);
    if (!j.is_number()) {
        why = "expected a number";
        return false;
    }
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<T>::max())) {
        why = "the number " + j.dump() + " is out of range";
        return false;
    }
    out = T(v);
    return true;
}

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const json& j, T& out, RefResolver&, std::string& why) { return ReadFiniteNumber(j, out, why); }
    static json Write(const T& v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static bool Read(const json& j, std::string& out, RefResolver&, std::string& why) {
        if (j.is_string()) { out = j.get<std::string>(); return true; }
        why = "expected a text";
        return false;
    }
    static json Write(const std::string& v) { return v; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const json& j, E& out, RefResolver&, std::string& why) {
        if (j.is_number_integer()) {
            std::underlying_type_t<E> v{};
            if (!ReadWholeNumber(j, v, why)) return false;
            if constexpr (HasEnumNames<E>::value) {
                bool known = false;
                for (auto& entry : EnumNames<E>::entries) known = known || entry.second == E(v);
                if (!known) {
                    why = "unknown value " + std::to_string(v);
                    return false;
                }
            }
            out = E(v);
            return true;
        }
        if constexpr (HasEnumNames<E>::value) {
            if (j.is_string()) {
                for (auto& [name, value] : EnumNames<E>::entries)
                    if (j.get<std::string>() == name) { out = value; return true; }
                why = "unknown value '" + j.get<std::string>() + "'";
                return false;
            }
        }
        why = "expected an enumeration value";
        return false;
    }
    static json Write(const E& v) {
        if constexpr (HasEnumNames<E>::value) {
            for (auto& [name, value] : EnumNames<E>::entries)
                if (value == v) return name;
        }
        return int(v);
    }
};

// ---- vectors and colours ----
bool ReadFloats(const json& j, float* out, int min, int max, std::string& why);

template <>
struct FieldTraits<Vec2> {
    static bool Read(const json& j, Vec2& v, RefResolver&, std::string& why) {
        float f[2] = {v.x, v.y};
        if (!ReadFloats(j, f, 2, 2, why)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static json Write(const Vec2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> {
    static bool Read(const json& j, Vec3& v, RefResolver&, std::string& why) {
        // A list of two numbers leaves z at the 0 set here, not at the field's old z: [4, 5] gives
        // (4, 5, 0).
        float f[3] = {v.x, v.y, 0};
        if (!ReadFloats(j, f, 2, 3, why)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static json Write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> {
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool Read(const json& j, Color& c, RefResolver&, std::string& why);
    static json Write(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct FieldTraits<Quat> {
    /// Euler angles in degrees.
    static bool Read(const json& j, Quat& q, RefResolver&, std::string& why) {
        float f[3] = {0, 0, 0};
        if (!ReadFloats(j, f, 3, 3, why)) return false;
        q = Quat::Euler(f[0], f[1], f[2]);
        return true;
    }
    static json Write(const Quat& q) {
        Vec3 e = q.ToEuler();
        return json::array({e.x, e.y, e.z});
    }
};

// ---- references ----
template <>
struct FieldTraits<Ref<Node>> {
    // Takes null, a path text, or an object with a path text. Null clears the reference; a failure
    // returns before `out` is touched, so the old reference stays.
    static bool Read(const json& j, Ref<Node>& out, RefResolver& r, std::string& why) {
        if (j.is_null()) { out = {}; return true; }
        std::string path;
        if (j.is_string()) path = j.get<std::string>();
        else if (j.is_object() && j.contains("path") && j["path"].is_string()) path = j["path"].get<std::string>();
        else { why = "expected a node path"; return false; }
        Node* n = r.ResolveNode(path, why);
        // ResolveNode has already set `why` when it returns nullptr, so no message is added.
        if (!n) return false;
        out = n;
        return true;
    }
    static json Write(const Ref<Node>& v) { return v ? json(v->Path()) : json(nullptr); }
};

/// Finds a component by registered type name (or its base names) on a node.
Component* FindComponentByTypeName(Node& node, std::string_view typeName);

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    /// "Path" (the first T on that node) or {"path": ..., "type": ...}.
    static bool Read(const json& j, Ref<T>& out, RefResolver& r, std::string& why) {
        if (j.is_null()) { out = {}; return true; }
        Ref<Node> node;
        // Both forms name a node, so the node traits handle the path and its error messages. Null
        // was dealt with above, so success here means that `node` can be dereferenced below.
        if (!FieldTraits<Ref<Node>>::Read(j, node, r, why)) return false;
        T* found = nullptr;
        if (j.is_object() && j.contains("type") && j["type"].is_string()) {
            // The lookup goes by name and may return a component that is not a T. The dynamic_cast
            // turns that into nullptr, which ends in the error below.
            found = dynamic_cast<T*>(FindComponentByTypeName(*node, j["type"].get<std::string>()));
        } else {
            found = node->GetComponent<T>();
        }
        if (!found) {
            why = "node '" + node->Path() + "' has no component of the referenced type";
            return false;
        }
        out = found;
        return true;
    }
    static json Write(const Ref<T>& v) { return v ? json(v->GetNode().Path()) : json(nullptr); }
};

// ---- containers ----
template <class T>
struct FieldTraits<std::vector<T>> {
    static bool Read(const json& j, std::vector<T>& out, RefResolver& r, std::string& why) {
        if (!j.is_array()) { why = "expected a list"; return false; }
        // Items are read into a new list that replaces the old one only after the last item has
        // been read, so a bad item leaves `out` whole. Items start from default values, not from
        // those in the old list.
        std::vector<T> v(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldTraits<T>::Read(j[i], v[i], r, why)) {
                // Items count from 0: reading [1, "a"] as floats gives "item 1: expected a
                // number".
                why = "item " + std::to_string(i) + ": " + why;
                return false;
            }
        out = std::move(v);
        return true;
    }
    static json Write(const std::vector<T>& v) {
        json a = json::array();
        for (auto& e : v) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
};

// ---- copying: a copy is an assignment, then references into the copied subtree are
// pointed at the copies ----
template <class T>
void RemapRefs(T& value, const RefRemap& m);
// The overloads are declared ahead of their definitions because they call one another: a struct
// may hold a list of references, and a list may hold structs. For a Ref or a vector these are more
// specialised than the general template and win over it.
template <class T>
void RemapRefs(Ref<T>& value, const RefRemap& m);
template <class T>
void RemapRefs(std::vector<T>& value, const RefRemap& m);

namespace detail {
// Handed to a struct's Reflect, which calls it with each field. The name is ignored, and the
// RemapRefs overload that fits the field does the work.
struct RefRemapper {
    const RefRemap& m;
    template <class F>
    void operator()(const char*, F& field) { RemapRefs(field, m); }
};
}  // namespace detail

template <class T>
void RemapRefs(T& value, const RefRemap& m) {
    // A type's own RemapRefs member takes precedence over its Reflect. A type with neither, such
    // as int, passes through unchanged.
    if constexpr (requires { value.RemapRefs(m); }) {
        value.RemapRefs(m);
    } else if constexpr (requires(detail::RefRemapper r) { value.Reflect(r); }) {
        detail::RefRemapper r{m};
        value.Reflect(r);
    }
}
template <class T>
void RemapRefs(Ref<T>& value, const RefRemap& m) { value = m.Map(value); }
template <class T>
void RemapRefs(std::vector<T>& value, const RefRemap& m) {
    for (auto& v : value) RemapRefs(v, m);
}

// ---- reflected structs ----
namespace detail {
// Reads the fields of one struct as its Reflect names them. Reflect cannot be stopped midway, so
// after a failure `ok` makes the later calls return at once, which also keeps the first message
// from being overwritten.
struct StructReader {
    const json& j;
    RefResolver& r;
    std::string& why;
    bool ok = true;
    template <class F>
    void operator()(const char* name, F& field) {
        if (!ok) return;
        auto it = j.find(name);
        // An absent key leaves the field at its current value, so the data needs to name just the
        // fields it sets.
        if (it == j.end()) return;
        if (!FieldTraits<F>::Read(*it, field, r, why)) {
            // Each level puts its name in front, so a bad second number in a list field `points`
            // gives "points: item 1: expected a number".
            why = std::string(name) + ": " + why;
            ok = false;
        }
    }
};
struct StructWriter {
    json& j;
    template <class F>
    void operator()(const char* name, const F& field) { j[name] = FieldTraits<F>::Write(field); }
};
// Finds out whether a struct has a field called `key`: Reflect shows it the names one after
// another, and one match is enough.
struct StructKeyCheck {
    std::string_view key;
    bool found = false;
    template <class F>
    void operator()(const char* name, const F&) { found = found || key == name; }
};
}  // namespace detail

// The condition tries Reflect with a StructWriter alone, but Read passes two other visitors
// through the same member, so Reflect has to accept any visitor type.
template <class S>
    requires requires(S s, detail::StructWriter w) { s.Reflect(w); }
struct FieldTraits<S> {
    static bool Read(const json& j, S& out, RefResolver& r, std::string& why) {
        if (!j.is_object()) { why = "expected an object"; return false; }
        // Keys are checked before a field is assigned, so a misspelt name changes nothing in
        // `out`. A bad value found later does leave the fields read before it changed.
        for (auto it = j.begin(); it != j.end(); ++it) {
            detail::StructKeyCheck check{it.key()};
            out.Reflect(check);
            if (!check.found) { why = "unknown field '" + it.key() + "'"; return false; }
        }
        detail::StructReader reader{j, r, why};
        out.Reflect(reader);
        return reader.ok;
    }
    static json Write(const S& v) {
        json j = json::object();
        detail::StructWriter w{j};
        // Reflect is a non-const member because reading assigns through it, hence the cast.
        // StructWriter takes the fields by const reference and does not change them.
        const_cast<S&>(v).Reflect(w);
        return j;
    }
};

// ---- reading values outside scene data ----

/// Reads a JSON value into `out` with the checks of scene fields (whole numbers in range, finite
/// numbers, texts, lists, enums by name, reflected structs); false with `why` set, `out` untouched
/// for scalars. References to nodes are refused (there is no scene).
template <class T>
bool ReadJsonValue(const json& j, T& out, std::string& why) {
    NoRefs none;
    return FieldTraits<T>::Read(j, out, none, why);
}

/// Reads `object[key]` with ReadJsonValue. A missing key leaves `out` as it is and is fine unless
/// `required`; `why` names the key. False when `object` is not an object.
template <class T>
bool ReadJsonKey(const json& object, std::string_view key, T& out, std::string& why, bool required = false) {
    if (!object.is_object()) {
        why = "expected an object";
        return false;
    }
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) why = "\"" + std::string(key) + "\" is missing";
        return !required;
    }
    if (!ReadJsonValue(*it, out, why)) {
        why = "\"" + std::string(key) + "\": " + why;
        return false;
    }
    return true;
}

}  // namespace sea
