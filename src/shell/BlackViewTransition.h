#pragma once
// Switches from one canvas to another of the same scene behind a black flash: one second in
// all, the switch at its middle (Step2), the after-message at its end. The banner is hidden for
// that second.
#include <functional>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Canvas;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class BlackViewTransition : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The canvas switched off at the middle of the flash.
    sea::Ref<sea::Canvas> canvasOld;
    /// The canvas switched on at the middle of the flash.
    sea::Ref<sea::Canvas> canvasNew;
    /// Sent at the switch, before the canvases change.
    MyMessage beforeOpenMsg;
    /// Sent one second after Play.
    MyMessage afterOpenMsg;

    /// The first transition in the loaded scenes, else a new node "BlackView" carrying one.
    static BlackViewTransition* Instance();
    /// The same as Instance.
    static BlackViewTransition* GetActiveBlackView();

    /// Forgets both canvases and both messages.
    void Clear();
    /// Starts the flash: fade to black in 0.5 s, switch, fade back in 0.5 s.
    void Play();
    /// Play, then `centerAction` after 0.5 s and `finAction` after 1 s (either may be empty).
    void Play(std::function<void()> centerAction, std::function<void()> finAction);
    /// The switch: before-message, old canvas off, new canvas on.
    void Step2();
    /// Sends the after-message when it has a target.
    void AfterMsg();
};

}  // namespace seaside
