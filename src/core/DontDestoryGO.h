#pragma once
// Marks a node to live across scene loads, once per key: the first node with a key is kept,
// later ones with the same key (a start scene opened again) destroy themselves.
#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace seaside {

class DontDestoryGO : public sea::Component {
  public:
    /// The key; empty means the node's name.
    std::string keyName;

    /// A key and the node that holds it. A key whose node is gone is free again.
    struct KeyHolder {
        std::string key;
        sea::Ref<sea::Node> node;
    };
    /// Keys taken in this run, in order.
    static inline std::vector<KeyHolder> keyNameList;

    /// Keeps the node across loads, or destroys it when its key is taken ("重复的DontDestoryGO" + key).
    void OnCreated() override;
};

}  // namespace seaside
