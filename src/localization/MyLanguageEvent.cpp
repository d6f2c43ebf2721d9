/*
 * Publishes language events on the engine's bus; UpdateValue is Trigger with the fixed name.
 */
#include "localization/MyLanguageEvent.h"

#include "platform/core/Engine.h"

namespace seaside {

void MyLanguageEvent::UpdateValue() {
    Trigger(kUpdateValue);
}

void MyLanguageEvent::Trigger(const std::string& EventName) {
    if (sea::Engine* engine = sea::Engine::TryGet()) engine->Events().Publish(MyLanguageEvent{EventName});
}

}  // namespace seaside
