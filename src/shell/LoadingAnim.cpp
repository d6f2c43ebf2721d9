/*
 * Runs a loading bar by handing the fill to the progress bar and the fades to the UI helper,
 * keeping only flags and a start time itself. Outside callers reach it through Instance or the
 * registered operations.
 */
#include "shell/LoadingAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "shell/ProgressBar2.h"
#include "ui/MyUGUI.h"

namespace seaside {

void LoadingAnim::Register(sea::TypeRegistry& r) {
    r.Add<LoadingAnim, sea::Component>("LoadingAnim")
        .Field("progressBar", &LoadingAnim::progressBar)
        .Field("valueTxt", &LoadingAnim::valueTxt)
        .Field("jinDuTiao", &LoadingAnim::jinDuTiao)
        .Field("animTime", &LoadingAnim::animTime)
        .Field("finEvent", &LoadingAnim::finEvent)
        .Method("Play", &LoadingAnim::Play)
        .Method("StandbyShowAD", &LoadingAnim::StandbyShowAD)
        .Method("Stop", &LoadingAnim::Stop)
        .Method("Hide", &LoadingAnim::Hide)
        .Method("HideImmediately", &LoadingAnim::HideImmediately)
        .Method("Finish", &LoadingAnim::Finish);
}

void LoadingAnim::OnCreated() {
    // A later loader replaces an earlier one here, so callers reach the newest.
    Instance = this;
}

void LoadingAnim::Play() {
    if (ProgressBar2* bar = progressBar.Get()) bar->UpdateValue(1, animTime);
    isPlaying = true;
    // Game time, not real time, so it follows any time scaling.
    animStartTime = float(sea::Engine::Get().Time().Time());
}

void LoadingAnim::StandbyShowAD() {
    isStandbyShowAD = true;
}

void LoadingAnim::Stop() {
    // The bar and its label have separate nodes and are faded one by one; an unset reference is
    // skipped.
    if (ProgressBar2* bar = progressBar.Get()) MyUGUI::FadeImmediate(&bar->GetNode(), 0);
    if (sea::Text* text = valueTxt.Get()) MyUGUI::FadeImmediate(&text->GetNode(), 0);
    isPlaying = false;
}

void LoadingAnim::Hide() {
    MyUGUI::FadeWithRay(&GetNode(), 0, 0.5f);
}

void LoadingAnim::HideImmediately() {
    MyUGUI::FadeWithRay(&GetNode(), 0, 0);
}

void LoadingAnim::Finish() {
    // Hide only starts the 0.5 s fade, so the listeners of finEvent run while the node is still
    // visible.
    Hide();
    finEvent.Invoke();
}

}  // namespace seaside
