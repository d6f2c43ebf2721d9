#pragma once
// Drop into a slot with a visible result: the item slides into triggerPos, fades out (with a
// sound), reports the drop, and is destroyed (by default) or finished and faded in at its
// parent's origin; then goNew shows, goHide hides, liZi plays, and finEvent follows 1 s later,
// even when the item's node is gone by then (scene-data listeners of finEvent are kept for it).
// Action is wired in scene data, typically to the item trigger's triggerEvent. The item stays
// frozen from the drop to the end of the fade.
#include <functional>
#include <string>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class ParticleSystem;
}

namespace seaside {

class DragItem;

class DragItemTrigger1Time_Display : public sea::Component {
  public:
    bool IsDestoryWhenFinish = true;
    /// Sent at the end of the drop.
    MyMessage actionMsg;
    /// Raised at the end of the drop.
    sea::SceneEvent triggerEvent;
    /// Seconds of each fade.
    float fadeTime = 0.3f;
    /// Shown after the drop (hidden on the first frame).
    sea::Ref<sea::Node> goNew;
    /// Hidden after the drop.
    sea::Ref<sea::Node> goHide;
    /// Played when the fade starts, when not empty.
    std::string soundName;
    /// Played after the drop.
    sea::Ref<sea::ParticleSystem> liZi;
    /// The slot.
    sea::Ref<sea::Node> triggerPos;
    /// Shown while the item is carried.
    sea::Ref<sea::Node> guide;
    /// Raised 1 s after the drop.
    sea::SceneEvent finEvent;

    /// Hides goNew; ties guide to the item's pick-ups and drag ends.
    void OnFirstFrame() override;

    /// goNew and the slot become `target`, the trigger's only target.
    void ChangeTarget(sea::Node* target);
    /// Shows the node's ViewItemDisplay and activates the item 0.8 s later, else at once.
    void Play();
    /// The drop into the slot; ignored (with a warning) while a drop is under way.
    void Action();
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
    /// Calls `action` after 2.5 s.
    void ShowMark(std::function<void()> action);
    /// No effect.
    void ShowMark() {}
    /// Forward to the item (no effect).
    void ShowGuideLoop();
    void HideGuideLoop();

  private:
    DragItem* Item();
    void FadeOut();
    void DropDone();
    bool dropping_ = false;  // from the hit to the end of the fade
    sea::Ref<DragItem> dragItem_;
};

}  // namespace seaside
