#pragma once
// A language button: it stands for the language in force while it is visible, and a click
// switches to the other one, tells the ad manager, updates every localized node and reloads the
// scene. Scenes place two of them under a MyLocalizationGOItem, one per language.
#include "localization/MyAppLanguageType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class MyChangeLanguageButton : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The language in force while this button is visible.
    MyAppLanguageType languageType = MyAppLanguageType::Null;

    /// Connects the button on this node to Play.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Switches to the other language and reloads the scene; a Null languageType does nothing.
    void Play();

  private:
    sea::Ref<sea::Button> listened_;
    int listener_ = 0;
};

}  // namespace seaside
