#pragma once
// The dress-up event of the event bus: a category was chosen ("ChangeType") or an item
// ("ChangeItem"). One shared instance is reused for every broadcast, so a "ChangeItem" still
// carries the type of the last "ChangeType", and the other way round.
#include <string>

#include "DressUpSystem/DressType.h"

namespace seaside {

struct DressUpEvent {
    /// "ChangeType", "ChangeItem" or any name given to Trigger.
    std::string EventName;
    DressType dressType = DressType::Coat;
    int itemId = 0;

    DressUpEvent() = default;
    /// A named event of the coat, item 0.
    explicit DressUpEvent(std::string name) : EventName(std::move(name)) {}

    /// The instance every broadcast reuses.
    static DressUpEvent e;

    /// Broadcasts "ChangeType" with `type` (keeping the last item id).
    static void ChangeType(DressType type);
    /// Broadcasts "ChangeItem" with `newItemId` (keeping the last type).
    static void ChangeItem(int newItemId);
    /// Broadcasts the shared instance under another name.
    static void Trigger(const std::string& eventName);
};

inline DressUpEvent DressUpEvent::e{""};

}  // namespace seaside
