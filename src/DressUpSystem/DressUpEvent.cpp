#include "DressUpSystem/DressUpEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

namespace {

void Broadcast() {
    if (sea::Engine* engine = sea::Engine::TryGet()) {
        // A copy, so listeners that broadcast in turn cannot change what the others receive.
        const DressUpEvent sent = DressUpEvent::e;
        engine->Events().Publish(sent);
    } else {
        sea::Log::Error("DressUpEvent " + DressUpEvent::e.EventName + ": no engine to broadcast on");
    }
}

}  // namespace

void DressUpEvent::ChangeType(DressType type) {
    e.EventName = "ChangeType";
    e.dressType = type;
    Broadcast();
}

void DressUpEvent::ChangeItem(int newItemId) {
    e.EventName = "ChangeItem";
    e.itemId = newItemId;
    Broadcast();
}

void DressUpEvent::Trigger(const std::string& eventName) {
    e.EventName = eventName;
    Broadcast();
}

}  // namespace seaside
