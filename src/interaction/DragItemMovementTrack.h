#pragma once
// A UI prop that may only slide along a polyline of track points (see DragItemBase for what every
// drag item does): the finger may wander, the item stays on the track and publishes how far along
// it is (`value`, 0..1 by segment). It has no idle shake and no range corners, its refusal shakes
// its resting picture, its pictures are switched only when it has both, and its
// one-item-at-a-time flag is its own.
#include <vector>

#include "interaction/DragItemBase.h"

namespace seaside {

class DragItemMovementTrack : public DragItemBase {
  public:
    /// Some track item is being carried (cleared by any track item's tick while nothing is held).
    static inline bool oneItemDraging = false;
    /// Its children, in sibling order, are the track points when movePosArray is empty.
    sea::Ref<sea::Node> movePosParent;
    /// The track points in order.
    std::vector<sea::Ref<sea::Node>> movePosArray;
    /// The segment the item is on; kept between drags.
    int movePosIndex = 0;
    /// How far (UI units) the finger may be from the track; negative: no limit.
    float maxDistance = 50;
    /// Progress along the track by segment: 0 on the first, 1 on the last.
    float value = 0;

    /// Runs FirstFrameSetup().
    void OnFirstFrame() override;
    /// Fills the track from movePosParent, then the common set-up. Safe to call early (the guide
    /// does) and more than once.
    void FirstFrameSetup();
    /// The track points that exist, in order.
    std::vector<sea::Node*> TrackPoints() const;

  protected:
    /// Slides along the track under the finger.
    void Carry() override;
    /// Shakes the resting picture, else the item.
    void RefusalShake() override;
    bool& OneItemDragging() override { return oneItemDraging; }
    bool SwitchesPictures() const override { return UIIcon && DragImage; }

  private:
    bool setUp_ = false;
};

}  // namespace seaside
