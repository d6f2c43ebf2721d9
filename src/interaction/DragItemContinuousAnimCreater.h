#pragma once
// Scene data for a rubbing target made of touch areas; only Finish acts (it raises finEvent).
#include <vector>

#include "interaction/TouchPack.h"
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItemContinuousAnimCreater : public sea::Component {
  public:
    float value = 0;
    float durationTime = 3;
    sea::Ref<sea::Node> dragItemGO;
    std::vector<TouchPack> touchPacks;
    float rangeWidth = 50;
    sea::SceneEvent finEvent;

    /// No effect.
    void Play() {}
    /// No effect.
    void ValueChange(float) {}
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
