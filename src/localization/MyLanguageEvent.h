#pragma once
// The language event on the event bus: localized nodes listen to it and apply the app language
// again when it is named "UpdateValue". Each broadcast carries its own copy of the name, so a
// listener that raises another language event never changes what later listeners of the first see.
#include <string>

namespace seaside {

struct MyLanguageEvent {
    /// The name the language switch uses.
    static constexpr const char* kUpdateValue = "UpdateValue";

    std::string EventName;

    /// Broadcasts "UpdateValue" to every listening localized node.
    static void UpdateValue();
    /// Broadcasts an event of that name (without a running engine nothing happens).
    static void Trigger(const std::string& EventName);
};

}  // namespace seaside
