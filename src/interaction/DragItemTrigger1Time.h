#pragma once
// Drop into a slot: on every hit of the item's trigger the item slides into triggerPos (its
// check point on the slot), fades out, reports the drop and goes back to its parent's origin.
// While triggerTime has not counted down to 0 it fades in again with the same slot armed; at 0
// it finishes and is destroyed, hidden or faded in. The item stays frozen from the hit to the
// end of the fade, so releasing the finger meanwhile cannot finish it early.
#include <functional>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItem;

class DragItemTrigger1Time : public sea::Component {
  public:
    bool IsDestoryWhenFinish = false;
    bool IsHideWhenFinish = false;
    /// Sent at the end of every drop.
    MyMessage actionMsg;
    /// Raised at the end of every drop.
    sea::SceneEvent triggerEvent;
    /// Seconds of each fade.
    float fadeTime = 0.3f;
    /// Drops still needed; a negative count never finishes.
    int triggerTime = 1;
    /// The slot.
    sea::Ref<sea::Node> triggerPos;
    sea::Ref<DragItem> m_dragItem;

    /// The node's DragItem (cached).
    DragItem* dragItem();

    /// Finds the item and its trigger and listens to the trigger's hits.
    void OnCreated() override;

    /// The slot becomes `target`, and the trigger's only target.
    void ChangeTarget(sea::Node* target);
    /// Shows the node's ViewItemDisplay and activates the item 0.5 s later, else at once.
    void Play();
    /// One drop into the slot (on a hit of the item's trigger); ignored (with a warning) while a
    /// drop is under way, so a hit wired to Action in scene data as well does not drop twice.
    void Action();
    /// Calls `action` after 2.5 s.
    void ShowMark(std::function<void()> action);
    /// No effect.
    void ShowMark() {}
    /// Forward to the item (no effect).
    void ShowGuideLoop();
    void HideGuideLoop();

  private:
    void FadeOut();
    void DropDone();
    bool dropping_ = false;  // from the hit to the end of the fade
    bool subscribed_ = false;
};

}  // namespace seaside
