#pragma once
// Raised on the event bus when a promotion controller accepted a new list of the publisher's apps.

namespace seaside {

struct PromoAppsChanged {
    /// True when the overseas controller's list changed, false for the domestic one.
    bool overseas = false;
};

}  // namespace seaside
