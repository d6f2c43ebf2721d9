#pragma once
// Base of the components that listen to the dress-up event: they hear it only while enabled.
#include "DressUpSystem/DressUpEvent.h"
#include "platform/core/Component.h"
#include "platform/core/EventBus.h"

namespace seaside {

class DressUpManagerBase : public sea::Component {
  public:
    /// Each broadcast while enabled; the base only logs " Receive message: " and the name.
    virtual void OnDressUpEvent(const DressUpEvent& gameEvent);
    /// Starts listening.
    void OnEnabled() override;
    /// Stops listening.
    void OnDisabled() override;

  private:
    sea::Connection connection_;
};

}  // namespace seaside
