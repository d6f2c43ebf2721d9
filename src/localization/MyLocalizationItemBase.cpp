/*
 * Leads both the first frame and a matching language event to the virtual UpdateValue. Its form
 * without arguments fetches the language and passes it to the other overload, so a derived class
 * can override either one.
 */
#include "localization/MyLocalizationItemBase.h"

#include "localization/MyAppLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void MyLocalizationItemBase::Register(sea::TypeRegistry& r) {
    // UpdateValue is overloaded, so the cast picks the form without arguments; being virtual, it
    // still runs the derived override.
    r.Add<MyLocalizationItemBase, sea::Component>("MyLocalizationItemBase")
        .Method("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
}

void MyLocalizationItemBase::OnEnabled() {
    sea::Ref<MyLocalizationItemBase> self(this);
    listening_ = sea::Engine::Get().Events().Subscribe<MyLanguageEvent>([self](const MyLanguageEvent& e) {
        if (MyLocalizationItemBase* item = self.Get(); item && !item->IsDestroying()) item->OnLanguageEvent(e);
    });
}

void MyLocalizationItemBase::OnDisabled() {
    listening_.Disconnect();
}

void MyLocalizationItemBase::OnFirstFrame() {
    UpdateValue();
}

void MyLocalizationItemBase::OnLanguageEvent(const MyLanguageEvent& gameEvent) {
    sea::Log::Info(" Receive message: " + gameEvent.EventName);
    // Compares the text, not the pointer; events of other names are only logged.
    if (gameEvent.EventName == MyLanguageEvent::kUpdateValue) UpdateValue();
}

void MyLocalizationItemBase::UpdateValue() {
    UpdateValue(MyAppLanguage::Get());
}

// Left empty so that classes overriding the other form need not supply this one.
void MyLocalizationItemBase::UpdateValue(MyAppLanguageType) {}

}  // namespace seaside
