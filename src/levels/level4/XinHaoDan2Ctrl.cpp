/*
 * Drives one flying flare from its whistle to its removal. The launch gives it a velocity; while
 * gravity acts on it, OnTick turns it along that velocity and destroys it when it is out of sight.
 * A press arrives through the node's PointerDown and runs Bang, which takes away the physics body,
 * so OnTick stops acting, and then plays a chain of fades that ends in the node's destruction.
 */
#include "levels/level4/XinHaoDan2Ctrl.h"

#include <cmath>

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/DragGuideLink.h"
#include "interaction/PointerDown.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
constexpr float kHideSeconds = 0.1f;
constexpr float kGlowDelay = 0.5f;
constexpr float kGlowFadeSeconds = 0.5f;
constexpr float kGlowHoldSeconds = 2.0f;
constexpr float kRemoveDelay = 1.0f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kOffSightMargin = 3.0f;  // world units beyond the right edge
}  // namespace

void XinHaoDan2Ctrl::Register(sea::TypeRegistry& r) {
    r.Add<XinHaoDan2Ctrl, sea::Component>("XinHaoDan2Ctrl")
        .Field("xinhaodan", &XinHaoDan2Ctrl::xinhaodan)
        .Field("effect1", &XinHaoDan2Ctrl::effect1)
        .Field("effect2", &XinHaoDan2Ctrl::effect2)
        .Method("Bang", &XinHaoDan2Ctrl::Bang);
}

void XinHaoDan2Ctrl::OnFirstFrame() {
    // The launcher's tap-counting listener sits on this same PointerDown, so one press both bursts
    // the flare and counts.
    auto* relay = GetNode().GetOrAddComponent<PointerDown>();
    relay_ = relay;
    sea::Ref<XinHaoDan2Ctrl> self(this);
    listener_ = relay->trigger.AddListener([self] {
        if (auto* s = self.Get()) s->Bang();
    });
    MyPlaySound::Play("咻");
}

void XinHaoDan2Ctrl::OnDestroyed() {
    // listener_ is -1 until OnFirstFrame has run, so a flare destroyed before that removes
    // nothing.
    if (auto* relay = dynamic_cast<PointerDown*>(relay_.Get()); relay && listener_ >= 0)
        relay->trigger.RemoveListener(listener_);
}

void XinHaoDan2Ctrl::OnTick() {
    auto* body = GetNode().GetComponent<sea::Rigidbody2D>();
    // The tutorial hover sets gravity to 0, so that flare keeps its angle and is not removed while
    // it waits for the tap.
    if (!body || body->GravityScale() <= 0) return;
    if (FellOutOfSight()) {
        // A missed flare would otherwise fly and fall for ever, a touchable thing far outside the window.
        sea::Engine::Get().Destroy(GetNode());
        return;
    }
    const sea::Vec2 v = body->Velocity();
    // atan2(0, 0) would give 0 and snap the flare level; returning keeps the old angle. Otherwise
    // (50, 50) gives 45 degrees and (50, -50) gives -45.
    if (v.x == 0 && v.y == 0) return;
    GetNode().SetEuler({0, 0, std::atan2(v.y, v.x) * kRadToDeg});
}

// Flares fly rightwards and fall: past the right edge or far below the bottom one never comes back.
bool XinHaoDan2Ctrl::FellOutOfSight() const {
    const sea::Camera* camera = sea::Camera::Main();
    if (!camera) return false;
    const sea::Vec3 topLeft = camera->ScreenToWorld({0, 0});
    const sea::Vec3 bottomRight = camera->ScreenToWorld({float(sea::Screen::Width()), float(sea::Screen::Height())});
    // Screen y grows downwards here while world y grows upwards, hence top minus bottom. With a
    // view from y 5 to -5 and a right edge at x 9, a flare is removed below -15 or beyond 12.
    const float height = topLeft.y - bottomRight.y;
    const sea::Vec3 at = GetNode().Position();
    return at.y < bottomRight.y - height || at.x > bottomRight.x + kOffSightMargin;
}

void XinHaoDan2Ctrl::Bang() {
    if (burst_) return;
    burst_ = true;
    sea::Node& self = GetNode();
    // Stops the burst flare from taking further presses, which would count as more taps.
    self.GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    if (auto* body = self.GetComponent<sea::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        sea::Engine::Get().Destroy(*body);
    }
    if (sea::Node* picture = xinhaodan.Get()) {
        sea::Ref<sea::Node> pictureRef(picture);
        MyUGUI::Fade(picture, 0.0f, kHideSeconds).OnComplete([pictureRef] {
            if (sea::Node* p = pictureRef.Get()) p->SetActive(false);
        });
    }
    if (sea::Node* burst = effect1.Get()) burst->SetActive(true);
    MyPlaySound::Play("嘣");
    DragGuideLink::End();
    // The glow: in over 0.5 s from half a second on, held for 2 s, out over 0.5 s; the flare is
    // removed a second after that.
    sea::Ref<sea::Node> glow = effect2;
    sea::Ref<sea::Node> flare(&self);
    DeferredCall::Run(kGlowDelay, *this, [glow, flare] {
        auto remove = [flare] {
            if (sea::Node* f = flare.Get()) sea::Engine::Get().Destroy(*f, kRemoveDelay);
        };
        sea::Node* g = glow.Get();
        // Without a glow the flare still goes, 1.5 s after the press.
        if (!g) {
            remove();
            return;
        }
        g->SetActive(true);
        sea::CanvasGroup& group = *g->GetOrAddComponent<sea::CanvasGroup>();
        // Starts from transparent, or the fade to 1 would show nothing on an already opaque glow.
        group.SetAlpha(0);
        sea::UiTweens::DoFade(group, 1.0f, kGlowFadeSeconds).OnComplete([glow, remove] {
            sea::Node* on = glow.Get();
            if (!on) return;
            sea::UiTweens::DoFade(*on->GetOrAddComponent<sea::CanvasGroup>(), 0.0f, kGlowFadeSeconds)
                .SetDelay(kGlowHoldSeconds)
                .OnComplete(remove);
        });
    });
}

}  // namespace seaside
