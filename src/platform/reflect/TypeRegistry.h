#pragma once
// The type registry: component types by name with their fields and callable methods, and
// their base types, so that a call reaches the most-derived override and a lookup by a base
// name finds subclasses. Every type is registered explicitly, by its subsystem's list.
//
//   void Blinker::Register(TypeRegistry& r) {
//       r.Add<Blinker, Component>("Blinker")
//           .Field("speed", &Blinker::speed)
//           .Method("Play", &Blinker::Play);
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

struct FieldInfo {
    std::string name;
    /// Reads the field from scene data; false with `why` set on failure.
    std::function<bool(Component&, const json&, RefResolver&, std::string& why)> read;
    std::function<json(const Component&)> write;
    /// Copies the value from one component to another of the same type, remapping references.
    std::function<void(const Component& from, Component& to, const RefRemap&)> copy;
    /// The field holds template paths (a text or a list of texts) that code instances; checked
    /// by the content check.
    bool namesTemplate = false;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> invoke;
};

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo* other) const;
    bool IsA(std::string_view name) const;
    /// The field of that name on this type or a base, or nullptr.
    const FieldInfo* FindField(std::string_view name) const;
    /// The method of that name on this type or a base, or nullptr.
    const MethodInfo* FindMethod(std::string_view name) const;
    /// All fields, bases first.
    std::vector<const FieldInfo*> AllFields() const;
    bool Creatable() const { return bool(create_); }
    std::unique_ptr<Component> Create() const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

enum class CallResult { Ok, NoSuchMethod, BadArgument };

/// Fluent registration of one type's fields and methods.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const json& j, RefResolver& r, std::string& why) {
            return FieldTraits<F>::Read(j, static_cast<T&>(c).*member, r, why);
        };
        f.write = [member](const Component& c) { return FieldTraits<F>::Write(static_cast<const T&>(c).*member); };
        f.copy = [member](const Component& from, Component& to, const RefRemap& m) {
            F& dst = static_cast<T&>(to).*member;
            dst = static_cast<const T&>(from).*member;
            RemapRefs(dst, m);
        };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    /// Marks the field registered last as holding template paths ("Particle/Star"), so that the
    /// content check finds a template named there that is missing or broken.
    TypeBuilder& NamesTemplate() {
        info_.fields_.back().namesTemplate = true;
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*fn)()) {
        info_.methods_.push_back({std::move(name), ArgKind::None,
                                  [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(int)) {
        info_.methods_.push_back({std::move(name), ArgKind::Int, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<int>(a));
                                  }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(float)) {
        info_.methods_.push_back({std::move(name), ArgKind::Float, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<float>(a));
                                  }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(bool)) {
        info_.methods_.push_back({std::move(name), ArgKind::Bool, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<bool>(a));
                                  }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(const std::string&)) {
        info_.methods_.push_back({std::move(name), ArgKind::Text, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                                  }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(Node*)) {
        info_.methods_.push_back({std::move(name), ArgKind::Node, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<Ref<Node>>(a).Get());
                                  }});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(Component*)) {
        info_.methods_.push_back({std::move(name), ArgKind::Component, [fn](Component& c, const Arg& a) {
                                      (static_cast<T&>(c).*fn)(std::get<Ref<Component>>(a).Get());
                                  }});
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    /// The process-wide registry (filled once at start-up by the registration lists).
    static TypeRegistry& Instance();

    /// Registers T under `name` with base type B (Component for direct subclasses). T is
    /// creatable from scene data when default-constructible and not abstract.
    template <class T, class B>
    TypeBuilder<T> Add(std::string name) {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B>);
        TypeInfo& info = Emplace(std::type_index(typeid(T)), std::move(name), std::type_index(typeid(B)));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    /// Makes a component of that registered type, stamped with its type info.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Removes every registration (tests re-register).
    void Clear();

private:
    TypeRegistry();
    TypeInfo& Emplace(std::type_index type, std::string name, std::type_index base);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

/// Calls a method by name on one component (most-derived registration first); converts an
/// int to a float, a component to its node, and passes none only to a method without one.
CallResult CallMethod(Component& component, std::string_view method, const Arg& arg = {});
/// Calls the method on every component of the node that has it; returns how many ran.
int SendMessage(Node& node, std::string_view method, const Arg& arg = {});
/// Whether any component of the node has a method of that name.
bool HasMethod(const Node& node, std::string_view method);

}  // namespace sea
