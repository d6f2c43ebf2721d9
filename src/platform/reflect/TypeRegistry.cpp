/*
 * Keeps the table of component types and uses it to create components, look up their fields and
 * call their methods by name. A TypeInfo holds what its own type adds and a pointer to its base,
 * so lookups climb from a type towards the root, Component. types_ owns the descriptions, while
 * two maps point to them by name and by C++ type. SendMessage passes a node's components to
 * CallMethod, which finds the method, fits the argument to the kind it takes and runs it.
 */
#include "platform/reflect/TypeRegistry.h"

#include <typeinfo>

#include "platform/core/Log.h"

namespace sea {

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Node: return "node";
        case ArgKind::Component: return "component";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::Bool: return "bool";
        case ArgKind::Text: return "text";
    }
    return "?";
}

// A type counts as being itself, since the climb starts at this type and not at its base.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == other) return true;
    return false;
}

bool TypeInfo::IsA(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == name) return true;
    return false;
}

// The nearest type wins: a field of the same name in a derived type hides the one in its base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

// Collects the chain from this type up to the root, then walks it backwards so that base fields
// come first. A name that a derived type repeats appears twice, unlike in FindField.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields_) out.push_back(&f);
    return out;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    if (!create_) return nullptr;
    auto c = create_();
    // The type is attached once the component has been made, so it is not yet set while the
    // constructor runs.
    c->type_ = this;
    return c;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// Clear also builds the root entry, so a new registry already knows Component.
TypeRegistry::TypeRegistry() { Clear(); }

// Frees the descriptions, so TypeInfo pointers handed out earlier, including those held by live
// components, must not be used afterwards.
void TypeRegistry::Clear() {
    types_.clear();
    byName_.clear();
    byType_.clear();
    auto root = std::make_unique<TypeInfo>();
    root->name_ = "Component";
    byName_[root->name_] = root.get();
    byType_[std::type_index(typeid(Component))] = root.get();
    types_.push_back(std::move(root));
}

// Adds a description, or empties the existing one for the same C++ type so that it can be filled
// again. The TypeInfo object itself is kept in that case: pointers to it stay good, but pointers
// to its old fields and methods do not.
TypeInfo& TypeRegistry::Emplace(std::type_index type, std::string name, std::type_index base) {
    auto bit = byType_.find(base);
    if (bit == byType_.end()) Log::Error("Type '" + name + "' is registered before its base type");
    auto existing = byType_.find(type);
    if (existing != byType_.end()) {
        // Registering twice replaces the description (a list run twice stays harmless).
        TypeInfo& info = *existing->second;
        info.fields_.clear();
        info.methods_.clear();
        return info;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name_ = std::move(name);
    // With an unknown base the type hangs directly under Component, so the fields and methods of
    // its intended base are not found through it.
    info->base_ = bit == byType_.end() ? byType_[std::type_index(typeid(Component))] : bit->second;
    TypeInfo& ref = *info;
    byName_[ref.name_] = &ref;
    byType_[type] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    return t ? t->Create() : nullptr;
}

Component* FindComponentByTypeName(Node& node, std::string_view typeName) {
    // Takes the first match in the node's order and passes over components that are being
    // destroyed. A base name matches too, because IsA climbs the chain.
    for (auto& c : node.Components()) {
        const TypeInfo* t = c->Type();
        if (t && t->IsA(typeName) && !c->IsDestroying()) return c.get();
    }
    return nullptr;
}

namespace {
// Adapts an argument to the kind a method takes; false when it cannot.
bool Adapt(const Arg& in, ArgKind want, Arg& out) {
    // KindOf casts the variant's index, so ArgKind must list its kinds in the same order as the
    // alternatives of Arg.
    ArgKind have = KindOf(in);
    if (have == want) {
        out = in;
        return true;
    }
    if (want == ArgKind::None) {
        out = std::monostate{};
        return true;  // an argument offered to a method without one is dropped
    }
    if (want == ArgKind::Float && have == ArgKind::Int) {
        out = float(std::get<int>(in));
        return true;
    }
    if (want == ArgKind::Int && have == ArgKind::Float) {
        // The fraction is cut off, not rounded: 2.9 becomes 2 and -2.9 becomes -2.
        out = int(std::get<float>(in));
        return true;
    }
    if (want == ArgKind::Node && have == ArgKind::Component) {
        // A component stands for the node it sits on; an empty reference still adapts, to an empty
        // node reference.
        Component* c = std::get<Ref<Component>>(in).Get();
        out = Ref<Node>(c ? &c->GetNode() : nullptr);
        return true;
    }
    return false;
}
}  // namespace

// Tells a missing method apart from an unsuitable argument, because SendMessage passes over the
// first in silence and logs the second. The method is not run in either case.
CallResult CallMethod(Component& component, std::string_view method, const Arg& arg) {
    const TypeInfo* t = component.Type();
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) return CallResult::NoSuchMethod;
    Arg adapted;
    if (!Adapt(arg, m->arg, adapted)) return CallResult::BadArgument;
    m->invoke(component, adapted);
    return CallResult::Ok;
}

int SendMessage(Node& node, std::string_view method, const Arg& arg) {
    // Works on a copy of the list made of references, because a called method may add or remove
    // components. One that is gone by its turn gives a null pointer and is skipped.
    std::vector<Ref<Component>> comps(node.Components().begin(), node.Components().end());
    int n = 0;
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || c->IsDestroying()) continue;
        CallResult res = CallMethod(*c, method, arg);
        if (res == CallResult::Ok) ++n;
        else if (res == CallResult::BadArgument)
            Log::Error("Method '" + std::string(method) + "' of " + c->TypeName() + " on '" + node.Path() +
                       "' does not take a " + ArgKindName(KindOf(arg)) + " argument");
    }
    // Counts the components whose method ran; 0 means that none did.
    return n;
}

// Looks through base types as well, and says nothing about which argument the method takes.
bool HasMethod(const Node& node, std::string_view method) {
    for (auto& c : node.Components()) {
        const TypeInfo* t = c->Type();
        if (t && t->FindMethod(method)) return true;
    }
    return false;
}

}  // namespace sea
