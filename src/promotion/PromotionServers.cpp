/*
 * Keeps one process-wide set of promotion addresses and builds the kinds of set it can hold.
 * Current reads the shared slot and Use overwrites its content in place, so a reference taken from
 * Current shows the new addresses after a later Use.
 */
#include "promotion/PromotionServers.h"

#include <utility>

namespace seaside {

namespace {
PromotionServers& Slot() {
    // Built on first access, so code that runs before any Use call finds the offline set.
    static PromotionServers current = PromotionServers::Offline();
    return current;
}
}  // namespace

PromotionServers PromotionServers::Publisher() {
    return {"https://cn-promo.pelloro.com", "https://promo.pelloro.com", "https://www.brisolt.com/privacy.html",
            "https://www.pelloro.com/privacy.html", "https://www.tovaly.com/privacy.html"};
}

PromotionServers PromotionServers::AtBase(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return {base, base, base + "/privacy/brisolt.html", base + "/privacy/pelloro.html",
            base + "/privacy/tovaly.html"};
}

PromotionServers PromotionServers::Offline() {
    PromotionServers servers = Publisher();
    servers.domesticBase.clear();
    servers.internationalBase.clear();
    return servers;
}

const PromotionServers& PromotionServers::Current() {
    return Slot();
}

void PromotionServers::Use(PromotionServers servers) {
    Slot() = std::move(servers);
}

}  // namespace seaside
