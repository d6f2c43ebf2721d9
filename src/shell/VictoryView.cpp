/*
 * Turns a won level into a visible panel, a sound and running particles, and undoes all three
 * again in Stop. Victory and Stop work on the same ViewDisplay, sound name and particle list, so a
 * new effect needs a line in both. OnFirstFrame switches the particles off, so Victory has to come
 * after it for them to stay on.
 */
#include "shell/VictoryView.h"

#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/MySceneLoader.h"
#include "ui/ViewDisplay.h"

namespace seaside {

namespace {
// PlaySound and Stop must pass the same name, or the sound would keep playing after the panel
// closes.
constexpr const char* kVictorySound = "成功通关";
}

void VictoryView::Register(sea::TypeRegistry& r) {
    r.Add<VictoryView, sea::Component>("VictoryView")
        .Field("particles", &VictoryView::particles)
        .Method("Victory", &VictoryView::Victory)
        .Method("Stop", &VictoryView::Stop)
        .Method("ToMap", &VictoryView::ToMap)
        .Method("PlaySound", &VictoryView::PlaySound);
}

void VictoryView::OnCreated() {
    Instance = sea::Ref<VictoryView>(this);
}

void VictoryView::OnFirstFrame() {
    SetParticlesActive(false);
}

void VictoryView::Victory() {
    // A node without a ViewDisplay only logs an error; the sound and particles still start.
    if (auto* view = GetNode().GetComponent<ViewDisplay>())
        view->Show();
    else
        sea::Log::Error("VictoryView on '" + GetNode().Name() + "': no ViewDisplay to show");
    PlaySound();
    SetParticlesActive(true);
}

void VictoryView::Stop() {
    if (auto* view = GetNode().GetComponent<ViewDisplay>()) view->Hide();
    MyPlaySound::Stop(kVictorySound);
    SetParticlesActive(false);
}

void VictoryView::ToMap() {
    MySceneLoader::LoadScene("Map");
}

void VictoryView::PlaySound() {
    MyPlaySound::Play(kVictorySound);
}

void VictoryView::SetParticlesActive(bool active) {
    // Empty references in the list are skipped.
    for (auto& p : particles)
        if (p) p->SetActive(active);
}

}  // namespace seaside
