/*
 * Makes the probe known to the type registry and counts its notes in one list shared by every
 * probe.
 */
#include "helpers/CallProbe.h"

#include "platform/reflect/TypeRegistry.h"

namespace seatest {

void CallProbe::Install() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry outlasts a single test, so the type is added just once, while the notes are
    // cleared every time.
    if (!r.Find("CallProbe"))
        r.Add<CallProbe, sea::Component>("CallProbe")
            .Method("Play", &CallProbe::Play)
            .Method("Show", &CallProbe::Show)
            .Method("Hide", &CallProbe::Hide)
            .Method("GoOn", &CallProbe::GoOn)
            .Method("Finish", &CallProbe::Finish)
            .Method("Victory", &CallProbe::Victory);
    calls.clear();
}

int CallProbe::Count(const std::string& call) {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
}

}  // namespace seatest
