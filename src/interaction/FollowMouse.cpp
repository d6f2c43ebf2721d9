/*
 * Moves a node with the pointer and decides when it has arrived or is rubbing something. SetEnable
 * arms the step, directly or through a press relay; OnTick then moves This and hands over to
 * MovedCheck, which leads to ActionStart in distance mode or to TriggerCheck and InTrigger in
 * trigger mode. isDraging says that following is wanted, and inAction suspends it during a glide
 * or pause. Messages may destroy the step, so code that touches members after a send first tests a
 * weak Ref to itself.
 */
#include "interaction/FollowMouse.h"

#include <cmath>

#include "core/CoordinateConversion.h"
#include "core/DestoryByTime.h"
#include "core/GameTime.h"
#include "core/MyPlaySound.h"
#include "core/VectorTools.h"
#include "interaction/Guide.h"
#include "interaction/PointerDown.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
constexpr float kMoveGate = CoordinateConversion::UIDistance2World * 20;  // 0.2 world units
constexpr float kWaitShakeSeconds = 5;
constexpr float kGlideSeconds = 0.5f;

sea::Vec3 PointerWorld() {
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    return {w.x, w.y, 0};
}

float Distance2D(sea::Vec3 a, sea::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool NeedsWidthRadius(float d) {
    return d <= 0 || std::fabs(d - 100) <= 0.1f;
}
}  // namespace

void FollowMouse::Init() {
    UIInteractiveItem::Init();
    // The array's first entry stands in for the whole list, since one radius serves all places. At
    // 0.01 world units per UI unit a width of 150 gives 1.5. With no target to measure, a radius
    // of 0 or less stays, and no distance is below it.
    if (NeedsWidthRadius(targetDistance)) {
        if (sea::Node* t = targetPosGO.Get()) {
            targetDistance = t->RectSize().x * CoordinateConversion::UIDistance2World;
        } else if (!targetPosGOArray.empty() && targetPosGOArray.front()) {
            targetDistance = targetPosGOArray.front()->RectSize().x * CoordinateConversion::UIDistance2World;
        }
    }
    mCanvas = sea::Ref<sea::Canvas>(This()->GetComponentInParent<sea::Canvas>());
    if (!triggerExportPoint) triggerExportPoint = sea::Ref<sea::Node>(&GetNode());
    if (targetTriggers.empty() && targetTrigger) targetTriggers.push_back(targetTrigger);
}

void FollowMouse::RemovePressListener() {
    // An id of 0 means nothing is registered, and a relay that is already gone is skipped, so this
    // can run repeatedly, as on a disable followed by destruction.
    if (auto* relay = dynamic_cast<PointerDown*>(relay_.Get()); relay && pressListener_ != 0)
        relay->trigger.RemoveListener(pressListener_);
    pressListener_ = 0;
    relay_.Reset();
}

void FollowMouse::SetEnable(bool value) {
    sea::Node* self = This();
    sea::Engine& engine = sea::Engine::Get();
    if (!value) {
        UIInteractiveItem::SetEnable(false);
        RemovePressListener();
        isDraging = false;
        inAction = false;
        StopTriggerSound();
        self->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
        return;
    }
    UIInteractiveItem::SetEnable(true);
    lastClickTime = GameTime();
    // A new run starts its rubbing from nothing (a looping sequence would otherwise end at once).
    triggerValue = 0;
    if (followStartType == FollowStartType::ClickStart) {
        // Enabling twice without a disable between would otherwise leave two listeners on the
        // relay.
        RemovePressListener();
        auto* relay = self->GetOrAddComponent<PointerDown>();
        relay_ = sea::Ref<sea::Component>(relay);
        sea::Ref<FollowMouse> me(this);
        pressListener_ = relay->trigger.AddListener([me] {
            if (auto* m = me.Get()) m->OnPointerDown();
        });
    } else {
        isDraging = true;
        engine.Invoke(*this, "ShowGuide", 0.1f);
    }
    inAction = false;
    tweener.Kill();
    self->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    if (followStartType == FollowStartType::AutoStart) FollowPointer();
    MyPlaySound::Play("doudou");
}

void FollowMouse::NextStep() {
    UIInteractiveItem::NextStep();
}

