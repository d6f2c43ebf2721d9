#pragma once
// Hand hint for a waiting drag item: hands its guide settings to the item's trigger and, with
// ShowGuideSelf, keeps the tapping hand on the item every frame while it waits for targets.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItem;
class ItemActionTrigger;

class DragItemGuide2 : public sea::Component {
  public:
    bool isActiveWithDragItem = true;
    sea::Ref<DragItem> dragItem;
    bool isActive = true;
    sea::Ref<ItemActionTrigger> itemActionTrigger;
    bool ShowGuide = true;
    bool ShowGuideSelf = true;
    bool guideTypeIsHand = true;
    sea::SceneEvent finEvent;

    /// Takes the item and its trigger and copies the guide settings into the trigger.
    void OnFirstFrame() override;
    /// Plays on every frame while the item waits and ShowGuideSelf.
    void OnTick() override;
    /// The hand on this node while the pointer is up and the trigger has targets left.
    void Play();
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
