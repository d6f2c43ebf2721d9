#pragma once
// Shows one sequence hand hint at a time: all members' InteractiveGuide2 start disabled, then
// the first playing, unfinished sequence's hint is enabled (and stays enabled).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class UIInteractiveManager;

class InteractiveGuideGroup : public sea::Component {
  public:
    std::vector<sea::Ref<UIInteractiveManager>> uIInteractiveManagers;
    sea::SceneEvent finEvent;

    /// Disables every member's hint.
    void OnFirstFrame() override;
    /// Enables the first playing member's hint.
    void OnTick() override;
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
