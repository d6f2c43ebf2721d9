/*
 * Runs a scrolling list of style buttons from opening to finish. Play() shows the list and arms
 * the finish press, ChangeDisplay() hands each chosen node to the next target and brings up the
 * finish button, and finishBtnClick() reports the end and hides both. Apart from that, the arrows
 * only record a start value, a time and a direction, and OnTick() moves the scrollbar from them.
 * Listeners and delayed calls hold weak handles, because the component, the list or a button may
 * be gone when they run.
 */
#include "DressUpSystem/ScrollViewWithDressUpBtn.h"

#include <algorithm>

#include "core/DeferredCall.h"
#include "core/GameTime.h"
#include "effects/ChangeDisplayManager.h"
#include "interaction/DragBtn.h"
#include "interaction/DragBtnCreater.h"
#include "interaction/PointerDown.h"
#include "interaction/scrolllist/SampleScrollView2.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ButtonWithEvent.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void ScrollViewWithDressUpBtn::Register(sea::TypeRegistry& r) {
    // The strings are what callers and scene data look up, as the style buttons do with
    // "ChangeDisplay", so a renamed member must keep its string here. Running state such as
    // currentTargetGOIndex and startTime is not registered.
    r.Add<ScrollViewWithDressUpBtn, sea::Component>("ScrollViewWithDressUpBtn")
        .Field("triggerNodes", &ScrollViewWithDressUpBtn::triggerNodes)
        .Field("isHorizontal", &ScrollViewWithDressUpBtn::isHorizontal)
        .Field("finishBtn", &ScrollViewWithDressUpBtn::finishBtn)
        .Field("finMsg", &ScrollViewWithDressUpBtn::finMsg)
        .Field("scrollShowAllItem", &ScrollViewWithDressUpBtn::scrollShowAllItem)
        .Field("isUseDragItem", &ScrollViewWithDressUpBtn::isUseDragItem)
        .Field("leftBtn", &ScrollViewWithDressUpBtn::leftBtn)
        .Field("rightBtn", &ScrollViewWithDressUpBtn::rightBtn)
        .Field("isUseScrollRect", &ScrollViewWithDressUpBtn::isUseScrollRect)
        .Field("valueChangeEvent", &ScrollViewWithDressUpBtn::valueChangeEvent)
        .Field("finEvent", &ScrollViewWithDressUpBtn::finEvent)
        .Field("delayTime", &ScrollViewWithDressUpBtn::delayTime)
        .Field("Down2TopDuration", &ScrollViewWithDressUpBtn::Down2TopDuration)
        .Method("Play", &ScrollViewWithDressUpBtn::Play)
        .Method("Hide", &ScrollViewWithDressUpBtn::Hide)
        .Method("ChangeDisplay", &ScrollViewWithDressUpBtn::ChangeDisplay)
        .Method("finishBtnClick", &ScrollViewWithDressUpBtn::finishBtnClick)
        .Method("ToLeft", &ScrollViewWithDressUpBtn::ToLeft)
        .Method("ToRight", &ScrollViewWithDressUpBtn::ToRight)
        .Method("ToLeftImmediate", &ScrollViewWithDressUpBtn::ToLeftImmediate)
        .Method("ToRightImmediate", &ScrollViewWithDressUpBtn::ToRightImmediate);
}

SampleScrollView2* ScrollViewWithDressUpBtn::List() const { return GetNode().GetComponent<SampleScrollView2>(); }

// Null when the node has no list or the list has no scrollbar; paging then has nothing to move.
sea::Scrollbar* ScrollViewWithDressUpBtn::Bar() const {
    SampleScrollView2* list = List();
    return list ? list->scrollbar() : nullptr;
}

void ScrollViewWithDressUpBtn::OnFirstFrame() {
    sea::Ref<ScrollViewWithDressUpBtn> self(this);
    // Paging is wired only when both arrows are set; with one alone, neither its click nor the
    // scrollbar is listened to.
    if (leftBtn && rightBtn) {
        if (sea::Scrollbar* bar = Bar()) {
            // The bar is remembered so that OnDestroyed() removes the listener from the very bar
            // it was added to, even if the list would by then return another.
            hookedBar_ = bar;
            barListener_ = bar->onValueChanged.AddListener([self](float v) {
                if (ScrollViewWithDressUpBtn* me = self.Get()) me->OnScrollValue(v);
            });
        }
        leftBtn->onClick.AddListener([self] {
            if (ScrollViewWithDressUpBtn* me = self.Get()) me->ToLeft();
        });
        rightBtn->onClick.AddListener([self] {
            if (ScrollViewWithDressUpBtn* me = self.Get()) me->ToRight();
        });
    }
    if (sea::Node* finish = finishBtn.Get())
        if (auto* view = finish->GetComponent<ViewItemDisplay>()) view->HideImmediately();
}

