#pragma once
// Base of the components that make a node follow the app language: on the first frame, and on
// every "UpdateValue" language event while enabled, the node is set for the current language.
// A disabled item misses the events and catches up when it starts again (after a scene reload).
#include "localization/MyAppLanguageType.h"
#include "localization/MyLanguageEvent.h"
#include "platform/core/Component.h"
#include "platform/core/EventBus.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class MyLocalizationItemBase : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Called for every language event heard; logs it and applies "UpdateValue".
    virtual void OnLanguageEvent(const MyLanguageEvent& gameEvent);
    /// Starts listening to language events.
    void OnEnabled() override;
    /// Stops listening.
    void OnDisabled() override;
    /// Applies the current app language to this node.
    virtual void UpdateValue();
    /// Applies a language to this node (the base does nothing).
    virtual void UpdateValue(MyAppLanguageType myAppLanguageType);

    /// Applies the language for the first time.
    void OnFirstFrame() override;

  private:
    sea::Connection listening_;
};

}  // namespace seaside
