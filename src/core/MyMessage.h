#pragma once
// A scene-configured message: "call method MessageName on the components of TargetGO",
// optionally only when the node has a component of type ComponentName, passing `value`
// to methods that take a node. Scene data writes it as
//   {"TargetGO": "Canvas/Door", "MessageName": "Play", "ComponentName": "", "value": null}
// and the loader checks that the target has a component with that method.
#include <string>

#include "platform/reflect/FieldTraits.h"

namespace seaside {

class MyMessage {
  public:
    sea::Ref<sea::Node> TargetGO;
    std::string MessageName = "Play";
    std::string ComponentName;
    sea::Ref<sea::Node> value;

    /// No target: SendMessage sends nothing until one is set.
    MyMessage() = default;
    /// A message with every part given.
    MyMessage(sea::Ref<sea::Node> target, std::string name, std::string componentName = {},
              sea::Ref<sea::Node> argument = {});
    /// A message that requires a component of `component`'s type on the target; no value.
    MyMessage(sea::Ref<sea::Node> target, std::string name, const sea::Component& component);
    /// The same receiver (target, method, component) without the value, which stays none.
    static MyMessage CopyFrom(const MyMessage& other);

    /// False, sending nothing, when the target is unset or gone; otherwise sends and returns true.
    bool SendMessage() const;

    /// Calls `message` on every component of `go` that has it, passing `value` to methods that
    /// take a node (none when unset); a node without such a method is not an error. With a
    /// component name, nothing is sent unless `go` has a component of that type. False only when
    /// `go` is unset or gone.
    static bool SendMessageOneTime(const sea::Ref<sea::Node>& go, const std::string& message,
                                   const std::string& componentName = {},
                                   const sea::Ref<sea::Node>& value = {});

    /// Points references into a copied subtree at the copies.
    void RemapRefs(const sea::RefRemap& m);
};

}  // namespace seaside

/// Scene data form of a message, checked against the target's methods when it is read.
template <>
struct sea::FieldTraits<seaside::MyMessage> {
    static bool Read(const json& j, seaside::MyMessage& out, RefResolver& r, std::string& why);
    static json Write(const seaside::MyMessage& m);
};
