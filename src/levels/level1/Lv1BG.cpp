/*
 * Drives two waves as repeating cycles made of tweens and delayed calls by name. Play and Play2
 * each hand Run their own wave, tween slots and method name. Run starts the fade-in and the move
 * together; the end of the move starts the fade-out, and the end of that schedules the same method
 * again. With the default times a cycle lasts 3 s of rolling, 1 s of fading out and 2.25 s of
 * pause, 6.25 s in all.
 */
#include "levels/level1/Lv1BG.h"

#include <string>

#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

void Lv1BG::Register(sea::TypeRegistry& r) {
    r.Add<Lv1BG, sea::Component>("Lv1BG")
        .Field("wave1", &Lv1BG::wave1)
        .Field("wave2", &Lv1BG::wave2)
        .Field("waveStartPos", &Lv1BG::waveStartPos)
        .Field("waveEndPos", &Lv1BG::waveEndPos)
        .Field("time1", &Lv1BG::time1)
        .Field("time2", &Lv1BG::time2)
        .Method("Play", &Lv1BG::Play)
        .Method("Play2", &Lv1BG::Play2);
}

void Lv1BG::OnFirstFrame() {
    for (sea::Node* wave : {wave1.Get(), wave2.Get()})
        if (wave) wave->GetOrAddComponent<sea::CanvasGroup>()->SetAlpha(0);
    Play();
    // Both cycles are equally long, so this one delay is what keeps wave 2 behind wave 1.
    sea::Engine::Get().Invoke(*this, "Play2", time1);
}

void Lv1BG::Play() { Run(wave1.Get(), tweener1, tweener2, "Play"); }

void Lv1BG::Play2() { Run(wave2.Get(), tweener3, tweener4, "Play2"); }

void Lv1BG::Run(sea::Node* wave, sea::TweenRef& fade, sea::TweenRef& move, const char* again) {
    fade.Kill();
    move.Kill();
    MyPlaySound::Play("hailang");
    sea::Node* from = waveStartPos.Get();
    sea::Node* to = waveEndPos.Get();
    // Without a move there is no completion to schedule the next run, so a missing node ends this
    // wave's cycle.
    if (!wave || !from || !to) return;
    wave->SetPosition(from->Position());
    auto* group = wave->GetOrAddComponent<sea::CanvasGroup>();
    fade = sea::UiTweens::DoFade(*group, 1, time2);
    sea::Ref<Lv1BG> self(this);
    sea::Ref<sea::CanvasGroup> alpha(group);
    // The callbacks run after this call has returned, so they carry their own copy of the name.
    const std::string name = again;
    sea::TweenRef* slot = &move;  // a member of this component: only used while it lives
    move = sea::NodeTweens::DoMove(*wave, to->Position(), time1).OnComplete([self, alpha, name, slot] {
        Lv1BG* me = self.Get();
        sea::CanvasGroup* g = alpha.Get();
        if (!me || !g) return;
        *slot = sea::UiTweens::DoFade(*g, 0, me->time2).OnComplete([self, name] {
            if (Lv1BG* m = self.Get()) sea::Engine::Get().Invoke(*m, name, m->time1 * 0.75f);
        });
    });
}

}  // namespace seaside
