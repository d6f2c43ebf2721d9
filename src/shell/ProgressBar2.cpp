/*
 * Sends the bar's value changes to a fill image and, when configured, to a head node moving
 * between two markers. The visible state and the timed Show(float) stay with the base class, which
 * reaches these overrides through virtual calls.
 */
#include "shell/ProgressBar2.h"

#include "core/LimitExec.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Easing.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "shell/ProgressBarDisplay.h"

namespace seaside {

void ProgressBar2::Register(sea::TypeRegistry& r) {
    r.Add<ProgressBar2, ProgressBar>("ProgressBar2")
        .Field("display", &ProgressBar2::display)
        .Field("headImg", &ProgressBar2::headImg)
        .Field("headImgStartPos", &ProgressBar2::headImgStartPos)
        .Field("headImgEndPos", &ProgressBar2::headImgEndPos)
        .Field("valueChangeEvent", &ProgressBar2::valueChangeEvent);
}

void ProgressBar2::ShowWithZero() {
    if (headImg && headImgStartPos) headImg->SetPosition(headImgStartPos->Position());
    // Show() returns false on a bar that already shows, so a repeated call keeps the current fill.
    if (Show() && display) display->UpdateValue(0, 0);
}

void ProgressBar2::UpdateValue(float value, float duration) {
    if (display) display->UpdateValue(value, duration);
    if (headImg && headImgStartPos && headImgEndPos) {
        // Under the end marker, the head's place for `value` is the start-to-end offset scaled by
        // what is still missing, taken back from the end (0 at the end itself).
        headImg->SetParent(headImgEndPos.Get(), true);
        // If the start marker maps to x = -200 here, a value of 0.75 sends the head to -50.
        const sea::Vec3 start = headImgEndPos->InverseTransformPoint(headImgStartPos->Position());
        sea::NodeTweens::DoLocalMove(*headImg, start * (1 - value), duration).SetEase(sea::Ease::Linear);
    }
    // The limit covers the event alone; fill and head follow each call.
    if (LimitExec::IsUsable("UpdateValue", 0.5f, *this)) valueChangeEvent.Invoke();
}

void ProgressBar2::Hide(bool check) {
    ProgressBar::Hide(check);
    // The base kills its own tweener, which UpdateValue here never sets, so the fill's tween is
    // stopped separately.
    if (display && display->fill) sea::UiTweens::DoKill(*display->fill);
}

}  // namespace seaside
