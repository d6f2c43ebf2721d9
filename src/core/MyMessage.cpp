/*
 * Turns scene data into a method call by name on another node. Read builds a message from JSON and
 * checks it against the target's registered methods, so a wrong name shows up at load time;
 * SendMessage later passes the stored parts to SendMessageOneTime, which looks at the node again
 * because it may have gone since. Write gives the same four fields back, with nodes as paths.
 */
#include "core/MyMessage.h"

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

MyMessage::MyMessage(sea::Ref<sea::Node> target, std::string name, std::string componentName,
                     sea::Ref<sea::Node> argument)
    : TargetGO(target),
      MessageName(std::move(name)),
      ComponentName(std::move(componentName)),
      value(argument) {}

// Keeps only the component's type name, so the message does not depend on that component staying
// alive.
MyMessage::MyMessage(sea::Ref<sea::Node> target, std::string name, const sea::Component& component)
    : TargetGO(target), MessageName(std::move(name)), ComponentName(component.TypeName()) {}

MyMessage MyMessage::CopyFrom(const MyMessage& other) {
    return MyMessage(other.TargetGO, other.MessageName, other.ComponentName);
}

bool MyMessage::SendMessage() const {
    if (!TargetGO) return false;
    return SendMessageOneTime(TargetGO, MessageName, ComponentName, value);
}

// The result tells only whether the node was there: a missing component or method still gives
// true.
bool MyMessage::SendMessageOneTime(const sea::Ref<sea::Node>& go, const std::string& message,
                                   const std::string& componentName, const sea::Ref<sea::Node>& value) {
    sea::Node* node = go.Get();
    if (!node) return false;
    // The component only gates the call: the receivers are all components of the node.
    if (!componentName.empty() && !sea::FindComponentByTypeName(*node, componentName)) return true;
    sea::SendMessage(*node, message, sea::Arg(value));
    return true;
}

// Both node references must be mapped, or a copied subtree would go on messaging the original
// nodes; the names are plain text and stay.
void MyMessage::RemapRefs(const sea::RefRemap& m) {
    TargetGO = m.Map(TargetGO);
    value = m.Map(value);
}

}  // namespace seaside

namespace {

// Whether some component of the target can take this message: a method of that name taking
// nothing or a node. Components added at run time are not known yet, so this is content's promise.
bool CheckReceiver(const seaside::MyMessage& m, std::string& why) {
    // The caller must have checked that TargetGO is set.
    sea::Node& target = *m.TargetGO;
    if (!m.ComponentName.empty()) {
        // Tested before the node is searched, so that a misspelt type name gets its own message
        // instead of "has no".
        if (!sea::TypeRegistry::Instance().Contains(m.ComponentName)) {
            why = "unknown component type '" + m.ComponentName + "'";
            return false;
        }
        if (!sea::FindComponentByTypeName(target, m.ComponentName)) {
            why = "'" + target.Path() + "' has no " + m.ComponentName;
            return false;
        }
    }
    // Remembers that the method exists but takes the wrong argument, which picks between the two
    // error texts below.
    bool named = false;
    for (auto& c : target.Components()) {
        const sea::TypeInfo* t = c->Type();
        const sea::MethodInfo* method = t ? t->FindMethod(m.MessageName) : nullptr;
        if (!method) continue;
        named = true;
        // One fitting receiver is enough, even if another component has the same method with a
        // different argument.
        if (method->arg == sea::ArgKind::None || method->arg == sea::ArgKind::Node) return true;
    }
    if (named)
        why = "'" + m.MessageName + "' on '" + target.Path() + "' takes an argument other than a node";
    else
        why = "no component of '" + target.Path() + "' has the method '" + m.MessageName + "'";
    return false;
}

}  // namespace

bool sea::FieldTraits<seaside::MyMessage>::Read(const json& j, seaside::MyMessage& out, RefResolver& r,
                                                std::string& why) {
    if (!j.is_object()) {
        why = "expected {TargetGO, MessageName, ComponentName, value}";
        return false;
    }
    // An unknown key is an error, because a misspelt one would otherwise leave its field at the
    // default unnoticed.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "TargetGO" && it.key() != "MessageName" && it.key() != "ComponentName" &&
            it.key() != "value") {
            why = "unknown field '" + it.key() + "'";
            return false;
        }
    // Filled in locally and moved to `out` at the very end, so a failed read leaves the caller's
    // message as it was.
    seaside::MyMessage m;
    // A missing key counts as success and keeps the default: data without MessageName sends
    // "Play". A failure puts the key in front of the reason.
    auto text = [&](const char* key, std::string& field) {
        if (!j.contains(key)) return true;
        if (!FieldTraits<std::string>::Read(j[key], field, r, why)) {
            why = std::string(key) + ": " + why;
            return false;
        }
        return true;
    };
    auto node = [&](const char* key, Ref<Node>& field) {
        if (!j.contains(key)) return true;
        if (!FieldTraits<Ref<Node>>::Read(j[key], field, r, why)) {
            why = std::string(key) + ": " + why;
            return false;
        }
        return true;
    };
    if (!node("TargetGO", m.TargetGO) || !text("MessageName", m.MessageName) ||
        !text("ComponentName", m.ComponentName) || !node("value", m.value))
        return false;
    // A message without a target is accepted unchecked, since there is no node to look at yet.
    if (m.TargetGO && !CheckReceiver(m, why)) return false;
    out = std::move(m);
    return true;
}

sea::json sea::FieldTraits<seaside::MyMessage>::Write(const seaside::MyMessage& m) {
    // An unset or dead reference is written as null, so no path is asked of a node that is gone.
    auto path = [](const Ref<Node>& n) { return n ? json(n->Path()) : json(nullptr); };
    return json{{"TargetGO", path(m.TargetGO)},
                {"MessageName", m.MessageName},
                {"ComponentName", m.ComponentName},
                {"value", path(m.value)}};
}
