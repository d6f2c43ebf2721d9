#pragma once
// Marks the guide's press area; logs when the pointer enters it.
#include "platform/core/Component.h"

namespace seaside {

class GuideClickPos : public sea::Component {
  public:
    /// Logs "Pointer enter".
    void OnPointerEnter(sea::PointerEventData& data) override;
    unsigned PointerHandlerMask() const override { return sea::PointerHandler::Enter; }
};

}  // namespace seaside
