#pragma once
// A name tag on a node, compared by dropped items and switchable displays.
#include <string>

#include "platform/core/Component.h"

namespace seaside {

class NodeInfo : public sea::Component {
  public:
    /// The tag; other components compare it, not the node's name.
    std::string valueName;

    /// Authoring aid: sets valueName to the node's name.
    void EditorInitWithSelf();
};

}  // namespace seaside
