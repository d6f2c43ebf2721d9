#pragma once
// Runs the steps found on its node and active descendants one at a time, in the order the
// scene lists them; after the last step the sequence finishes (sound, stars, check mark,
// fade-in as configured) or, with IsLoop, starts over 0.1 s later.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class UIInteractiveItem;

class UIInteractiveManager : public sea::Component {
  public:
    bool AutoPlayFirst = true;
    bool IsLoop = false;
    bool HideWhenStart = false;
    bool effectWhenFinish = false;
    bool MarkWhenFinish = false;
    bool ShowWhenFinish = false;
    bool ShakeWhenEnable = false;
    /// The steps, collected on the first frame.
    std::vector<sea::Ref<UIInteractiveItem>> items;
    /// Index of the running step; -1 when none.
    int currentIndex = -1;
    /// For scene wiring; the manager itself never raises it.
    sea::SceneEvent StartEvent;
    /// The running refusal shake.
    sea::TweenRef tweener;
    bool isFinish = false;

    /// A step is running.
    bool isPlaying() const { return currentIndex != -1 && currentIndex < int(items.size()); }
    /// The running step, or nullptr.
    UIInteractiveItem* CurrentStep() const;

    /// Collects and initialises the steps, sets up the canvas group, the tap relay and the mark.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Same as PlayFirst().
    void Play();
    /// Restarts the sequence from its first step.
    void PlayFirst();
    /// Disables the running step and plays the next; loops or finishes after the last.
    void PlayNext();
    /// Finishes the run once: effects, mark and fade-in as configured.
    void Finish();
    /// Refusal shake with the error sound (`delay` is not used).
    void Punch(float delay);
    /// Completes and kills the shake; the sequence keeps running.
    void Stop();
    /// A tap on the object: shakes when no step is running.
    void click();

  private:
    void CollectSteps();
    void EnsureMark();
    sea::Ref<sea::Component> relay_;
    int relayListener_ = -1;
    int runGeneration_ = 0;
};

}  // namespace seaside
