#include "interaction/DragItemMovementTrack.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/CoordinateConversion.h"
#include "core/DeferredCall.h"
#include "core/MathVector3.h"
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

sea::Vec3 PointerPixels() {
    const sea::Vec2 p = sea::Input::PointerPosition();
    return {p.x, p.y, 0};
}

sea::Vec3 PointerWorld() {
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    return {w.x, w.y, 0};
}

void SetPicture(const sea::Ref<sea::Node>& picture, bool shown) {
    if (!picture) return;
    if (shown) {
        MyUGUI::FadeImmediate(picture.Get(), 1);
    } else {
        MyUGUI::FadeWithRay(picture.Get(), 0, 0);
    }
    picture->SetActive(shown);
}
}  // namespace

// ---- properties ----

std::vector<sea::Ref<sea::Canvas>>& DragItemMovementTrack::changeOrderCanvasList() {
    if (m_changeOrderCanvasList.empty()) {
        for (sea::Canvas* c : GetNode().GetComponentsInChildren<sea::Canvas>(true))
            if (&c->GetNode() != &GetNode() && c->OverrideSorting()) m_changeOrderCanvasList.emplace_back(c);
    }
    return m_changeOrderCanvasList;
}

std::vector<sea::Ref<sea::Node>> DragItemMovementTrack::targetTrans() {
    if (auto* t = GetItemActionTrigger()) return t->targetTrans;
    sea::Log::Warning("DragItemMovementTrack '" + GetNode().Name() + "': no ItemActionTrigger, no targets");
    return {};
}

std::vector<sea::Node*> DragItemMovementTrack::TrackPoints() const {
    std::vector<sea::Node*> points;
    for (const auto& p : movePosArray)
        if (p) points.push_back(p.Get());
    return points;
}

// ---- lifecycle ----

void DragItemMovementTrack::OnCreated() {
    GetItemActionTrigger();
    if (dragEffect) dragEffect->GetNode().SetActive(false);
}

void DragItemMovementTrack::OnFirstFrame() {
    FirstFrameSetup();
}

void DragItemMovementTrack::FirstFrameSetup() {
    if (setUp_) return;  // the guide may have asked first
    setUp_ = true;
    if (movePosArray.empty() && movePosParent)
        for (sea::Node* child : NodeTreeExtensions::GetAllChild(movePosParent.Get())) movePosArray.emplace_back(child);
    if (UseMark()) {
        if (!mark) mark = GetNode().FindChild("Mark");
        if (mark) MyUGUI::FadeImmediate(mark.Get(), 0);
    }
    oldParent = GetNode().Parent();
    ShowRestPicture();
    if (AutoPlay) {
        Play();
    } else {
        AddPressListener();
    }
    if (ChangeTopCanvasWhenDrag) {
        auto* canvas = GetNode().GetOrAddComponent<sea::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kTopSortingOrder);
        canvas->SetOverrideSorting(false);
        GetNode().GetOrAddComponent<sea::GraphicRaycaster>();
    }
    defPos = GetNode().LocalPosition();
}

void DragItemMovementTrack::OnTick() {
    const bool held = sea::Input::Held();
    if (!held) oneItemDraging = false;
    if (!isActive || !isPickUp || isInAction) return;
    if (!held) {
        if (AutoBackWhenCancel) {
            BackHome();
        } else {
            DragEnd();
        }
        return;
    }
    FollowTrack();
    const sea::Vec3 pointer = PointerPixels();
    if (isCanClick) moveDistance += sea::Vec3::Distance(pointer, lastTouchPos);
    lastTouchPos = pointer;
}

