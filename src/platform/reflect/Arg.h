#pragma once
// The one argument a method called by name may take.
#include <string>
#include <variant>

#include "platform/core/Object.h"

namespace sea {

class Node;
class Component;

enum class ArgKind { None, Node, Component, Int, Float, Bool, Text };

using Arg = std::variant<std::monostate, Ref<Node>, Ref<Component>, int, float, bool, std::string>;

inline ArgKind KindOf(const Arg& a) { return ArgKind(a.index()); }
const char* ArgKindName(ArgKind k);

}  // namespace sea
