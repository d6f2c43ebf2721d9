#pragma once
// Click feedback for buttons that are not at scale 1: pops to 1.3 times the scale the node had
// when the component was created, and back to it.
#include "ui/ButtonClickFeedback.h"

namespace seaside {

class MyButtonClickAnim_AD : public ButtonClickFeedback {
  public:
    /// The node's local scale when the component was created.
    sea::Vec3 defScale{1, 1, 1};

    /// Captures defScale.
    void OnCreated() override;
    /// Does nothing (an entry point for scene wiring).
    void Play() {}

  protected:
    sea::Vec3 PressedScale() const override { return defScale * 1.3f; }
    sea::Vec3 RestScale() const override { return defScale; }
};

}  // namespace seaside
