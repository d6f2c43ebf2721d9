#pragma once
// A sequence step: This is dragged (through its UIDragFSM) until it comes within targetDistance
// of targetPosGO; then dragging stops, This glides there in 0.5 s and the sequence goes on.
// It can reach its place once. Enabling it grows This in from nothing.
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRef.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class UIDragFSM;

class DragOneTime : public UIInteractiveItem {
  public:
    /// The place to drag This to.
    sea::Ref<sea::Node> targetPosGO;
    /// World units; 0 or less takes the target's UI width as it is.
    float targetDistance = 0;
    /// The drag component of This (added by Init when missing).
    sea::Ref<UIDragFSM> dragFSM;
    sea::TweenRef tweener;
    /// True until the place is reached.
    bool CanUsed = true;

    /// Finds or adds the drag component of This; derives the radius ("trigger is null" without a target).
    void Init() override;
    /// Switches the drag component with the step; enabling grows This from 0 to 1 in 0.5 s.
    void SetEnable(bool value) override;
    /// Watches the distance while This is dragged.
    void OnTick() override;
    /// The place is reached: no more dragging, glide there, then NextStep.
    void InArea();

  private:
    UIDragFSM* Drag();
};

}  // namespace seaside
