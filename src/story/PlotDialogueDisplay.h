#pragma once
// A dialogue told as a list of steps: each step shows its InList and hides its OutList, advanced
// by the configured buttons (or by itself one second later for an autoPlay step). A change of
// step locks further advances for 0.6 s; the advance past the last step sends finishMessage one
// second later, once per run.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "story/PlotDialogueItem.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class PlotDialogueDisplay : public sea::Component {
  public:
    /// Seconds by which a new step waits for the previous one to hide.
    static constexpr float kStepDelay = 0.6f;
    /// Seconds after which an autoPlay step advances, and after the last step the list finishes.
    static constexpr float kAutoDelay = 1.0f;

    std::vector<PlotDialogueItem> plots;
    /// Buttons that advance the steps.
    std::vector<sea::Ref<sea::Button>> buttons;
    /// The running step; -1 before the first.
    int currentIndex = -1;
    /// Sent once a run has gone past its last step.
    MyMessage finishMessage;
    /// A step change is running and advances are ignored.
    bool isTransitions = false;
    float TransitionStartTime = 0;
    float TransitionDuration = 0.6f;

    /// Connects the buttons.
    void OnFirstFrame() override;
    /// Ends the transition lock once TransitionDuration has passed.
    void OnTick() override;
    void OnDestroyed() override;

    /// Starts a run from the first step; pending calls and the lock of an earlier run are dropped.
    void Play();
    /// The next step (ignored during a transition); cancels this list's pending timed calls.
    void PlayNext();
    /// Shows the step's InList (when isDisplay) and hides its OutList, after delayOffset seconds.
    void CurrentDisplay(const PlotDialogueItem& plotDialogueItem, bool isDisplay, float delayOffset);
    /// Starts the transition lock.
    void TransitionStart();
    /// Ends the transition lock at once.
    void TransitionEnd() { isTransitions = false; }
    /// Sends finishMessage, at most once per run.
    void Finish();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    struct Connection {
        sea::Ref<sea::Button> button;
        int listener;
    };
    std::vector<Connection> connections_;
    bool finished_ = false;
};

}  // namespace seaside
