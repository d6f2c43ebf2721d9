#pragma once
// A victory hook that only reports itself: Show() logs "Victory".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class VictoryViewCtrl : public sea::Component {
  public:
    /// The one created last; empty once it is destroyed.
    static inline sea::Ref<VictoryViewCtrl> Instance;

    /// Registers as Instance.
    void OnCreated() override;
    /// Logs "Victory".
    void Show();

    /// Registers the type and Show.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
