#pragma once
// The reward-not-ready view: tells the player that no video is ready yet. The ad manager shows it
// when a rewarded video is asked for but none is loaded, and hides it when a video ends. Found in
// the scene or created on first use; its look is the node's ViewItemDisplay.
#include "core/Singleton.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
}

namespace seaside {

class MissRewardView : public Singleton<MissRewardView> {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The first button among the children closes the view.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    void HideImmediately();

  private:
    sea::Ref<sea::Button> listened_;
    int listener_ = 0;
};

}  // namespace seaside
