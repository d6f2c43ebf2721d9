/*
 * Publishes named ad events on the engine's event bus, if one runs.
 */
#include "ads/MyADEvent.h"

#include "platform/core/Engine.h"

namespace seaside {

void MyADEvent::Trigger(const std::string& EventName) {
    if (sea::Engine* engine = sea::Engine::TryGet()) engine->Events().Publish(MyADEvent{EventName});
}

}  // namespace seaside
