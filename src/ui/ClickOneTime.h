#pragma once
// A step that waits for a tap on the object (button click, or pointer press with
// IsPointerDown). While it waits, a configured guide gesture replays after 5 s without a tap.
#include "core/MyMessage.h"
#include "interaction/GuideInfo.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class ClickOneTime : public UIInteractiveItem {
  public:
    bool IsPointerDown = false;
    bool isClicked = false;
    bool oneTimeFinish = true;
    MyMessage clickEvent;
    bool isActivationManager = false;
    sea::Ref<UIInteractiveManager> manager;
    float lastClickTime = 1;
    GuideInfo guideInfo;

    /// Gives the object a transparent image so it catches taps.
    void Init() override;
    /// Starts or stops listening for the tap on the object.
    void SetEnable(bool value) override;
    /// The tap: advances (with oneTimeFinish), sends clickEvent.
    void PointerDownEvent();
    /// Does nothing.
    void Fun() {}
    /// Guide replay and the manager-driven fade while enabled.
    void OnTick() override;
    void OnDestroyed() override;

  private:
    void StopListening();
    sea::Ref<sea::Component> source_;
    int listener_ = -1;
};

}  // namespace seaside