// The nearest segment is searched around the current one, at most one step either way per frame
// (the window is fixed before the scan, so a straight run cannot be crossed in one jump); on a tie
// the earlier segment stays. The item lands on the closest point of that segment, if the finger is
// near enough.
void DragItemMovementTrack::FollowTrack() {
    const std::vector<sea::Node*> points = TrackPoints();
    const int segments = int(points.size()) - 1;
    if (segments < 1) return;
    // With the grab offset kept, the offset point is what slides along the track.
    sea::Vec3 q = PointerWorld();
    if (!autoCloseMousePos) q += touchOffsetPos;
    q.z = 0;
    const int k = movePosIndex;
    float best = std::numeric_limits<float>::max();
    int chosen = -1;
    for (int i = 0; i < segments; ++i) {
        if (i < k - 1 || i > k + 1) continue;
        const float d = MathVector3::PointToLineDistanceSegment(q, points[size_t(i)]->Position(),
                                                                points[size_t(i) + 1]->Position());
        if (d < best) {
            movePosIndex = i;
            best = d;
            chosen = i;
        }
    }
    if (chosen < 0) {
        // Only a segment index left behind by a shorter track gets here: start again at its end.
        movePosIndex = std::clamp(movePosIndex, 0, segments - 1);
        return;
    }
    if (maxDistance >= 0 && best >= maxDistance * CoordinateConversion::UIDistance2World) return;
    sea::Node& node = GetNode();
    node.SetPosition(MathVector3::ProjectionOnLineSegment(q, points[size_t(chosen)]->Position(),
                                                          points[size_t(chosen) + 1]->Position()));
    sea::Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
    sea::Log::Info("movePosIndex:" + std::to_string(movePosIndex));
    if (movePosIndex == 0) {
        value = 0;
    } else if (movePosIndex == segments - 1) {
        value = 1;
    } else {
        value = float(movePosIndex) / float(segments - 1);
    }
}

// ---- activation ----

void DragItemMovementTrack::Play() {
    isActive = true;
    if (auto* pd = GetNode().GetOrAddComponent<PointerDown>()) pd->trigger.RemoveAllListeners();
    pressListener_ = 0;
    AddPressListener();
}

// ---- pick-up and drag end ----