void ScrollViewWithDressUpBtn::OnDestroyed() {
    // The bar and the relay may be destroyed before this component, so each is looked up again; a
    // listener id of 0 means none was added.
    if (sea::Scrollbar* bar = hookedBar_.Get(); bar && barListener_) bar->onValueChanged.RemoveListener(barListener_);
    if (auto* relay = dynamic_cast<PointerDown*>(pressRelay_.Get()); relay && pressListener_)
        relay->trigger.RemoveListener(pressListener_);
}

void ScrollViewWithDressUpBtn::Play() {
    isPlaying = false;
    // Rearms finishBtnClick(), which ignores presses while this is true.
    viewIsHide = false;
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->Show();
    if (SampleScrollView2* list = List()) {
        // The list jumps to its bottom now and goes to its top after kRunDelay, which makes the
        // run-through. The list may disappear within that delay, hence the handle.
        list->ToBottom();
        sea::Ref<SampleScrollView2> ref(list);
        DeferredCall::Run(kRunDelay, *this, [ref] {
            if (SampleScrollView2* l = ref.Get()) l->ToTop();
        });
    }
    if (sea::Node* finish = finishBtn.Get()) {
        // One listener per press, however often Play() runs.
        auto* relay = finish->GetOrAddComponent<PointerDown>();
        // The old listener has to go before pressRelay_ and pressListener_ are overwritten, since
        // they are the only record of it. Otherwise a second Play() would leave two listeners on
        // the button.
        if (auto* old = dynamic_cast<PointerDown*>(pressRelay_.Get()); old && pressListener_)
            old->trigger.RemoveListener(pressListener_);
        sea::Ref<ScrollViewWithDressUpBtn> self(this);
        pressRelay_ = relay;
        pressListener_ = relay->trigger.AddListener([self] {
            if (ScrollViewWithDressUpBtn* me = self.Get()) me->finishBtnClick();
        });
    }
}

void ScrollViewWithDressUpBtn::Hide() {
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->Hide();
}

void ScrollViewWithDressUpBtn::ChangeDisplay(sea::Node* paraGO) {
    if (!triggerNodes.empty()) {
        // The index is public and the node list can be replaced by a shorter one, so it is brought
        // into range before use.
        currentTargetGOIndex = std::clamp(currentTargetGOIndex, 0, int(triggerNodes.size()) - 1);
        const sea::Ref<sea::Node> target = triggerNodes[size_t(currentTargetGOIndex)];
        // The turn advances before anything is sent and wraps around: with three displays the
        // index goes 0, 1, 2, 0.
        currentTargetGOIndex = (currentTargetGOIndex + 1) % int(triggerNodes.size());
        const sea::Ref<sea::Node> chosen(paraGO);
        if (delayTime > 0) {
            // Target and choice are captured now, so later choices or a new set of targets do not
            // redirect a message already waiting.
            DeferredCall::Run(delayTime, *this, [target, chosen] {
                MyMessage::SendMessageOneTime(target, "ChangeDisplay", "", chosen);
            });
        } else {
            MyMessage::SendMessageOneTime(target, "ChangeDisplay", "", chosen);
        }
    }
    // A listener of valueChangeEvent may destroy this component, so the handle is checked before
    // any member is touched again.
    sea::Ref<ScrollViewWithDressUpBtn> self(this);
    valueChangeEvent.Invoke(paraGO);
    if (self) ShowFinishButton();
}

void ScrollViewWithDressUpBtn::ShowFinishButton() {
    if (sea::Node* finish = finishBtn.Get()) {
        auto* view = finish->GetOrAddComponent<ViewItemDisplay>();
        // Later choices leave a button that is already showing alone, so its show does not
        // restart.
        if (!view->isShowing()) view->Show();
    }
}

void ScrollViewWithDressUpBtn::HideFinishButtonNow() {
    if (sea::Node* finish = finishBtn.Get())
        if (auto* view = finish->GetComponent<ViewItemDisplay>(); view && view->isShowing()) view->HideImmediately();
}

