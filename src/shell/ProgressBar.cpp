/*
 * Runs a slider bar whose visible state is guarded by isShowing: showing and hiding take effect on
 * a change of that flag, and both drive the node's ViewItemDisplay together with the collected
 * particle systems. The timed form chains the other operations, going from zero through the value
 * tween to a deferred hide. Particle systems are gathered on the first frame, so a bar shown
 * before that has none to play.
 */
#include "shell/ProgressBar.h"

#include "core/DeferredCall.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void ProgressBar::Register(sea::TypeRegistry& r) {
    r.Add<ProgressBar, sea::Component>("ProgressBar")
        .Field("slider", &ProgressBar::slider)
        .Field("IsInstance", &ProgressBar::IsInstance)
        .Method("Show", &ProgressBar::PlayShow)
        .Method("ShowWithZero", &ProgressBar::PlayShowWithZero)
        .Method("Stop", &ProgressBar::PlayStop)
        .Method("Hide", &ProgressBar::PlayHide)
        .Method("ShowFor", &ProgressBar::PlayShowFor);
}

void ProgressBar::OnCreated() {
    if (IsInstance) Instance = this;
}

void ProgressBar::OnFirstFrame() {
    particleSystems.clear();
    for (sea::ParticleSystem* ps : GetNode().GetComponentsInChildren<sea::ParticleSystem>(true))
        particleSystems.emplace_back(ps);
}

bool ProgressBar::Show() {
    if (isShowing) return false;
    isShowing = true;
    GetNode().GetOrAddComponent<ViewItemDisplay>()->Show();
    for (auto& ref : particleSystems)
        if (sea::ParticleSystem* ps = ref.Get()) {
            // Hide switches these nodes off, so each is activated again before it plays.
            ps->GetNode().SetActive(true);
            ps->Play();
        }
    return true;
}

void ProgressBar::ShowWithZero() {
    if (sea::Slider* s = slider.Get()) {
        // A value tween still running would overwrite the 0 on its next step.
        sea::Tweens::KillByTarget(s->GetHandle());
        s->SetValue(0);
    }
    Show();
}

void ProgressBar::Stop() {
    if (sea::Slider* s = slider.Get()) sea::Tweens::KillByTarget(s->GetHandle());
}

void ProgressBar::UpdateValue(float value, float duration) {
    sea::Slider* s = slider.Get();
    if (!s) return;
    tweener = sea::SliderTweens::DoValue(*s, value, duration).SetEase(sea::Ease::Linear);
}

void ProgressBar::Hide(bool) {
    // Killed ahead of the isShowing check, so a tween started on a bar that is not showing is
    // stopped as well.
    tweener.Kill();
    if (!isShowing) return;
    isShowing = false;
    GetNode().GetOrAddComponent<ViewItemDisplay>()->Hide();
    for (auto& ref : particleSystems)
        if (sea::ParticleSystem* ps = ref.Get()) {
            ps->Stop();
            ps->GetNode().SetActive(false);
        }
}

void ProgressBar::Show(float time) {
    // These calls are virtual, so a derived bar fills its own picture here. With time 4 the linear
    // fill stands at half after 2 s, and the hide falls due at 4 s.
    ShowWithZero();
    UpdateValue(1, time);
    // The deferred call holds a Ref instead of the raw pointer and does nothing when Get() returns
    // null.
    sea::Ref<ProgressBar> self(this);
    DeferredCall::Run(time, *this, [self] {
        if (ProgressBar* bar = self.Get()) bar->Hide(false);
    });
}

}  // namespace seaside
