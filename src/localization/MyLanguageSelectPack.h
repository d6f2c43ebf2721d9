#pragma once
// A language panel that opens and closes on two buttons. On its first frame it settles the app
// language (except on the HonorHaiWai channel, where the first reader decides it). Holding a
// finger on the open panel for 5 s opens the makers' own interstitial on the Honor channels.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class MyLanguageSelectPack : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The panel.
    sea::Ref<sea::Node> view;
    /// Kept for scene data; not used by the behaviour.
    sea::Ref<sea::Node> blackBG;
    sea::Ref<sea::Button> showBtn;
    sea::Ref<sea::Button> closeBtn;
    bool isShowing = false;
    /// Seconds a finger has been held while the panel is open.
    float touchTime = 0;
    /// Game time of the last open or close.
    float lastClick = 0;

    /// Hides the panel.
    void OnCreated() override;
    /// Connects the buttons and settles the language.
    void OnFirstFrame() override;
    /// Counts the hold while the panel is open.
    void OnTick() override;
    void OnDestroyed() override;

    /// Opens the panel.
    void ShowView();
    /// Closes the panel.
    void HideView();

  private:
    void SetShowing(bool showing);

    sea::Ref<sea::Button> listenedShow_, listenedClose_;
    int showListener_ = 0, closeListener_ = 0;
};

}  // namespace seaside
