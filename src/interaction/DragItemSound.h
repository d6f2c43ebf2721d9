#pragma once
// Plays a sound when the drag item on the same node is picked up, at most once per interval.
#include <limits>
#include <string>

#include "platform/core/Component.h"

namespace seaside {

class DragItemSound : public sea::Component {
  public:
    std::string soundName;
    float intervalTime = 0.5f;
    /// Time of the last play; the lowest float so that the first play always passes.
    float lastSoundTime = std::numeric_limits<float>::lowest();

    /// Listens to the pick-ups of the node's DragItem (none: nothing happens).
    void OnFirstFrame() override;
    /// Plays `soundName` when more than `intervalTime` passed since the last play.
    void SoundPlay();
    /// Stops `soundName`.
    void SoundStop();
};

}  // namespace seaside
