#pragma once
// A button that opens the privacy-policy page of the build's company in the browser (company
// "all" has none: an empty address, which is refused and logged).
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PrivacyPolicyBtn : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Wires the button of the node.
    void OnFirstFrame() override;
    /// Opens the company's page.
    void Click();
};

}  // namespace seaside
