#pragma once
// The flare part of the fourth level (one per scene, reached through Instance). Once every
// standing flare is up, the match panel goes, the view zooms out to the evening sky and flying
// flares are launched from the left: the first one waits for a tap with the tutorial hand, then
// one every waitTime up to the ninth, then pairs, fifteen at most. Ten taps win at once (the
// success effects, back to the ground, the success dialogue); otherwise, after the last flare,
// the view returns, the failure dialogue plays and the failure view follows.
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Node.h"

namespace sea {
class Slider;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class FailureViewCtrl;
class PlotDialogueDisplay;
class PlotDialogueDisplayCreater;
class ScaleController;
class ViewItemDisplay;
class XinHaoDanCtrl;

class Lv4_2GameManager : public Singleton<Lv4_2GameManager> {
  public:
    /// Flying flares at most.
    static constexpr int kMaxFlares = 15;
    /// Taps that win.
    static constexpr int kTapsToWin = 10;

    /// Holds the standing flares.
    sea::Ref<sea::Node> xinHaoDanParent;
    /// The standing flares, collected on the first frame from below xinHaoDanParent.
    std::vector<sea::Ref<XinHaoDanCtrl>> xinHaoDanCtrls;
    /// Zooms the scene view out to the sky and back.
    sea::Ref<ScaleController> scaleController;
    /// The flying flare that is copied (it carries a XinHaoDan2Ctrl).
    sea::Ref<sea::Node> xinHaoDan2;
    sea::Ref<sea::Node> xinHaoDan2Parent;
    /// Launch points: the world x of TopPoint, a world y between TopPoint's and BottomPoint's.
    sea::Ref<sea::Node> TopPoint;
    sea::Ref<sea::Node> BottomPoint;
    /// Flying flares launched so far, minus one.
    int currentIndex = -1;
    /// Flying flares tapped.
    int clickTime = 0;
    /// Taps / 10, on its panel.
    sea::Ref<sea::Slider> CompletionRateSlider;
    sea::Ref<ViewItemDisplay> SliderView;
    sea::Ref<PlotDialogueDisplay> successPlot;
    sea::Ref<PlotDialogueDisplayCreater> failurePlot;
    sea::Ref<FailureViewCtrl> failureView;
    sea::Ref<sea::Node> successEffect1;
    sea::Ref<sea::Node> successEffect2;
    /// The match panel.
    sea::Ref<ViewItemDisplay> huoChaiView;
    /// Seconds between launches.
    float waitTime = 2;
    /// Launch speed range, world units per second.
    float powerMin = 50;
    float powerMax = 50;
    /// Largest upward slope of a launch direction.
    float yMax = 0.5f;
    /// Not used.
    float yMin = 0.5f;
    /// Seconds the first flare flies before it hovers for the tutorial.
    float teachTime = 1.5f;

    /// Registers as the instance.
    void OnCreated() override;
    /// Collects the standing flares; the tap count and its bar at 0.
    void OnFirstFrame() override;

    /// Called by a standing flare that is up: Step1Finish 2.5 s after the last.
    void Step1FinishCheck();
    /// The fuse step ends: the match panel goes, the zoom to the sky, Step2 2.5 s later.
    void Step1Finish();
    /// The sky step starts with its first flare.
    void Step2();
    /// Launches the next flying flare; the sixteenth call ends the sky step 3 s later instead.
    void Shot();
    /// Single launches every waitTime up to the ninth flare, then pairs (Play3).
    void Play2();
    /// Two launches (after 1 and 1.5 s) every waitTime.
    void Play3();
    /// A flying flare was tapped; the tenth tap ends the sky step at once.
    void ClickOneTime();
    /// The end of the sky step, once: success with ten taps or more, failure otherwise.
    void Finish();
    /// Back to the ground view.
    void Move2Ground();
    /// The success dialogue.
    void Success();
    /// The failure dialogue, then the failure view.
    void Failure();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    void Launch();
    bool finished_ = false;
    bool warnedLaunch_ = false;
};

}  // namespace seaside
