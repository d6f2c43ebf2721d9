#pragma once
// The tutorial of a track item: a guide picture that travels the track forth and back, one leg
// per moveTime seconds, endlessly, and disappears while the item is being carried.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItemMovementTrack;

class DragItemMovementTrackGuide : public sea::Component {
  public:
    sea::Ref<DragItemMovementTrack> dragItem;
    /// The picture that travels.
    sea::Ref<sea::Node> guideItem;
    /// Seconds per leg.
    float moveTime = 1;
    /// The way there and back: p0 .. p(n-1), p(n-2) .. p0 (built on the first frame).
    std::vector<sea::Ref<sea::Node>> posArray;
    sea::SceneEvent finEvent;

    /// Builds the path (after the item has filled in its track) and starts the endless travel.
    void OnFirstFrame() override;
    /// No effect.
    void Play() {}
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
