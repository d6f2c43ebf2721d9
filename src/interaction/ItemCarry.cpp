/*
 * Runs the carry step as a small state machine driven by OnTick: while the pointer is held the
 * node moves to it, then one of two trigger checks runs, depending on currentStep. The checks call
 * back into InTrigger, which grabs a good through ToStep2, and InTrigger2, which hands it to
 * ItemEntersInventory and enters ToStep3; a delayed call leads back to ToStep1. Init must come
 * first, since it fills goodsList and hooks up the checks. Releasing the pointer runs Cancel, then
 * SetEnable(false), which also drops the delayed look.
 */
#include "interaction/ItemCarry.h"

#include "core/CoordinateConversion.h"
#include "core/MyMessage.h"
#include "core/MyPlaySound.h"
#include "core/VectorTools.h"
#include "interaction/Guide.h"
#include "interaction/ItemEntersInventory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/tween/NodeTweens.h"
#include "ui/UIScaleAnim.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
// For this long isAction makes OnTick return early, so the hand stands still and a release is
// noticed only afterwards: a finger lifted 0.1 s into the grab cancels on the first tick after
// ActionEnd has run.
constexpr float kGrabSeconds = 0.2f;
// Longer than the 0.9 s or so that ItemEntersInventory takes to remove a good (two moves of 0.2 s,
// then 0.5 s), so a delivered good is no longer alive when ToStep1 looks for the nearest one.
constexpr float kNextLookSeconds = 1.5f;
constexpr float kReturnSeconds = 0.5f;

UIScaleAnim* Pulse(sea::Node& node) {
    auto* pulse = node.GetOrAddComponent<UIScaleAnim>();
    pulse->autoStart = false;
    return pulse;
}
}  // namespace

void ItemCarry::Init() {
    UIInteractiveItem::Init();
    sea::Ref<ItemCarry> self(this);
    myTriggerCheck.InitWithGO(GetNode());
    myTriggerCheck.InTriggerEvent.AddListener([self](sea::Vec3 p, sea::Node* go) {
        if (self) self->InTrigger(p, go);
    });
    myTriggerCheck2.InitWithGO(GetNode());
    myTriggerCheck2.InTriggerEvent.AddListener([self](sea::Vec3 p, sea::Node* go) {
        if (self) self->InTrigger2(p, go);
    });
    InitGoodsAnim();
    InitInvAnim();
    if (InventoryGO) InventoryDisplayPos = InventoryGO->Position();
    if (!HandContent) HandContent = sea::Ref<sea::Node>(This());
}

// goodsList is a copy of the check's targets. When targetTriggers is empty the check accepts other
// nodes too, but this list stays empty, so no arrow and no pulse is shown.
void ItemCarry::InitGoodsAnim() {
    goodsList.clear();
    for (const auto& ref : myTriggerCheck.targetTriggers) {
        sea::Node* good = ref.Get();
        if (!good) continue;
        UIScaleAnim* pulse = Pulse(*good);
        pulse->scaleMin = {0.8f, 0.8f, 1};
        pulse->scaleMax = {1.2f, 1.2f, 1};
        goodsList.emplace_back(good);
    }
}

void ItemCarry::InitInvAnim() {
    if (InventoryGO) Pulse(*InventoryGO);
}

void ItemCarry::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (value) {
        ToStep1();
        goods.Reset();
        isAction = false;
    } else {
        // A look scheduled by a delivery must not wake a step that has ended.
        sea::Engine::Get().CancelInvoke(*this, "ToStep1");
    }
    isActive = value;
}

void ItemCarry::StartNewRound() {
    ToStep1();
    goods.Reset();
}

void ItemCarry::OnTick() {
    if (!isActive || isAction) return;
    sea::Node* self = This();
    if (sea::Input::Held()) {
        const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
        // The checks below look under this node unless their checkPoint is set otherwise, so the
        // move has to come first.
        self->SetPosition({w.x, w.y, 0});
    } else {
        if (followStartType == FollowStartType::ClickStart) {
            isActive = false;
            self->SetLocalPosition({0, 0, 0});
        }
        Cancel();
        SetEnable(false);
        return;  // nothing is picked up by a finger that has just been lifted
    }
    if (currentStep <= 1) {
        myTriggerCheck.Check();
    } else if (currentStep == 2) {
        myTriggerCheck2.Check();
    }
}