void FollowMouse::OnPointerDown() {
    isDraging = true;
    if (targetPosGO) sea::Engine::Get().Invoke(*this, "ShowGuide", 0.1f);
}

void FollowMouse::FollowPointer() {
    sea::Node* self = This();
    self->SetPosition(PointerWorld());
    // World z 0 need not be local z 0 under a shifted parent, so depth is zeroed again in the
    // parent's space.
    sea::Vec3 local = self->LocalPosition();
    local.z = 0;
    self->SetLocalPosition(local);
}

void FollowMouse::OnTick() {
    sea::Node* self = This();
    const float now = GameTime();
    if (ShakeWhenWait && now >= lastClickTime + kWaitShakeSeconds) {
        lastClickTime = now;
        MyUGUI::PunchRotation(self);
    }
    if (!isDraging || inAction) return;
    sea::Ref<FollowMouse> me(this);
    if (sea::Input::Held()) {
        lastClickTime = now;
        FollowPointer();
    } else {
        // ClickStart needs a new press after a release, while AutoStart keeps isDraging unless the
        // cancel path below disables the step.
        if (followStartType == FollowStartType::ClickStart) isDraging = false;
        if (!NotCancel) {
            cancelMessage.SendMessage();
            if (!me) return;
            SetEnable(false);
        }
        if (positionResetWhenUntouch) self->SetLocalPosition({0, 0, 0});
    }
    // A release counts too: dropping the thing on its place still reaches it.
    MovedCheck();
}

void FollowMouse::MovedCheck() {
    sea::Node* self = This();
    const sea::Vec3 p = self->Position();
    // lastPos changes only when the gate is passed, so slow drags add up: two moves of 0.15 in one
    // direction make 0.3 and lead to one check, where the first alone made none.
    if (sea::Vec3::Distance(p, lastPos) <= kMoveGate) return;
    lastPos = p;
    if (isTriggerCheck) {
        TriggerCheck();
        return;
    }
    if (!targetPosGOArray.empty()) {
        for (const auto& entry : targetPosGOArray) {
            if (!entry) continue;
            targetPosGO = entry;  // left at the last entry examined when none is close
            if (Distance2D(entry->Position(), p) < targetDistance) {
                ActionStart();
                return;
            }
        }
        return;
    }
    if (sea::Node* t = targetPosGO.Get(); t && Distance2D(t->Position(), p) < targetDistance) ActionStart();
}

void FollowMouse::OnDestroyed() {
    RemovePressListener();
}

void FollowMouse::Cancel() {
    cancelMessage.SendMessage();
}

void FollowMouse::TriggerCheck() {
    sea::Node* point = Point ? Point.Get() : This();
    TriggerCheck(point->Position());
}

void FollowMouse::TriggerCheck(sea::Vec3 position) {
    sea::LayerMask mask = sea::LayerMask::DefaultQueryLayers();
    // castLayerMask narrows the query just when no targets are listed; listed targets are looked
    // up on the default layers.
    if (targetTriggers.empty() && !castLayerMask.IsEmpty()) mask = castLayerMask;
    const std::vector<sea::Collider2D*> found =
        sea::Physics2D::OverlapPointAll({position.x, position.y}, mask);
    // Activations may destroy colliders or this step: hold everything weakly.
    std::vector<sea::Ref<sea::Collider2D>> hits(found.begin(), found.end());
    sea::Ref<FollowMouse> me(this);
    bool any = false;
    for (auto& ref : hits) {
        sea::Collider2D* c = ref.Get();
        if (!c) continue;
        sea::Node* node = &c->GetNode();
        if (targetTriggers.empty()) {
            if (auto* ta = node->GetComponent<TriggerActivation>()) {
                any = true;
                InTrigger(position, ta);
            }
        } else {
            // InTrigger runs handlers that may alter targetTriggers, so the loop walks a copy. It
            // stops once the step or the collider is gone, as node could then dangle.
            const std::vector<sea::Ref<sea::Node>> targets = targetTriggers;
            for (const auto& t : targets) {
                if (t.Get() != node) continue;
                any = true;
                InTrigger(position, node->GetComponent<TriggerActivation>());
                if (!me || !ref) break;
            }
        }
        if (!me) return;
    }
    if (!any) OutTrigger();
}

