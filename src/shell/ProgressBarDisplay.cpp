/*
 * Applies a target amount to one fill image, either as a tween or directly, and does nothing when
 * no image is set.
 */
#include "shell/ProgressBarDisplay.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Easing.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

void ProgressBarDisplay::Register(sea::TypeRegistry& r) {
    r.Add<ProgressBarDisplay, sea::Component>("ProgressBarDisplay")
        .Field("fill", &ProgressBarDisplay::fill)
        .Field("value", &ProgressBarDisplay::value)
        .Method("Set0", &ProgressBarDisplay::Set0)
        .Method("Play", &ProgressBarDisplay::Play)
        .Method("DisplayUpdateTest", &ProgressBarDisplay::DisplayUpdateTest);
}

void ProgressBarDisplay::UpdateValue(float target, float time) {
    sea::UiImage* image = fill.Get();
    if (!image) return;
    // The direct path has changed the amount by the time the call returns; ProgressBar2 empties
    // its picture this way.
    if (time != 0) {
        sea::UiTweens::DoFillAmount(*image, target, time).SetEase(sea::Ease::Linear);
    } else {
        image->SetFillAmount(target);
    }
}

void ProgressBarDisplay::Set0() {
    if (sea::UiImage* image = fill.Get()) sea::UiTweens::DoKill(*image);
}

void ProgressBarDisplay::Play() {}

void ProgressBarDisplay::DisplayUpdateTest() {
    // Uses the configured field, which UpdateValue neither reads nor writes.
    if (sea::UiImage* image = fill.Get()) image->SetFillAmount(value);
}

}  // namespace seaside