void ItemCarry::ToStep1() {
    std::vector<sea::Node*> candidates;
    for (const auto& g : goodsList)
        if (g.Alive()) candidates.push_back(g.Get());
    if (sea::Node* nearest = VectorTools::GetClosestTran(This(), candidates))
        if (Guide* guide = Guide::Instance()) guide->CreateAtArrow(*nearest);
    HandAnimPlay(false);
    currentStep = 1;
    GoodsAnimPlay(true);
}

void ItemCarry::InTrigger(sea::Vec3, sea::Node* collisionGO) {
    // Two goods under the hand in one check: only the first is taken.
    if (currentStep > 1 || goods || !collisionGO) return;
    ToStep2();
    // Parent and local position are read before SetParent changes them; Cancel needs both to send
    // the good home.
    goods = collisionGO;
    goodsParentOld = collisionGO->Parent();
    goodsPositionOld = collisionGO->LocalPosition();
    sea::Node* holder = HandContent ? HandContent.Get() : This();
    collisionGO->SetParent(holder, true);
    collisionGO->SetLocalPosition({0, 0, 0});
}

void ItemCarry::ToStep2() {
    if (Guide* guide = Guide::Instance()) guide->End();
    MyPlaySound::Play("doudou");
    HandAnimPlay(true);
    isAction = true;
    sea::Engine::Get().Invoke(*this, "ActionEnd", kGrabSeconds);
    currentStep = 2;
    GoodsAnimPlay(false);
    InvAnimPlay(true);
    InvShow(true);
    if (Guide* guide = Guide::Instance()) guide->CreateAt(This()->Position(), InventoryDisplayPos);
}

void ItemCarry::InTrigger2(sea::Vec3, sea::Node*) {
    if (currentStep != 2) return;  // one delivery per carried good
    if (sea::Node* good = goods.Get()) {
        if (auto* inventory = InventoryGO ? InventoryGO->GetComponent<ItemEntersInventory>() : nullptr) {
            inventory->Enter(good);
        } else {
            sea::Log::Error("ItemCarry " + GetNode().Name() + ": the inventory has no ItemEntersInventory");
        }
        // From here the inventory handles the good; if it stayed in goods, a release during step 3
        // would make Cancel pull it back out.
        goods.Reset();
    }
    ToStep3();
}

void ItemCarry::ToStep3() {
    sea::Log::Info("Step2");
    // In step 3 OnTick runs neither check, so the hand still follows the finger but nothing is
    // grabbed or delivered until ToStep1 sets the step back to 1.
    currentStep = 3;
    InvAnimPlay(true);
    sea::Engine::Get().Invoke(*this, "ToStep1", kNextLookSeconds);
}

void ItemCarry::Cancel() {
    if (sea::Node* good = goods.Get()) {
        // goodsPositionOld is relative to the old parent, so the good returns there before the
        // tween starts.
        if (goodsParentOld) good->SetParent(goodsParentOld.Get(), true);
        sea::NodeTweens::DoLocalMove(*good, goodsPositionOld, kReturnSeconds);
        MyPlaySound::Play("doudou");
        goods.Reset();
    }
    InvShow(false);
    GoodsAnimPlay(false);
    NextStep();
}

void ItemCarry::HandAnimPlay(bool value) {
    MyMessage::SendMessageOneTime(Hand, value ? "AnimPlay" : "AnimStop");
}

void ItemCarry::GoodsAnimPlay(bool value) {
    for (const auto& g : goodsList) {
        if (!g.Alive()) continue;
        auto* pulse = g->GetComponent<UIScaleAnim>();
        if (!pulse) continue;
        if (value) {
            pulse->Play();  // replaces a running chain: one pulse per good, however often asked
        } else {
            pulse->Stop();
        }
    }
}

void ItemCarry::InvAnimPlay(bool value) {
    auto* pulse = InventoryGO ? InventoryGO->GetComponent<UIScaleAnim>() : nullptr;
    if (!pulse) return;
    if (value) {
        pulse->Play();
    } else {
        pulse->Stop();
    }
}

void ItemCarry::InvShow(bool value) {
    if (!InventoryGO) return;
    auto* display = InventoryGO->GetOrAddComponent<ViewItemDisplay>();
    if (value) {
        display->Show();
    } else {
        display->Hide();
    }
}

}  // namespace seaside
