#pragma once
// The standard click feedback: squashes scaleTran (its own node when left empty) to scaleValue1
// and back to scaleValue2, plays the click sound, shows "SmallSuccess" by default and raises
// onClick on every accepted click.
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"
#include "ui/ButtonClickFeedback.h"

namespace seaside {

class MyButtonClickAnim : public ButtonClickFeedback {
  public:
    float scaleValue1 = 0.7f;
    float scaleValue2 = 1;
    /// The squashed node; this node when left empty.
    sea::Ref<sea::Node> scaleTran;
    /// Raised on an accepted click (not on clicks ignored by the lock).
    sea::SceneEvent onClick;

    MyButtonClickAnim() {
        particleName = "SmallSuccess";
        disableTime = 0.2f;
    }

  protected:
    sea::Node* ScaledNode() override { return scaleTran ? scaleTran.Get() : &GetNode(); }
    sea::Vec3 PressedScale() const override { return {scaleValue1, scaleValue1, scaleValue1}; }
    sea::Vec3 RestScale() const override { return {scaleValue2, scaleValue2, scaleValue2}; }
    void Accepted() override { onClick.Invoke(); }
};

}  // namespace seaside
