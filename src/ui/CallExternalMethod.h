#pragma once
// A step that sends a message and waits until the receiver calls GoOn().
#include "core/MyMessage.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class CallExternalMethod : public UIInteractiveItem {
  public:
    MyMessage messageInfo;

    /// Enabling sends messageInfo and waits; without a target it advances at once.
    void SetEnable(bool value) override;
    /// Resumes the sequence.
    void GoOn() { NextStep(); }
};

}  // namespace seaside
