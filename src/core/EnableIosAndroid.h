#pragma once
// Shows the nodes meant for this build's platform (Android) and hides the iOS ones.
#include <vector>

#include "platform/core/Node.h"

namespace seaside {

class EnableIosAndroid : public sea::Component {
  public:
    std::vector<sea::Ref<sea::Node>> iosItems;
    std::vector<sea::Ref<sea::Node>> androidItems;

    /// Deactivates every iOS node and activates every Android node; missing ones are skipped.
    void OnCreated() override;
};

}  // namespace seaside
