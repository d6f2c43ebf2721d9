#pragma once
// A UI prop that may only slide along a polyline of track points: the finger may wander, the item
// stays on the track and publishes how far along it is (`value`, 0..1 by segment). Apart from the
// movement it behaves as DragItem does: the same states and events, the same target check through
// its ItemActionTrigger, the same return home and finish (a release with no target left). It has
// no idle shake and no range corners, and its one-item-at-a-time flag is its own.
#include <functional>
#include <string>
#include <vector>

#include "core/MyMessage.h"
#include "interaction/IDragItem.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Canvas;
class ParticleSystem;
}  // namespace sea

namespace seaside {

class ItemActionTrigger;

class DragItemMovementTrack : public IDragItem {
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
    /// Some track item is being carried (cleared by any track item's tick while nothing is held).
    static inline bool oneItemDraging = false;
    bool playForever = false;
    sea::Ref<sea::ParticleSystem> dragEffect;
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

    sea::SceneEvent& ActionStartEvent() override { return ChildActionStartEvent; }
    sea::SceneEvent& ActionStopEvent() override { return ChildActionStopEvent; }
    /// The item has a completion mark.
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    /// Child canvases with their own sorting, suspended while carried (built once).
    std::vector<sea::Ref<sea::Canvas>>& changeOrderCanvasList();
    /// The target list of the item's trigger; empty (logged) without a trigger.
    std::vector<sea::Ref<sea::Node>> targetTrans();

    /// Finds the trigger; hides the drag effect.
    void OnCreated() override;
    /// Runs FirstFrameSetup().
    void OnFirstFrame() override;
    /// While carried: slides along the track under the finger, or ends the drag on release.
    void OnTick() override;

    /// Fills the track from movePosParent, records home and parent, shows the resting picture,
    /// listens for presses and prepares the canvas. Safe to call early (the guide does).
    virtual void FirstFrameSetup();
    /// Makes the item accept drags.
    void Play();
    /// Pick-up; called by a press on the item.
    virtual void DragStart();
    /// Ends the drag where the item is.
    void DragEnd();
    void BackHome() override;
    void BackHomeImmediate() override;
    /// Ends the drag and goes home in `duration` seconds; presses wait until then.
    virtual void BackHomeSetting(float duration);
    /// Finishes the item (unless playForever); ChildActionStopEvent in every case.
    void PlayNext();
    void ActionStart() override;
    void ActionEnd() override { isInAction = false; }
    void ContinueCtrl() override;
    /// Tweens the item's world position onto `target`; aligned, so that the check point lands on it.
    void MoveTo(sea::Node* target, float duration, bool AlignedCheckPoint);
    void ChangeParent(sea::Node* parentNew) override;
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

    /// The track points that exist, in order.
    std::vector<sea::Node*> TrackPoints() const;

  private:
    void FollowTrack();
    void AddPressListener();
    void RemovePressListener();
    void BackHomeAnimEnd();
    void ShowRestPicture();
    sea::Canvas* OwnCanvas() const;
    void ReparentToRoot();
    int pressListener_ = 0;  // the one press -> DragStart connection, 0 when none
    bool setUp_ = false;
};

}  // namespace seaside