void DragItemMovementTrack::DragStart() {
    if (isBackHomeAniming) return;  // presses while returning do nothing at all
    MyPlaySound::Play("拿物品", 0);
    if (!isActive) {
        if (ShakeWhenDisable) {
            MyUGUI::PunchRotation(UIIcon ? UIIcon.Get() : &GetNode());
            MyPlaySound::PlayDef(SoundName::Error);
        }
        disableEvent.Invoke();
        return;
    }
    if (oneTimeOneDrag && oneItemDraging) return;
    if (dragEffect) {
        dragEffect->GetNode().SetActive(true);
        dragEffect->Play();
    }
    lastTouchPos = PointerPixels();
    if (isCanClick) moveDistance = 0;
    oneItemDraging = true;
    sea::Node& node = GetNode();
    sea::NodeTweens::DoKill(node, false);
    if (UIIcon && DragImage) {
        SetPicture(UIIcon, false);
        SetPicture(DragImage, true);
    }
    isPickUp = true;
    ChildActionStartEvent.Invoke();
    node.GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    if (ChangeTopCanvasWhenDrag) {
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
    touchOffsetPos = node.Position() - PointerWorld();
    touchOffsetPos.z = 0;
}

void DragItemMovementTrack::DragEnd() {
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
    if (oldParent) node.SetParent(oldParent.Get(), true);
    isPickUp = false;
    ChildActionStopEvent.Invoke();
}

// ---- going home and finishing ----

void DragItemMovementTrack::BackHome() {
    if (!backHomeSound.empty()) MyPlaySound::Play(backHomeSound, 0);
    BackHomeSetting(backHomeTime);
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (trigger && trigger->targetTrans.empty()) PlayNext();
}

void DragItemMovementTrack::BackHomeImmediate() {
    BackHomeSetting(0);
}

void DragItemMovementTrack::BackHomeSetting(float duration) {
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
    sea::Ref<DragItemMovementTrack> self(this);
    DeferredCall::Run(duration, *this, [self] {
        if (self) self->BackHomeAnimEnd();
    });
}

void DragItemMovementTrack::BackHomeAnimEnd() {
    ShowRestPicture();
    AddPressListener();
    isBackHomeAniming = false;
}

void DragItemMovementTrack::PlayNext() {
    if (!playForever) {
        isActive = false;
        isFinish = true;
        finMsg.SendMessage();
        finEvent.Invoke();
    }
    ChildActionStopEvent.Invoke();
}

// ---- target reactions ----

void DragItemMovementTrack::ActionStart() {
    isInAction = true;
    if (ChangeTopCanvasWhenDrag)
        if (sea::Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    for (ItemActionTrigger* t : GetNode().GetComponentsInChildren<ItemActionTrigger>(true)) t->Setdeactive();
}

void DragItemMovementTrack::ContinueCtrl() {
    isInAction = false;
    if (ChangeTopCanvasWhenDrag)
        if (sea::Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    ReparentToRoot();
    if (ItemActionTrigger* t = GetItemActionTrigger()) t->ContinueCtrl();
}

void DragItemMovementTrack::MoveTo(sea::Node* target, float duration, bool AlignedCheckPoint) {
    if (!target) {
        sea::Log::Warning("DragItemMovementTrack '" + GetNode().Name() + "': MoveTo without a target");
        return;
    }
    sea::Vec3 end = target->Position();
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

void DragItemMovementTrack::ChangeParent(sea::Node* parentNew) {
    oldParent = parentNew;
    GetNode().SetParent(parentNew, true);
    defPos = GetNode().LocalPosition();
}

// ---- targets ----

void DragItemMovementTrack::ChangeTarget(sea::Node* target) {
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning("DragItemMovementTrack '" + GetNode().Name() + "': ChangeTarget without an ItemActionTrigger");
        return;
    }
    t->targetTrans.clear();
    t->targetTrans.emplace_back(target);
}

void DragItemMovementTrack::ChangeTarget(const std::vector<sea::Ref<sea::Node>>& targets) {
    if (targets.empty()) return;
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning("DragItemMovementTrack '" + GetNode().Name() + "': ChangeTarget without an ItemActionTrigger");
        return;
    }
    t->targetTrans = targets;
}

void DragItemMovementTrack::RemoveTarget(sea::Node* target) {
    ItemActionTrigger* t = GetItemActionTrigger();
    if (!t) {
        sea::Log::Warning("DragItemMovementTrack '" + GetNode().Name() + "': RemoveTarget without an ItemActionTrigger");
        return;
    }
    std::vector<sea::Ref<sea::Node>> copy = t->targetTrans;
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

ItemActionTrigger* DragItemMovementTrack::GetItemActionTrigger() {
    if (itemActionTrigger.Alive()) return itemActionTrigger.Get();
    ItemActionTrigger* t = GetNode().GetComponent<ItemActionTrigger>();
    if (!t) t = GetNode().GetComponentInChildren<ItemActionTrigger>(false);
    itemActionTrigger = t;
    return t;
}

void DragItemMovementTrack::ShowGuide() {
    if (ItemActionTrigger* t = GetItemActionTrigger()) t->ShowGuide();
}

// ---- small effects ----

void DragItemMovementTrack::ClickOneTime() {
    clickEvent.Invoke();
    clickMessage.SendMessage();
    DragGuideLink::End();
}

void DragItemMovementTrack::ShowMark(std::function<void()> action) {
    if (!action) return;
    DeferredCall::Run(2.5f, *this, std::move(action));
}

ItemActionTrigger* DragItemMovementTrack::AddActionTrigger() {
    auto* t = GetNode().GetOrAddComponent<ItemActionTrigger>();
    if (!itemActionTrigger) itemActionTrigger = t;
    return t;
}

void DragItemMovementTrack::AddTouchImage() {
    if (GetNode().GetComponent<sea::UiImage>()) return;
    auto* image = GetNode().AddComponent<sea::UiImage>();
    image->SetColor({1, 1, 1, 0});
}

// ---- helpers ----

void DragItemMovementTrack::AddPressListener() {
    if (pressListener_ != 0) return;  // exactly one press -> DragStart connection
    auto* pd = GetNode().GetOrAddComponent<PointerDown>();
    sea::Ref<DragItemMovementTrack> self(this);
    pressListener_ = pd->trigger.AddListener([self] {
        if (self) self->DragStart();
    });
}

void DragItemMovementTrack::RemovePressListener() {
    if (pressListener_ == 0) return;
    if (auto* pd = GetNode().GetComponent<PointerDown>()) pd->trigger.RemoveListener(pressListener_);
    pressListener_ = 0;
}

void DragItemMovementTrack::ShowRestPicture() {
    if (!UIIcon || !DragImage) return;
    SetPicture(UIIcon, true);
    SetPicture(DragImage, false);
}

sea::Canvas* DragItemMovementTrack::OwnCanvas() const {
    return GetNode().GetComponent<sea::Canvas>();
}

void DragItemMovementTrack::ReparentToRoot() {
    sea::Node* root = NodeTreeExtensions::GetRoot(&GetNode());
    if (root && root != &GetNode()) GetNode().SetParent(root, true);
}

}  // namespace seaside
