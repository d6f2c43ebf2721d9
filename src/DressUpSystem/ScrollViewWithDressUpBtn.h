#pragma once
// A list of style buttons: tapping one sends its node to the next of the target displays (in
// turn) and shows the finish button; pressing the finish button once per Play() hides the list
// and tells the scene it is done. Optional arrows page the list.
//
// Scene wiring: on a scroll view with SampleScrollView2 and a ViewItemDisplay; each style button
// sends "ChangeDisplay" with itself as the value to this node (a ButtonWithEvent, or a Button
// whose click calls ChangeDisplay) and carries a NodeInfo naming its look; triggerNodes are
// ChangeDisplayManagers whose looks carry those names.
#include <string>
#include <vector>

#include "core/MyMessage.h"
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Button;
class Scrollbar;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class SampleScrollView2;

class ScrollViewWithDressUpBtn : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds after Play() before the list runs through.
    static constexpr float kRunDelay = 0.8f;

    /// The displays that receive the chosen style, used in turn.
    std::vector<sea::Ref<sea::Node>> triggerNodes;
    /// Scene data's flags; the behaviour does not read them.
    bool isHorizontal = false;
    bool scrollShowAllItem = true;
    bool isUseDragItem = false;
    /// The finish button (it has, or gets, a ViewItemDisplay).
    sea::Ref<sea::Node> finishBtn;
    /// Sent when the finish button is pressed.
    MyMessage finMsg;
    /// Optional paging arrows.
    sea::Ref<sea::Button> leftBtn;
    sea::Ref<sea::Button> rightBtn;
    bool isUseScrollRect = true;
    /// Raised with the chosen style button.
    NodeEvent valueChangeEvent;
    /// Raised when the finish button is pressed.
    sea::SceneEvent finEvent;
    bool isPlaying = false;
    bool viewIsHide = false;
    int currentTargetGOIndex = 0;
    /// Seconds before a choice reaches its display (0: at once).
    float delayTime = 0;
    /// The paging run: when it began, its direction, its length, where it began.
    float startTime = -1000;
    bool isToRight = false;
    float Down2TopDuration = 0.5f;
    float startValue = 0;

    /// Wires the arrows and hides the finish button.
    void OnFirstFrame() override;
    /// The paging run and the scroll switch while playing.
    void OnTick() override;
    void OnDestroyed() override;

    /// Shows the list, runs it through once and accepts one finish.
    void Play();
    /// Hides the list.
    void Hide();
    /// A style was chosen: it goes to the next display; the finish button shows.
    void ChangeDisplay(sea::Node* paraGO);
    /// The finish button was pressed (once per Play()).
    void finishBtnClick();
    /// New target displays; the list's buttons are pointed at this list again.
    void ChangeTriggerNodes(const std::vector<sea::Node*>& triggerNews);
    /// The look shown by the first display ("" without displays).
    std::string GetActiveName() const;
    /// Pages to the start / end of the list (0.5 s, or 0.1 s immediately).
    void ToLeft();
    void ToRight();
    void ToLeftImmediate();
    void ToRightImmediate();
    /// Arrow visibility for a scrollbar value: no right arrow above 0.95, no left below 0.05.
    void OnScrollValue(float value);

  private:
    SampleScrollView2* List() const;
    sea::Scrollbar* Bar() const;
    void StartPaging(bool toRight, float seconds);
    void ShowFinishButton();
    void HideFinishButtonNow();
    sea::Ref<sea::Component> pressRelay_;
    int pressListener_ = 0;
    sea::Ref<sea::Scrollbar> hookedBar_;
    int barListener_ = 0;
};

}  // namespace seaside
