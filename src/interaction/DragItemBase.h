#pragma once
// What a drag item is, whether it is carried freely (DragItem) or slides along a track
// (DragItemMovementTrack): pressed while active, it is picked up above the rest of the scene and
// follows the pointer in its own way; its ItemActionTrigger reports the targets it reaches, a
// target's reaction freezes it until ContinueCtrl; released, it slides home (or stays where
// dropped), and once no target is left it finishes. Events of one full use, in order:
// ChildActionStartEvent, the trigger's triggerEvent per hit, clickEvent on a tap,
// ChildActionStopEvent, and on finishing finMsg, finEvent and ChildActionStopEvent once more.
// Target checks and target reactions work through this base; the two kinds stay distinct types,
// so a lookup of one never finds the other.
#include <functional>
#include <string>
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Canvas;
class ParticleSystem;
}  // namespace sea

namespace seaside {

class ItemActionTrigger;

class DragItemBase : public sea::Component {
  public:
    sea::Ref<sea::Node> UIIcon;
    sea::Ref<sea::Node> DragImage;
    bool AutoPlay = false;
    bool AutoBackWhenCancel = true;
    sea::Vec3 defPos{};
    bool ShakeWhenDisable = true;
    sea::SceneEvent disableEvent;
    bool MarkWhenFinish = false;
    bool MarkWhenCall = false;
    sea::Ref<sea::Node> mark;
    float backHomeTime = 0.2f;
    std::string backHomeSound;
    bool isActive = false;
    bool isPickUp = false;
    bool isInAction = false;
    sea::SceneEvent ChildActionStartEvent;
    sea::SceneEvent ChildActionStopEvent;
    sea::Ref<sea::Node> oldParent;
    bool isCanClick = false;
    sea::SceneEvent clickEvent;
    MyMessage clickMessage;
    bool autoCloseMousePos = true;
    sea::Vec3 touchOffsetPos{};
    bool oneTimeOneDrag = false;
    bool playForever = false;
    sea::Ref<sea::ParticleSystem> dragEffect;
    bool ChangeTopCanvasWhenDrag = true;
    std::vector<sea::Ref<sea::Canvas>> m_changeOrderCanvasList;
    bool HideUIWhenDrag = false;
    MyMessage finMsg;
    sea::SceneEvent finEvent;
    sea::Ref<ItemActionTrigger> itemActionTrigger;
    sea::Vec3 lastTouchPos{};
    bool isFinish = false;
    int lastSiblingIndex = 0;
    float moveDistance = 0;
    bool isBackHomeAniming = false;

    /// The item on the node (of either kind), or nullptr.
    static DragItemBase* Of(sea::Node* node);

    /// The item has a completion mark.
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    /// Child canvases with their own sorting, suspended while carried (built once).
    std::vector<sea::Ref<sea::Canvas>>& changeOrderCanvasList();
    /// The target list of the item's trigger; empty (logged) without a trigger.
    std::vector<sea::Ref<sea::Node>> targetTrans();
    /// Replaces the trigger's target list; logged no-op without a trigger.
    void SetTargetTrans(const std::vector<sea::Ref<sea::Node>>& targets);

    /// Finds the trigger; hides the drag effect.
    void OnCreated() override;
    /// Records home and parent, shows the resting picture, listens for presses, prepares the canvas.
    void OnFirstFrame() override;
    /// While carried: follows the pointer, or ends the drag on release.
    void OnTick() override;

    /// Makes the item accept drags.
    virtual void Play();
    /// Pick-up; called by a press on the item.
    virtual void DragStart();
    /// Ends the drag where the item is.
    void DragEnd();
    /// Ends the drag and slides home; finishes when the trigger has no target left.
    void BackHome();
    /// Ends the drag and jumps to the parent's origin; never finishes.
    void BackHomeImmediate();
    /// Ends the drag and goes home in `duration` seconds; presses wait until then.
    virtual void BackHomeSetting(float duration);
    /// Finishes the item (unless playForever); ChildActionStopEvent in every case.
    void PlayNext();
    /// Freezes the item for a target reaction and disarms its triggers.
    void ActionStart();
    /// Unfreezes the item, nothing else.
    void ActionEnd() { isInAction = false; }
    /// Resumes after a reaction: carried again, the trigger re-armed or the item sent home.
    void ContinueCtrl();
    /// Tweens the item's world position onto `target`; aligned, so that the check point lands on it.
    void MoveTo(sea::Node* target, float duration, bool AlignedCheckPoint);
    /// Re-parents keeping the world position; the new place becomes home.
    void ChangeParent(sea::Node* parentNew);
    /// The trigger's targets become just `target`.
    void ChangeTarget(sea::Node* target);
    /// The trigger's targets become `targets` (nothing happens for an empty list).
    void ChangeTarget(const std::vector<sea::Ref<sea::Node>>& targets);
    /// Drops `target` and every missing entry from the trigger's list.
    void RemoveTarget(sea::Node* target);
    /// The trigger on the node, else the first among the active children; cached.
    ItemActionTrigger* GetItemActionTrigger();
    /// Points the guide at the trigger's next target.
    void ShowGuide();
    /// A tap: clickEvent, clickMessage and the guide's end.
    void ClickOneTime();
    /// Calls `action` after 2.5 s.
    void ShowMark(std::function<void()> action);
    /// No effect.
    void ShowMark() {}
    void ShowMark(sea::Vec3) {}
    void ShowGuideLoop() {}
    void HideGuideLoop() {}
    /// The trigger on the node, added when missing.
    ItemActionTrigger* AddActionTrigger();
    /// A fully transparent image so that the node catches presses, when it has none.
    void AddTouchImage();

  protected:
    /// Where the item goes this frame while it is carried (the pointer is held).
    virtual void Carry() = 0;
    /// The shake of a press that is refused.
    virtual void RefusalShake() = 0;
    /// The class-wide "some item of this kind is carried" flag.
    virtual bool& OneItemDragging() = 0;
    /// Whether the resting and the dragged picture are switched.
    virtual bool SwitchesPictures() const { return true; }
    /// Each frame, before the carrying, with whether the pointer is held.
    virtual void IdleTick(bool) {}

    /// The pointer in screen pixels and as a world point (z = 0).
    static sea::Vec3 PointerPixels();
    static sea::Vec3 PointerWorld();

  private:
    void AddPressListener();
    void RemovePressListener();
    void BackHomeAnimEnd();
    void ShowRestPicture();
    sea::Canvas* OwnCanvas() const;
    void ReparentToRoot();
    int pressListener_ = 0;  // the one press -> DragStart connection, 0 when none
};

}  // namespace seaside
