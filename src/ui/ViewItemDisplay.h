#pragma once
// Shows or hides one node (or a hand-built group of nodes) with a preset animation, a sound
// and its particles. "Show" animates in and takes pointer input; "hide" animates out and lets
// the pointer through. Requests queue behind a running animation and only the latest counts.
// A request that animates nothing finishes at once, and the immediate forms cancel what is
// queued, so a display never stays locked.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"
#include "ui/DisplayAnimType.h"
#include "ui/ViewItem.h"

namespace seaside {

class ViewItemDisplay : public sea::Component {
  public:
    /// A show or hide request waiting behind a running one.
    enum class Request { Show, Hide };

    /// Shown before and hidden before this one.
    sea::Ref<ViewItemDisplay> bgView;
    /// The animated group; configured in scene data only for DIY.
    ViewItem viewItem;
    bool HideAtStart = true;
    /// Used only when HideAtStart is false.
    bool ShowAtStart = false;
    DisplayAnimType displayAnimType = DisplayAnimType::Scale;
    /// When >= 0, replaces the in-move duration of this display's copy of the preset.
    float inAnimTime = -1;
    /// When >= 0, replaces the out-move duration.
    float outAnimTime = -1;
    /// Raised when a show or hide ends.
    sea::SceneEvent finishDelegate;
    /// Per-item stagger of a show and delay of a hide, in seconds.
    float delayTime = 0;
    /// Delay of the default show sound; negative: no default sound.
    float SoundDelayTime = 0.1f;
    /// Played at once on show instead of the default sound.
    std::string SoundName;
    /// The running tweens.
    std::vector<sea::TweenRef> tweeners;
    /// Played after showing, stopped on hiding; every particle system below when left empty.
    std::vector<sea::Ref<sea::ParticleSystem>> particles;
    bool m_isShowing = false;
    /// Also switch the node's active flag.
    bool ChangeGOActive = false;
    /// Raise the node above its siblings while it animates in.
    bool isAnimOnTop = false;
    /// Requests waiting behind the running one.
    std::vector<Request> actions;
    /// True while an animated request runs.
    bool isAnimPlaying = false;

    /// True from the start of a show request to the start of a hide request.
    bool isShowing() const { return m_isShowing; }

    /// Sets up and applies HideAtStart / ShowAtStart.
    void OnCreated() override;

    /// Queues a show (after bgView's) and runs it when nothing animates.
    void Show();
    /// Show, or nothing when checkIsShowing and already showing.
    void Show(bool checkIsShowing);
    /// Queues a hide (after bgView's); with ChangeGOActive the node is deactivated 1.5 s later
    /// unless a newer request came.
    void Hide();
    /// Hide, or nothing when checkIsShowing and not showing.
    void Hide(bool checkIsShowing);
    /// Shown at once: no queue, no sound; cancels queued requests.
    void ShowImmediately();
    /// Hidden at once: no queue, no sound; cancels queued requests.
    void HideImmediately();
    /// Runs the latest queued request when nothing animates, dropping the others.
    void PlayNextAction();
    /// Marks the running request finished from outside and runs the next one.
    void CurrentActionEnd();

    /// The show request: activates (ChangeGOActive), showing, Show(0), particles 1 s later.
    void ShowSelf();
    /// The hide request: not showing, animates out, particles stopped.
    void HideSelf();
    /// Raises, plays the sound, takes pointer input and animates the items in.
    void Show(float delayOffset);
    /// Animates the items out after delayOffset.
    void Hide(float delayOffset);
    /// Animates the items in, staggered; End() when the last one finishes (at once when none animates).
    void ShowNext(bool instantAnimation, float delayOffset);
    /// Animates the items out; HideEnd() when the last one finishes (at once when none animates).
    void HideNext(bool instantAnimation, float delayOffset);
    /// Activates and plays the particle systems.
    void ShowParticle();
    /// Kills the running tweens without completing them.
    void ClearHistory();
    /// A show ended: colliders on, finishDelegate, next request, sorting back to normal.
    void End();
    /// A hide ended: no pointer input, alpha 0, colliders off, finishDelegate, next request.
    void HideEnd();
    /// Switches the 2D colliders of a subtree, not entering nodes that have their own ViewDisplay.
    static void ColliderEnable(sea::Node* parentTran, bool enable);

    /// The in and out descriptions this display's type stands for (DIY: its configured ones).
    static void PresetFor(DisplayAnimType type, ViewAnim& inAnim, ViewAnim& outAnim);

  private:
    void EnsureSetUp();
    void CancelQueue();
    void SetOwnGroup(float alpha, bool blocks);
    void SetItemAlphas(float alpha);
    void StopParticles();
    void PlayShowSound();
    void ScheduleDeactivate();
    void ScheduleParticles();

    bool setUp_ = false;
    /// Counts requests; delayed work made for one request does nothing once a newer one came.
    unsigned serial_ = 0;
    /// The last animated request was a hide (items may be off screen or at scale 0).
    bool lastWasHide_ = false;
};

}  // namespace seaside