void FollowMouse::InTrigger(sea::Vec3 position, TriggerActivation* triggerActivation) {
    sea::Ref<FollowMouse> me(this);
    if (triggerActivation) triggerActivation->Activation(position, &GetNode());
    if (!me) return;
    const float now = GameTime();
    // Effect and rub sound share this interval. CancelInvoke drops the component's pending timed
    // calls, including a sound stop queued by OutTrigger, so a quick return to the target does not
    // cut the sound.
    if (now > lastCreateTime + triggerEffectCreateInterval) {
        sea::Log::Info("Create Effect");
        lastCreateTime = now;
        if (!triggerEffect.empty()) {
            const sea::Vec3 at = triggerExportPoint ? triggerExportPoint->Position() : GetNode().Position();
            if (sea::Node* fx = sea::InstantiateTemplate(triggerEffect, GetNode().Parent(), at)) {
                fx->SetActive(true);
                if (auto* ps = fx->GetComponentInChildren<sea::ParticleSystem>()) ps->Play();
                fx->AddComponent<DestoryByTime>()->time = triggerEffectLife;
            }
        }
        sea::Engine::Get().CancelInvoke(*this);
        MyPlaySound::Play(triggerSound);
    }
    // Sends have their own clock: with triggerDurationTime 1 the gap is 0.1 s, so a hit 0.05 s
    // after the last send adds nothing to triggerValue.
    if (now > lastSendTime + triggerMessageSendInterval()) {
        lastSendTime = now;
        InTriggerMessage.SendMessage();
        if (!me) return;
        if (useTriggerValue) {
            triggerValue += 0.1f;
            if (triggerValue >= 1.0f) {
                NextStep();
                if (!me) return;
            }
        }
    }
    // inAction makes OnTick skip following and checks until ActionEnd; a wait of 0.5 s thus also
    // limits checks to about two a second.
    if (InTriggerWaitTime > 0) {
        inAction = true;
        sea::Engine::Get().Invoke(*this, "ActionEnd", InTriggerWaitTime);
    }
}

void FollowMouse::OutTrigger() {
    StopTriggerSound();
    OutTriggerMessage.SendMessage();
}

void FollowMouse::StartTriggerSound() {
    sea::Engine::Get().CancelInvoke(*this);
    MyPlaySound::Play(triggerSound);
}

void FollowMouse::StopTriggerSound() {
    // A stop queued at 2.0 s fires at 2.5 s unless a CancelInvoke comes first, as in InTrigger
    // when a new effect is due.
    sea::Engine::Get().Invoke(*this, "StopTriggerSoundInvoke", 0.5f);
}

void FollowMouse::StopTriggerSoundInvoke() {
    if (!triggerSound.empty()) MyPlaySound::Stop(triggerSound);
}

void FollowMouse::ActionStart() {
    // Set before the message so that following cannot pull This away from its glide; in this class
    // ActionEnd and SetEnable clear it.
    inAction = true;
    sea::Ref<FollowMouse> me(this);
    actionMessage.SendMessage();
    if (!me) return;
    sea::Node* self = This();
    // The target is read after the message, so a handler may still change or clear it; without one
    // the step ends at once.
    sea::Node* target = targetPosGO.Get();
    if (!target) {
        NextStep();
        return;
    }
    tweener = sea::NodeTweens::DoMove(*self, target->Position(), kGlideSeconds).OnComplete([me] {
        if (auto* m = me.Get()) m->NextStep();
    });
}

void FollowMouse::ActionEnd() {
    inAction = false;
}

void FollowMouse::ShowGuide() {
    Guide* guide = Guide::Instance();
    if (!guide) return;
    sea::Node* self = This();
    if (isTriggerCheck) {
        // Entries whose node is gone are dropped before GetClosestTran gets the list; a null
        // result shows no hand.
        std::vector<sea::Node*> targets;
        for (const auto& t : targetTriggers)
            if (t) targets.push_back(t.Get());
        if (sea::Node* closest = VectorTools::GetClosestTran(self, targets)) guide->CreateAt(*self, *closest);
        return;
    }
    if (sea::Node* t = targetPosGO.Get()) guide->CreateAt(*self, *t);
}

}  // namespace seaside
