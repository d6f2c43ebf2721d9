#pragma once
// A progress bar drawn by a filled picture (ProgressBarDisplay) instead of the slider, with an
// optional head picture that travels with the fill, and an event raised (at most twice a
// second) as the value changes.
#include "platform/scene/SceneEvent.h"
#include "shell/ProgressBar.h"

namespace seaside {

class ProgressBarDisplay;

class ProgressBar2 : public ProgressBar {
  public:
    static void Register(sea::TypeRegistry& r);

    sea::Ref<ProgressBarDisplay> display;
    /// Optional: a picture travelling with the fill.
    sea::Ref<sea::Node> headImg;
    /// Where the head picture is at 0 and at 1.
    sea::Ref<sea::Node> headImgStartPos;
    sea::Ref<sea::Node> headImgEndPos;
    /// Raised by UpdateValue, at most once every 0.5 s.
    sea::SceneEvent valueChangeEvent;

    /// Puts the head at its start and, when the bar was not showing, the fill at 0; the slider stays.
    void ShowWithZero() override;
    /// Fills the picture to `value` over `duration`; the head travels to its place on the way.
    void UpdateValue(float value, float duration) override;
    /// The base Hide, then the fill's tweens are killed.
    void Hide(bool check) override;
};

}  // namespace seaside
