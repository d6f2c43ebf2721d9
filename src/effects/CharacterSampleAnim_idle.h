#pragma once
// A breathing figure: it swells to sizeMax and shrinks to sizeMin in turn, over a random time
// each, moving up and down by half the size change so that its bottom edge stays put.
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class CharacterSampleAnim_idle : public sea::Component {
  public:
    float sizeMin = 0.9f;
    float sizeMax = 1.1f;
    /// Seconds of one half, drawn for each.
    float timeMin = 3;
    float timeMax = 5;
    /// Height in UI units that the scale acts on; negative: the rectangle's height.
    float height = -1;
    /// Anchored y at the start, the resting height.
    float origionY = 0;

    /// Reads height and origionY, then starts breathing in.
    void OnFirstFrame() override;
    /// Breathes in (to sizeMax), then Scale2.
    void Scale1();
    /// Breathes out (to sizeMin), then Scale1.
    void Scale2();

  private:
    void ScaleTo(float size, bool next1);

    sea::TweenRef move_;
    sea::TweenRef scale_;
};

}  // namespace seaside
