#pragma once
// A UI prop the child carries freely with one finger (see DragItemBase for what every drag item
// does): carried, it follows the pointer, within the box of two corner nodes when they are set;
// resting and active, it can shake now and then to invite a touch.
#include "interaction/DragItemBase.h"

namespace seaside {

class DragItem : public DragItemBase {
  public:
    bool ShakeWhenNoTouch = false;
    /// Some item is being carried (cleared by any item's tick while nothing is held).
    static inline bool oneItemDraging = false;
    sea::Ref<sea::Node> leftTopPos;
    sea::Ref<sea::Node> rightBottomPos;
    sea::Ref<sea::Node> guideGO;
    float lastTouchTime = 0;

    /// Finds the trigger; hides the drag effect and the guide node.
    void OnCreated() override;
    /// The common set-up; the guide node shows while the item is carried.
    void OnFirstFrame() override;

    /// Makes the item accept drags; the idle shake counts from now.
    void Play() override;
    /// Shows the node's ViewItemDisplay, then Play after 0.5 s.
    void PlayWithShow();
    /// Shows the ViewItemDisplay (when not showing), Play after 0.5 s, and hides it on finish.
    void PlayWithAnim();
    /// Forward to the node's ViewItemDisplay (logged no-op without one).
    void Show();
    void Hide();
    /// One refusal shake.
    void Shake1Time();

  protected:
    /// Follows the pointer (with the grab offset unless autoCloseMousePos), clamped to the box.
    void Carry() override;
    void RefusalShake() override { Shake1Time(); }
    bool& OneItemDragging() override { return oneItemDraging; }
    /// The idle shake every 3 s without a touch, when ShakeWhenNoTouch.
    void IdleTick(bool held) override;
};

}  // namespace seaside
