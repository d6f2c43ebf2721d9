/*
 * Runs the life of a draggable item as a few flags: isActive (accepts drags), isPickUp (carried),
 * isInAction (frozen by a target's reaction) and isBackHomeAniming (returning). A press reaches
 * DragStart through the PointerDown listener, OnTick then carries the item, and a release leads to
 * BackHome or DragEnd. A target's reaction freezes the item with ActionStart and must release it
 * through ContinueCtrl or a trip home. The trigger's target list decides the end: going home with
 * no targets left finishes the item unless playForever is set.
 */
#include "interaction/DragItemBase.h"

#include "core/CoordinateConversion.h"
#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "core/NodeTreeExtensions.h"
#include "interaction/DragGuideLink.h"
#include "interaction/ItemActionTrigger.h"
#include "interaction/PointerDown.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiImage.h"
#include "ui/MyUGUI.h"
#include "ui/UIView.h"

namespace seaside {

namespace {
constexpr int kTopSortingOrder = 88;

void SetPicture(const sea::Ref<sea::Node>& picture, bool shown) {
    if (!picture) return;
    if (shown) {
        MyUGUI::FadeImmediate(picture.Get(), 1);
    } else {
        MyUGUI::FadeWithRay(picture.Get(), 0, 0);
    }
    picture->SetActive(shown);
}

void SetEffect(const sea::Ref<sea::ParticleSystem>& effect, bool on) {
    if (!effect) return;
    effect->GetNode().SetActive(on);
    if (on) effect->Play();
}
}  // namespace

DragItemBase* DragItemBase::Of(sea::Node* node) {
    return node ? node->GetComponent<DragItemBase>() : nullptr;
}

sea::Vec3 DragItemBase::PointerPixels() {
    const sea::Vec2 p = sea::Input::PointerPosition();
    return {p.x, p.y, 0};
}

sea::Vec3 DragItemBase::PointerWorld() {
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    return {w.x, w.y, 0};
}

// ---- properties ----

std::vector<sea::Ref<sea::Canvas>>& DragItemBase::changeOrderCanvasList() {
    // Filled on first use, which in a drag comes just before DragStart switches these canvases'
    // override off. The list must be kept after that: a search made while the item is carried
    // would no longer recognise them.
    if (m_changeOrderCanvasList.empty()) {
        for (sea::Canvas* c : GetNode().GetComponentsInChildren<sea::Canvas>(true))
            if (&c->GetNode() != &GetNode() && c->OverrideSorting()) m_changeOrderCanvasList.emplace_back(c);
    }
    return m_changeOrderCanvasList;
}

// Returns a copy, so changing the result does not affect the trigger; use SetTargetTrans or
// ChangeTarget for that.
std::vector<sea::Ref<sea::Node>> DragItemBase::targetTrans() {
    if (auto* t = GetItemActionTrigger()) return t->targetTrans;
    sea::Log::Warning(TypeName() + " '" + GetNode().Name() + "': no ItemActionTrigger, no targets");
    return {};
}

void DragItemBase::SetTargetTrans(const std::vector<sea::Ref<sea::Node>>& targets) {
    if (auto* t = GetItemActionTrigger()) {
        t->targetTrans = targets;
        return;
    }
    sea::Log::Warning(TypeName() + " '" + GetNode().Name() + "': no ItemActionTrigger to take targets");
}

// ---- lifecycle ----

void DragItemBase::OnCreated() {
    GetItemActionTrigger();
    if (dragEffect) dragEffect->GetNode().SetActive(false);
}

void DragItemBase::OnFirstFrame() {
    if (UseMark()) {
        if (!mark) mark = GetNode().FindChild("Mark");
        if (mark) MyUGUI::FadeImmediate(mark.Get(), 0);
    }
    oldParent = GetNode().Parent();
    ShowRestPicture();
    if (AutoPlay) {
        Play();
    } else {
        // An item that is not yet active listens for presses too, so that DragStart can answer
        // them with the refusal.
        AddPressListener();
    }
    if (ChangeTopCanvasWhenDrag) {
        auto* canvas = GetNode().GetOrAddComponent<sea::Canvas>();
        // The top order is stored here but the override is left off, so the item sorts normally
        // until DragStart turns it on.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kTopSortingOrder);
        canvas->SetOverrideSorting(false);
        GetNode().GetOrAddComponent<sea::GraphicRaycaster>();
    }
    // Home is a local position, valid only under oldParent. This is why DragEnd restores the
    // parent before the move home starts.
    defPos = GetNode().LocalPosition();
}

void DragItemBase::OnTick() {
    const bool held = sea::Input::Held();
    if (!held) OneItemDragging() = false;
    IdleTick(held);
    // A frozen item neither follows the pointer nor reacts to its release. A release during the
    // reaction is noticed on the first tick after isInAction clears, if the item still counts as
    // picked up.
    if (!isActive || !isPickUp || isInAction) return;
    if (!held) {
        if (AutoBackWhenCancel) {
            BackHome();
        } else {
            DragEnd();
        }
        return;
    }
    Carry();
    const sea::Vec3 pointer = PointerPixels();
    // Adds up the path in pixels, not the distance from the start: 3 pixels out and 3 back count
    // as 6. DragEnd takes a total below 1 as a tap.
    if (isCanClick) moveDistance += sea::Vec3::Distance(pointer, lastTouchPos);
    lastTouchPos = pointer;
}

// ---- activation ----

void DragItemBase::Play() {
    isActive = true;
    // Clears every listener on the press trigger, including any added elsewhere. The stored id
    // must be zeroed with it, or AddPressListener would think it is still connected and the item
    // would get no more presses.
    if (auto* pd = GetNode().GetOrAddComponent<PointerDown>()) pd->trigger.RemoveAllListeners();
    pressListener_ = 0;
    AddPressListener();
}

// ---- pick-up and drag end ----

void DragItemBase::DragStart() {
    if (isBackHomeAniming) return;  // presses while returning do nothing at all
    MyPlaySound::Play("拿物品", 0);
    // A refused press changes no drag state: it gives the sound, the optional shake and
    // disableEvent, and returns before anything is picked up.
    if (!isActive) {
        if (ShakeWhenDisable) {
            RefusalShake();
            MyPlaySound::PlayDef(SoundName::Error);
        }
        disableEvent.Invoke();
        return;
    }
    if (oneTimeOneDrag && OneItemDragging()) return;
    SetEffect(dragEffect, true);
    lastTouchPos = PointerPixels();
    if (isCanClick) moveDistance = 0;
    OneItemDragging() = true;
    sea::Node& node = GetNode();
    // Stops a running move, such as one from MoveTo, which would otherwise pull the item against
    // the pointer.
    sea::NodeTweens::DoKill(node, false);
    if (SwitchesPictures()) {
        SetPicture(UIIcon, false);
        SetPicture(DragImage, true);
    }
    isPickUp = true;
    ChildActionStartEvent.Invoke();
    // The carried item sits under the finger, so it must let rays through for the pointer to reach
    // what lies below it. DragEnd turns blocking back on.
    node.GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    if (ChangeTopCanvasWhenDrag) {
        // Read before the item moves to the root, where its index would refer to other siblings.
        lastSiblingIndex = node.SiblingIndex();
        ReparentToRoot();
        for (auto& c : changeOrderCanvasList())
            if (c) c->SetOverrideSorting(false);
        if (sea::Canvas* own = OwnCanvas()) {
            own->SetOverrideSorting(true);
            own->SetSortingOrder(kTopSortingOrder);
        }
    }
    if (HideUIWhenDrag) UIView::Hide();
    // Keeps the item from jumping to the finger. With the item at (5, 2) and the pointer at (4, 1)
    // the offset is (1, 1), so a pointer at (6, 1) later means an item at (7, 2).
    touchOffsetPos = node.Position() - PointerWorld();
    touchOffsetPos.z = 0;
}

// Also runs at the start of each trip home, even for an item that was never picked up, so
// wasCarried is read before isPickUp is cleared below.
void DragItemBase::DragEnd() {
    const bool wasCarried = isPickUp;
    if (dragEffect) dragEffect->GetNode().SetActive(false);
    // Only a drag end that closes a real pick-up can be a tap or restore the sibling order.
    if (isCanClick && wasCarried && moveDistance < 1) ClickOneTime();
    if (HideUIWhenDrag) UIView::Show();
    sea::Node& node = GetNode();
    if (ChangeTopCanvasWhenDrag) {
        for (auto& c : changeOrderCanvasList())
            if (c) c->SetOverrideSorting(true);
        if (sea::Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
        if (wasCarried && oldParent) {
            node.SetParent(oldParent.Get(), true);
            node.SetSiblingIndex(lastSiblingIndex);
        }
    }
    node.GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    isInAction = false;
    // Needed for items without ChangeTopCanvasWhenDrag too, since ContinueCtrl moves those to the
    // root as well.
    if (oldParent) node.SetParent(oldParent.Get(), true);
    isPickUp = false;
    ChildActionStopEvent.Invoke();
}

// ---- going home and finishing ----

void DragItemBase::BackHome() {
    if (!backHomeSound.empty()) MyPlaySound::Play(backHomeSound, 0);
    BackHomeSetting(backHomeTime);
    // An empty list means that the targets are used up. An item without a trigger is not finished
    // here.
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (trigger && trigger->targetTrans.empty()) PlayNext();
}

void DragItemBase::BackHomeImmediate() {
    BackHomeSetting(0);
}

void DragItemBase::BackHomeSetting(float duration) {
    // The listener goes and the flag is set before DragEnd raises its events, so a press cannot
    // start a new drag from here until BackHomeAnimEnd.
    RemovePressListener();
    isBackHomeAniming = true;
    DragEnd();
    sea::Node& node = GetNode();
    if (duration > 0) {
        sea::NodeTweens::DoLocalMove(node, defPos, duration);
        sea::NodeTweens::DoLocalRotate(node, {0, 0, 0}, duration);
    } else {
        node.SetLocalPosition({0, 0, 0});
        node.SetLocalEuler({0, 0, 0});
    }
    sea::Ref<DragItemBase> self(this);
    // Timed by the same duration rather than by the tween's end, so the item becomes pressable
    // again even if the tween is stopped early. The weak reference covers an item destroyed on the
    // way.
    DeferredCall::Run(duration, *this, [self] {
        if (self) self->BackHomeAnimEnd();
    });
}

void DragItemBase::BackHomeAnimEnd() {
    // The pictures change back only on arrival, so the item travels home still showing its drag
    // picture.
    ShowRestPicture();
    AddPressListener();
    isBackHomeAniming = false;
}

// With playForever the item stays active and only the stop event is raised. Otherwise isActive and
// isFinish are already updated when finMsg and finEvent go out, so their receivers see a finished
// item.
void DragItemBase::PlayNext() {
    if (!playForever) {
        isActive = false;
        isFinish = true;
        finMsg.SendMessage();
        finEvent.Invoke();
    }
    ChildActionStopEvent.Invoke();
}

// ---- target reactions ----

void DragItemBase::ActionStart() {
    isInAction = true;
    if (ChangeTopCanvasWhenDrag)
        if (sea::Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    // Turns off every trigger below the item, inactive children included, whereas ContinueCtrl
    // resumes only the one from GetItemActionTrigger.
    for (ItemActionTrigger* t : GetNode().GetComponentsInChildren<ItemActionTrigger>(true)) t->Setdeactive();
}

void DragItemBase::ContinueCtrl() {
    // isPickUp was not touched by ActionStart, so an item frozen in mid-drag is carried on by the
    // next tick, or let go if the pointer is no longer held.
    isInAction = false;
    if (isFinish && !playForever) {
        // A reaction that outlasts the drop (a slot's default reaction resumes 1 s after the hit)
        // finds the item already finished: it is never resumed. A hidden item stays out of the
        // pointer's way, a shown one keeps refusing presses; no trigger is re-armed, nothing is
        // finished a second time.
        if (auto* group = GetNode().GetComponent<sea::CanvasGroup>())
            group->SetBlocksRaycasts(group->Alpha() > 0);
        return;
    }
    if (ChangeTopCanvasWhenDrag)
        if (sea::Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    ReparentToRoot();
    if (ItemActionTrigger* t = GetItemActionTrigger()) t->ContinueCtrl();
}

void DragItemBase::MoveTo(sea::Node* target, float duration, bool AlignedCheckPoint) {
    if (!target) {
        sea::Log::Warning(TypeName() + " '" + GetNode().Name() + "': MoveTo without a target");
        return;
    }
    sea::Vec3 end = target->Position();
    // With the item at (10, 0), its check point at (12, 3) and the target at (20, 5), d is (-2,
    // -3) and the item moves to (18, 2), which puts the check point on (20, 5). Without a trigger
    // d is zero and the pivot lands there.
    if (AlignedCheckPoint) {
        const sea::Vec3 self = GetNode().Position();
        sea::Vec3 check = self;
        if (auto* t = GetNode().GetComponentInChildren<ItemActionTrigger>(true)) check = t->CheckPosition();
        sea::Vec3 d = self - check;
        d.z = 0;
        end += d;  // the check point, not the pivot, lands on the target
    }
    sea::NodeTweens::DoMove(GetNode(), end, duration);
}

void DragItemBase::ChangeParent(sea::Node* parentNew) {
    oldParent = parentNew;
    GetNode().SetParent(parentNew, true);
    // Read after the change of parent, since home is measured in the new parent's space.
    defPos = GetNode().LocalPosition();
}

// ---- targets ----

void DragItemBase::ChangeTarget(sea::Node* target) {
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning(TypeName() + " '" + GetNode().Name() +
                          "': ChangeTarget without an ItemActionTrigger");
        return;
    }
    t->targetTrans.clear();
    t->targetTrans.emplace_back(target);
}

void DragItemBase::ChangeTarget(const std::vector<sea::Ref<sea::Node>>& targets) {
    // An empty list is ignored, so this overload cannot clear the targets; SetTargetTrans can.
    if (targets.empty()) return;
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning(TypeName() + " '" + GetNode().Name() +
                          "': ChangeTarget without an ItemActionTrigger");
        return;
    }
    t->targetTrans = targets;
}

void DragItemBase::RemoveTarget(sea::Node* target) {
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning(TypeName() + " '" + GetNode().Name() +
                          "': RemoveTarget without an ItemActionTrigger");
        return;
    }
    std::vector<sea::Ref<sea::Node>> copy = t->targetTrans;
    // Runs from the back so that erasing does not shift entries still to be visited. Removing A
    // from {A, dead, B, A} leaves {B}: duplicates and dead entries go too. Emptying the list does
    // not finish the item by itself; the next BackHome does.
    for (size_t i = copy.size(); i-- > 0;) {
        if (!copy[i]) {
            copy.erase(copy.begin() + static_cast<long>(i));
        } else if (copy[i].Get() == target) {
            sea::Log::Info("remove item");
            copy.erase(copy.begin() + static_cast<long>(i));
        }
    }
    t->targetTrans = std::move(copy);
}

ItemActionTrigger* DragItemBase::GetItemActionTrigger() {
    if (itemActionTrigger.Alive()) return itemActionTrigger.Get();
    // The item's own node wins over its children, and inactive children are not searched. A failed
    // search is repeated on the next call, so a trigger added later is still found.
    ItemActionTrigger* t = GetNode().GetComponent<ItemActionTrigger>();
    if (!t) t = GetNode().GetComponentInChildren<ItemActionTrigger>(false);
    itemActionTrigger = t;
    return t;
}

void DragItemBase::ShowGuide() {
    if (ItemActionTrigger* t = GetItemActionTrigger()) t->ShowGuide();
}

// ---- small effects ----

void DragItemBase::ClickOneTime() {
    clickEvent.Invoke();
    clickMessage.SendMessage();
    DragGuideLink::End();
}

// Only delays the action by 2.5 s; it does not touch the mark itself.
void DragItemBase::ShowMark(std::function<void()> action) {
    if (!action) return;
    DeferredCall::Run(2.5f, *this, std::move(action));
}

ItemActionTrigger* DragItemBase::AddActionTrigger() {
    auto* t = GetNode().GetOrAddComponent<ItemActionTrigger>();
    // A live trigger found earlier, perhaps on a child, stays the one in use even though the
    // node's own is returned.
    if (!itemActionTrigger) itemActionTrigger = t;
    return t;
}

void DragItemBase::AddTouchImage() {
    if (GetNode().GetComponent<sea::UiImage>()) return;
    auto* image = GetNode().AddComponent<sea::UiImage>();
    // Fully transparent, so the node gains a graphic for pointer rays to hit without any visible
    // change.
    image->SetColor({1, 1, 1, 0});
}

// ---- helpers ----

void DragItemBase::AddPressListener() {
    if (pressListener_ != 0) return;  // exactly one press -> DragStart connection
    auto* pd = GetNode().GetOrAddComponent<PointerDown>();
    sea::Ref<DragItemBase> self(this);
    pressListener_ = pd->trigger.AddListener([self] {
        if (self) self->DragStart();
    });
}

void DragItemBase::RemovePressListener() {
    if (pressListener_ == 0) return;
    // Removes only this item's own connection, unlike Play, and leaves other listeners in place.
    if (auto* pd = GetNode().GetComponent<PointerDown>()) pd->trigger.RemoveListener(pressListener_);
    pressListener_ = 0;
}

void DragItemBase::ShowRestPicture() {
    if (!SwitchesPictures()) return;
    SetPicture(UIIcon, true);
    SetPicture(DragImage, false);
}

sea::Canvas* DragItemBase::OwnCanvas() const {
    return GetNode().GetComponent<sea::Canvas>();
}

void DragItemBase::ReparentToRoot() {
    sea::Node* root = NodeTreeExtensions::GetRoot(&GetNode());
    // An item that is itself the root stays where it is, as it cannot become its own child.
    if (root && root != &GetNode()) GetNode().SetParent(root, true);
}

}  // namespace seaside
