/*
 * Lights a match by repeated strikes. Play shows the match and the bar and starts the rubbing
 * sequence; each activation of the striking surface then reaches ValueAdd, which raises value
 * until the flame comes on and Finish closes the step. lit_ marks that end: once it is set,
 * further strikes and further calls of Finish are ignored.
 */
#include "levels/level4/HuoChaiHeCtrl.h"

#include "core/MyPlaySound.h"
#include "interaction/Guide.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kBarSeconds = 0.1f;
}

void HuoChaiHeCtrl::Register(sea::TypeRegistry& r) {
    using H = HuoChaiHeCtrl;
    r.Add<H, sea::Component>("HuoChaiHeCtrl")
        .Field("effect", &H::effect)
        .Field("huoChai", &H::huoChai)
        .Field("huoEffect", &H::huoEffect)
        .Field("finishSlider", &H::finishSlider)
        .Field("finishSliderView", &H::finishSliderView)
        .Field("finishMessage", &H::finishMessage)
        .Field("triggerActivation", &H::triggerActivation)
        .Field("startBtn", &H::startBtn)
        .Field("value", &H::value)
        .Method("Play", &H::Play)
        .Method("ValueAdd", &H::ValueAdd)
        .Method("ShowGuide", &H::ShowGuide)
        .Method("Finish", &H::Finish);
}

void HuoChaiHeCtrl::OnFirstFrame() {
    if (TriggerActivation* relay = GetNode().GetComponentInChildren<TriggerActivation>(true)) {
        // Replaces any trigger set by the scene, so that Finish switches off the same surface
        // whose strikes are counted.
        triggerActivation = relay;
        relay_.Connect(*relay, *this, &HuoChaiHeCtrl::ValueAdd);
    } else {
        sea::Log::Error("HuoChaiHeCtrl on '" + GetNode().Path() + "': no striking surface (TriggerActivation) below it");
    }
    if (sea::Slider* bar = finishSlider.Get()) bar->SetValue(0);
}

void HuoChaiHeCtrl::OnDestroyed() { relay_.Disconnect(); }

void HuoChaiHeCtrl::Play() {
    if (ViewItemDisplay* match = huoChai.Get()) match->Show();
    if (ViewItemDisplay* bar = finishSliderView.Get()) bar->Show();
    if (UIInteractiveManager* rub = startBtn.Get()) rub->Play();
    sea::Engine::Get().Invoke(*this, "ShowGuide", kGuideDelay);
}

void HuoChaiHeCtrl::ShowGuide() {
    UIInteractiveManager* rub = startBtn.Get();
    Guide* guide = Guide::Instance();
    if (rub && guide) guide->CreateArrowAt(rub->GetNode().Position());
}

void HuoChaiHeCtrl::ValueAdd() {
    if (lit_) return;
    // Starting from 0, the bar fills on the tenth strike: nine give about 0.9, and the tenth
    // reaches 1.0 because the float sum lands just above it, not below.
    value += 0.1f;
    if (sea::Slider* bar = finishSlider.Get()) sea::SliderTweens::DoValue(*bar, value, kBarSeconds);
    if (value < 1.0f) return;
    // The flame is lit here and not in Finish, so calling Finish directly ends the step without
    // it.
    if (sea::Node* flame = effect.Get()) {
        flame->SetActive(true);
        sea::ParticleSystem::PlayAllUnder(*flame);
    }
    Finish();
}

void HuoChaiHeCtrl::Finish() {
    if (lit_) return;
    // Set before anything else, so a call that comes back here from the steps below cannot finish
    // twice.
    lit_ = true;
    MyPlaySound::Play("xiaochenggong");
    if (UIInteractiveManager* rub = startBtn.Get()) rub->Finish();
    if (ViewItemDisplay* match = huoChai.Get()) match->Hide();
    if (ViewItemDisplay* bar = finishSliderView.Get()) bar->Hide();
    if (sea::Node* sparks = huoEffect.Get()) sparks->SetActive(false);
    MyPlaySound::Play("火烤");
    if (TriggerActivation* relay = triggerActivation.Get()) {
        relay->SetEnabled(false);
        if (auto* box = relay->GetNode().GetComponent<sea::BoxCollider2D>()) box->SetEnabled(false);
    }
    // The box stops catching pointer input, which can then reach what lies beneath it.
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    // The arrow points at the match to rub; once it burns it would point at an empty spot.
    sea::Engine::Get().CancelInvoke(*this, "ShowGuide");
    if (Guide* guide = Guide::Instance()) guide->End();
    // Sent last, so receivers find the surface off and the guide ended.
    finishMessage.SendMessage();
}

}  // namespace seaside
