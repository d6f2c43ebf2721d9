#pragma once
// The hand hint of the building site. While the building runs and the child has left the screen
// alone for a moment, the scene's Guide slides the hand from the piece list onto the foundation;
// once the done button stands, it taps on that button instead. Any press or a piece in the arm
// puts the hint off again.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PuzzleCtrl;

class Lv3BuildGuide : public sea::Component {
  public:
    sea::Ref<PuzzleCtrl> puzzle;
    /// Where the slide starts (the piece list).
    sea::Ref<sea::Node> from;
    /// Where the slide ends (the foundation).
    sea::Ref<sea::Node> to;
    /// Seconds without a press before the hint comes (again).
    float idleTime = 3.0f;
    /// Seconds before the first hint after Play.
    float firstDelay = 0.6f;

    /// Counts the quiet time and plays the hint when it is due.
    void OnTick() override;
    /// Starts hinting.
    void Play();
    /// Stops hinting.
    void Stop();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    bool playing_ = false;
    float quiet_ = 0;
};

}  // namespace seaside
