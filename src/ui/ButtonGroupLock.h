#pragma once
// Keeps a registry of button nodes by group name, for the whole run. Nodes of unloaded scenes
// read as empty handles and are dropped when their group next grows.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class ButtonGroupLock : public sea::Component {
  public:
    /// The group this node belongs to; empty: none.
    std::string groupName;
    /// Every registered node by group name.
    static inline std::map<std::string, std::vector<sea::Ref<sea::Node>>> BtnDic;

    /// Adds the node to its group's list (creating the list on first use).
    void OnCreated() override;
};

}  // namespace seaside
