/*
 * Connects the node's Button to Play on the first frame and disconnects it on destruction. Play
 * works out the new language from this button's own languageType, not from the stored one.
 */
#include "localization/MyChangeLanguageButton.h"

#include "localization/LanguageAdHooks.h"
#include "localization/MyAppLanguage.h"
#include "localization/MyLanguageEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "shell/MySceneLoader.h"

namespace seaside {

void MyChangeLanguageButton::Register(sea::TypeRegistry& r) {
    r.Add<MyChangeLanguageButton, sea::Component>("MyChangeLanguageButton")
        .Field("languageType", &MyChangeLanguageButton::languageType)
        .Method("Play", &MyChangeLanguageButton::Play);
}

void MyChangeLanguageButton::OnFirstFrame() {
    auto* button = GetNode().GetComponent<sea::Button>();
    if (!button) {
        sea::Log::Error("MyChangeLanguageButton on '" + GetNode().Path() + "': the node has no Button");
        return;
    }
    sea::Ref<MyChangeLanguageButton> self(this);
    // The button holds the listener and may outlive this component, so the lambda captures a Ref
    // it can test instead of a bare this.
    listener_ = button->onClick.AddListener([self] {
        if (MyChangeLanguageButton* b = self.Get(); b && !b->IsDestroying()) b->Play();
    });
    // Stays empty when no Button was found, so OnDestroyed then removes nothing.
    listened_ = button;
}

void MyChangeLanguageButton::OnDestroyed() {
    if (sea::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
    listened_.Reset();
}

void MyChangeLanguageButton::Play() {
    switch (languageType) {
        // Each case names the language being left: a Chinese button stores English and sends "en".
        case MyAppLanguageType::Chinese:
            MyAppLanguage::Set(MyAppLanguageType::English);
            LanguageAdHooks::TellPluginLanguage("en");
            break;
        case MyAppLanguageType::English:
            MyAppLanguage::Set(MyAppLanguageType::Chinese);
            LanguageAdHooks::TellPluginLanguage("cn");
            break;
        default:
            return;
    }
    MyAppLanguage::MarkChosenByPlayer();
    // The language must be stored by now, because localized items read it back through
    // MyAppLanguage::Get; an earlier broadcast would apply the old one.
    MyLanguageEvent::UpdateValue();
    MySceneLoader::ReStart();
}

}  // namespace seaside
