#pragma once
// The ad events on the event bus: "ShowBanner", "HideBanner" and "UpdateHeight", raised by the ad
// manager; the banner bookkeeping and layout listen to them. Each broadcast carries its own copy of
// the name, so no listener can change what a later one hears.
#include <string>

namespace seaside {

struct MyADEvent {
    std::string EventName;

    /// Raises an ad event of that name (without a running engine nothing happens).
    static void Trigger(const std::string& EventName);
    static void ShowBanner() { Trigger("ShowBanner"); }
    static void HideBanner() { Trigger("HideBanner"); }
    static void UpdateHeight() { Trigger("UpdateHeight"); }
};

}  // namespace seaside
