/*
 * Runs the gathering part from its first canvas to the black-screen switch. Play wakes whichever
 * of the two step components sit on the caiJi node, and Finish, which works once, schedules
 * ScreenTransition through the engine. The canvases are set here only at the start; the later swap
 * is left to the transition.
 */
#include "levels/level3/Lv3_1Manager.h"

#include "interaction/RepeatedlyDragItemToChange.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/BlackScreenTransition.h"
#include "ui/ViewDisplay.h"

namespace seaside {

namespace {
constexpr float kEffectSeconds = 1.0f;
}

void Lv3_1Manager::Register(sea::TypeRegistry& r) {
    using M = Lv3_1Manager;
    r.Add<M, sea::Component>("Lv3_1Manager")
        .Field("caiJi", &M::caiJi)
        .Field("screenTransition", &M::screenTransition)
        .Field("effectPackage", &M::effectPackage)
        .Field("canvas1", &M::canvas1)
        .Field("canvas2", &M::canvas2)
        .Method("Play", &M::Play)
        .Method("Finish", &M::Finish)
        .Method("ScreenTransition", &M::ScreenTransition);
}

void Lv3_1Manager::OnFirstFrame() {
    if (canvas1) canvas1->SetActive(true);
    if (canvas2) canvas2->SetActive(false);
}

void Lv3_1Manager::Play() {
    sea::Log::Info("Play");
    sea::Node* step = caiJi.Get();
    if (!step) {
        sea::Log::Warning("Lv3_1Manager: no gathering step (caiJi)");
        return;
    }
    // Each component is optional, so a step with only a panel still shows it.
    if (auto* pulse = step->GetComponent<RepeatedlyDragItemToChange>()) pulse->AnimPlay();
    if (auto* panel = step->GetComponent<ViewDisplay>()) panel->Show();
}

void Lv3_1Manager::Finish() {
    // A second switch would swap the canvases back and start the second part twice.
    if (finished_) {
        sea::Log::Warning("Lv3_1Manager: the gathering finished already");
        return;
    }
    finished_ = true;
    if (effectPackage) effectPackage->SetActive(true);
    // The delay leaves the effect visible before the screen goes black. The method is named by
    // string, which must stay equal to the name given in Register.
    sea::Engine::Get().Invoke(*this, "ScreenTransition", kEffectSeconds);
}

void Lv3_1Manager::ScreenTransition() {
    if (auto* transition = screenTransition.Get()) {
        transition->Play();
    } else {
        sea::Log::Warning("Lv3_1Manager: no screen transition");
    }
}

}  // namespace seaside
