#include "ui/UIScaleAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIScaleAnim::OnFirstFrame() {
    if (autoStart) ToMax(true);
}

void UIScaleAnim::Play() {
    isPlaying = true;
    ToMax(true);
}

void UIScaleAnim::Stop() {
    isPlaying = false;
    tweener.Kill(false);
    tweener = sea::NodeTweens::DoScale(GetNode(), sea::Vec3{1, 1, 1}, DrawDuration()).SetEase(ease.value);
}

void UIScaleAnim::ToMax(bool isLoop) {
    // Dropping the running leg without completing it ends its chain: its callback never runs.
    tweener.Kill(false);
    StartLeg(true, isLoop);
}

void UIScaleAnim::ToMin(bool isLoop) {
    tweener.Kill(false);
    StartLeg(false, isLoop);
}

float UIScaleAnim::DrawDuration() const {
    return sea::Engine::Get().Rng().Range(durationMin, durationMax);
}

void UIScaleAnim::StartLeg(bool toMax, bool isLoop) {
    tweener = sea::NodeTweens::DoScale(GetNode(), toMax ? scaleMax : scaleMin, DrawDuration()).SetEase(ease.value);
    if (!isLoop) return;
    sea::Ref<UIScaleAnim> self(this);
    tweener.OnComplete([self, toMax] {
        // The finished leg is already done; the next one is chained without killing it again.
        if (auto* s = self.Get()) s->StartLeg(!toMax, true);
    });
}

}  // namespace seaside