void ScrollViewWithDressUpBtn::finishBtnClick() {
    if (viewIsHide) return;
    // Set before anything is sent, so a press that arrives while the message or event is being
    // handled returns at once.
    viewIsHide = true;
    sea::Ref<ScrollViewWithDressUpBtn> self(this);
    finMsg.SendMessage();
    // The message and the event can each lead to this component's destruction, for example by a
    // scene change, so it is checked after both.
    if (!self) return;
    finEvent.Invoke();
    if (!self) return;
    Hide();
    HideFinishButtonNow();
}

void ScrollViewWithDressUpBtn::ChangeTriggerNodes(const std::vector<sea::Node*>& triggerNews) {
    triggerNodes.assign(triggerNews.begin(), triggerNews.end());
    // A new set of displays starts again from the first one.
    currentTargetGOIndex = 0;
    sea::Node& self = GetNode();
    // Style buttons report to this list, which picks the target, whereas drag items get the whole
    // set of displays as their drop targets.
    for (ButtonWithEvent* button : self.GetComponentsInChildren<ButtonWithEvent>(true)) button->clickMsg.TargetGO = &self;
    for (DragBtnCreater* creator : self.GetComponentsInChildren<DragBtnCreater>(true)) {
        // The targets are written into the creator's prefab node, not into drag items that already
        // exist.
        sea::Node* copy = creator->prefab.Get();
        if (auto* drag = copy ? copy->GetComponent<DragBtn>() : nullptr)
            drag->myTriggerCheck.targetTriggers.assign(triggerNodes.begin(), triggerNodes.end());
    }
    // The finish button stays away until a style is chosen for the new displays.
    HideFinishButtonNow();
}

std::string ScrollViewWithDressUpBtn::GetActiveName() const {
    if (triggerNodes.empty()) return {};
    // Only the first display is asked, whichever one is next in turn.
    sea::Node* first = triggerNodes.front().Get();
    auto* display = first ? first->GetComponent<ChangeDisplayManager>() : nullptr;
    return display ? display->GetActiveName() : std::string();
}

// Starting again during a run simply replaces it, beginning from the bar's current value.
void ScrollViewWithDressUpBtn::StartPaging(bool toRight, float seconds) {
    sea::Scrollbar* bar = Bar();
    startValue = bar ? bar->Value() : 0.0f;
    sea::Log::Info("startValue:" + std::to_string(startValue));
    Down2TopDuration = seconds;
    startTime = GameTime();
    isToRight = toRight;
}

void ScrollViewWithDressUpBtn::ToLeft() { StartPaging(false, 0.5f); }
void ScrollViewWithDressUpBtn::ToRight() { StartPaging(true, 0.5f); }
void ScrollViewWithDressUpBtn::ToLeftImmediate() { StartPaging(false, 0.1f); }
void ScrollViewWithDressUpBtn::ToRightImmediate() { StartPaging(true, 0.1f); }

void ScrollViewWithDressUpBtn::OnTick() {
    const float elapsed = GameTime() - startTime;
    // The initial startTime of -1000 puts a fresh component far past the default 0.5 s, so nothing
    // moves before an arrow is used. A duration of 0 never passes this test, which also rules out
    // dividing by zero.
    if (elapsed >= 0 && elapsed < Down2TopDuration)
        if (sea::Scrollbar* bar = Bar())
            bar->SetValue(startValue + ((isToRight ? 1.0f : 0.0f) - startValue) * (elapsed / Down2TopDuration));
    // Paging above runs regardless of isPlaying; only the scroll switch below depends on it.
    if (!isPlaying) return;
    SampleScrollView2* list = List();
    sea::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    if (!scroll) return;
    // With isUseScrollRect the scroll area is enabled again when the pointer is released; without
    // it, it is kept disabled on each tick.
    if (isUseScrollRect && sea::Input::ReleasedThisFrame()) {
        scroll->SetEnabled(true);
    } else if (!isUseScrollRect) {
        scroll->SetEnabled(false);
    }
}

void ScrollViewWithDressUpBtn::OnScrollValue(float value) {
    sea::Button* left = leftBtn.Get();
    sea::Button* right = rightBtn.Get();
    if (!left || !right) return;
    // Both arrows are shown first, then the one at the reached end is hidden: 0.97 leaves only the
    // left arrow, while exactly 0.95 or 0.05 leaves both.
    left->GetNode().SetActive(true);
    right->GetNode().SetActive(true);
    if (value > 0.95f) right->GetNode().SetActive(false);
    if (value < 0.05f) left->GetNode().SetActive(false);
}

}  // namespace seaside
