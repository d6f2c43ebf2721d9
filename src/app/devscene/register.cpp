/*
 * Enters the four demonstration components in the type registry, each under its name with the
 * fields that can be set and the methods that can be called by name.
 */
#include "app/devscene/register.h"

#include "app/devscene/Blinker.h"
#include "app/devscene/DevCounter.h"
#include "app/devscene/Pulser.h"
#include "app/devscene/Spinner.h"
#include "platform/ui/Text.h"
#include "platform/reflect/TypeRegistry.h"

namespace devscene {

void Register(sea::TypeRegistry& r) {
    r.Add<Spinner, sea::Component>("Spinner").Field("degreesPerSecond", &Spinner::degreesPerSecond);
    r.Add<Pulser, sea::Component>("Pulser")
        .Field("scale", &Pulser::scale)
        .Field("seconds", &Pulser::seconds)
        .Field("easing", &Pulser::easing);
    r.Add<Blinker, sea::Component>("Blinker")
        .Field("target", &Blinker::target)
        .Field("interval", &Blinker::interval);
    // The running values, presses and value, are left out; they change only through the two
    // methods registered here.
    r.Add<DevCounter, sea::Component>("DevCounter")
        .Field("label", &DevCounter::label)
        .Method("Add", &DevCounter::Add)
        .Method("ShowValue", &DevCounter::ShowValue);
}

}  // namespace devscene
