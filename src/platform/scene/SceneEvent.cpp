/*
 * Calls the listeners that scene data attaches to an event, and converts them from and to JSON.
 * Reading looks up the target node and its method first, then parses the fixed argument by the
 * kind that method declares, so a wrong name or argument fails the load rather than the call.
 * Writing produces the same keys, with nodes stored as paths. The method found while reading is
 * not kept: a call looks up component and method again by name and logs problems instead of
 * returning them.
 */
#include "platform/scene/SceneEvent.h"

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void InvokePersistent(const PersistentListener& l, const Arg& dynamicArg) {
    Node* target = l.target.Get();
    if (!target) return;  // the target was destroyed: nothing to call
    // A fixed argument wins over the event's own: a listener with 5 in its data gets 5 even when
    // the event passes 8.
    const Arg& arg = l.hasArg ? l.arg : dynamicArg;
    if (l.component.empty()) {
        // Without a component name the message goes to the whole node. A count of zero is not an
        // error in itself; it is logged when HasMethod confirms that the method is absent.
        if (SendMessage(*target, l.method, arg) == 0 && !HasMethod(*target, l.method))
            Log::Error("No component of '" + target->Path() + "' has the method '" + l.method + "'");
        return;
    }
    Component* c = FindComponentByTypeName(*target, l.component);
    if (!c) {
        Log::Error("'" + target->Path() + "' has no " + l.component + " for the listener '" + l.method + "'");
        return;
    }
    CallResult res = CallMethod(*c, l.method, arg);
    // A method that rejects the event's argument gets a second try with none, so a parameterless
    // method can listen to a typed event. A rejected fixed argument is not retried, since the data
    // asked for it explicitly.
    if (res == CallResult::BadArgument && !l.hasArg) res = CallMethod(*c, l.method, Arg{});
    if (res != CallResult::Ok)
        Log::Error("Listener " + l.component + "." + l.method + " on '" + target->Path() + "' could not be called");
}

namespace {

// The method a listener names, on the component type or on any component of the node.
const MethodInfo* FindListenerMethod(Node& target, const std::string& component, const std::string& method,
                                     std::string& why) {
    if (!component.empty()) {
        Component* c = FindComponentByTypeName(target, component);
        if (!c) {
            // The two reasons separate a misspelt type from a real component that this node lacks.
            if (!TypeRegistry::Instance().Contains(component)) why = "unknown component type '" + component + "'";
            else why = "'" + target.Path() + "' has no " + component;
            return nullptr;
        }
        const MethodInfo* m = c->Type()->FindMethod(method);
        if (!m) why = component + " has no method '" + method + "'";
        return m;
    }
    // The first component that has the method decides, and its declared argument kind is what
    // ReadArg parses for.
    for (auto& c : target.Components())
        if (const TypeInfo* t = c->Type())
            if (const MethodInfo* m = t->FindMethod(method)) return m;
    why = "no component of '" + target.Path() + "' has the method '" + method + "'";
    return nullptr;
}

// The JSON type must fit the kind: Int refuses 2.0, while Float accepts 2 and stores 2.0f.
bool ReadArg(const json& j, ArgKind kind, Arg& out, RefResolver& r, std::string& why) {
    switch (kind) {
        case ArgKind::None: why = "the method takes no argument"; return false;
        case ArgKind::Int:
            if (!j.is_number_integer()) { why = "expected a whole number argument"; return false; }
            out = j.get<int>();
            return true;
        case ArgKind::Float:
            if (!j.is_number()) { why = "expected a number argument"; return false; }
            out = j.get<float>();
            return true;
        case ArgKind::Bool:
            if (!j.is_boolean()) { why = "expected true or false"; return false; }
            out = j.get<bool>();
            return true;
        case ArgKind::Text:
            if (!j.is_string()) { why = "expected a text argument"; return false; }
            out = j.get<std::string>();
            return true;
        case ArgKind::Node:
        // Both kinds are given as a node reference. A Component argument becomes the first
        // component of that node, so component order there matters.
        case ArgKind::Component: {
            Ref<Node> n;
            if (!FieldTraits<Ref<Node>>::Read(j, n, r, why)) return false;
            if (kind == ArgKind::Node) {
                out = n;
            } else {
                if (n->Components().empty()) { why = "node argument has no component"; return false; }
                out = Ref<Component>(n->Components().front().get());
            }
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadPersistentListeners(const json& j, std::vector<PersistentListener>& out, RefResolver& r,
                             std::string& why) {
    if (!j.is_array()) {
        why = "expected a list of listeners";
        return false;
    }
    // Filled aside and moved to `out` at the end, so a bad entry leaves the caller's list as it
    // was.
    std::vector<PersistentListener> list;
    for (size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        auto fail = [&](const std::string& reason) {
            why = "listener " + std::to_string(i) + ": " + reason;
            return false;
        };
        if (!e.is_object()) return fail("expected {target, component, method, arg}");
        // Unknown keys are refused because a misspelt "component" would otherwise widen the
        // listener to the whole node.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
                return fail("unknown key '" + it.key() + "'");
        PersistentListener l;
        if (!e.contains("target") || !e.contains("method") || !e["method"].is_string())
            return fail("needs a target and a method");
        std::string w;
        if (!FieldTraits<Ref<Node>>::Read(e["target"], l.target, r, w)) return fail(w);
        if (e.contains("component")) {
            if (!e["component"].is_string()) return fail("component must be a type name");
            l.component = e["component"].get<std::string>();
        }
        l.method = e["method"].get<std::string>();
        // This comes before the argument is read, as the method's declared kind picks the branch
        // in ReadArg.
        const MethodInfo* m = FindListenerMethod(*l.target, l.component, l.method, w);
        if (!m) return fail(w);
        if (e.contains("arg")) {
            if (!ReadArg(e["arg"], m->arg, l.arg, r, w)) return fail(l.method + ": " + w);
            // InvokePersistent chooses by this flag, not by the content of `arg`.
            l.hasArg = true;
        }
        list.push_back(std::move(l));
    }
    out = std::move(list);
    return true;
}

json WritePersistentListeners(const std::vector<PersistentListener>& v) {
    json a = json::array();
    for (auto& l : v) {
        json e = {{"target", l.target ? json(l.target->Path()) : json(nullptr)}, {"method", l.method}};
        // An absent key means the whole node, just as the reader takes it.
        if (!l.component.empty()) e["component"] = l.component;
        if (l.hasArg) {
            // Node and component arguments become node paths, the form ReadArg takes; monostate
            // adds no key.
            std::visit(
                [&](auto&& x) {
                    using X = std::decay_t<decltype(x)>;
                    if constexpr (std::is_same_v<X, Ref<Node>>) e["arg"] = x ? json(x->Path()) : json(nullptr);
                    else if constexpr (std::is_same_v<X, Ref<Component>>)
                        e["arg"] = x ? json(x->GetNode().Path()) : json(nullptr);
                    else if constexpr (!std::is_same_v<X, std::monostate>) e["arg"] = x;
                },
                l.arg);
        }
        a.push_back(std::move(e));
    }
    return a;
}

}  // namespace sea
