#pragma once
// Where the promotion requests go: the domestic promotion server, the international promotion
// server and the publisher's three privacy-policy pages. The publisher's https addresses are the
// defaults (Publisher()), which a store build uses as they are.
//
// This desktop build reaches a server only when one is configured: the command line's
// --promotion-url BASE points all three at one base (the local server in tools/promo_server
// speaks every route), and "--promotion-url publisher" picks the publisher's own addresses.
// Without either, promotion stays offline: every request fails at once, the callers log it as a
// failed answer and show nothing, and no request leaves the machine. The privacy pages, which
// only the player's tap opens in the browser, stay the publisher's.
#include <string>

namespace seaside {

struct PromotionServers {
    /// Base of the domestic server (scheme, host and optional port; no trailing slash).
    std::string domesticBase;
    /// Base of the international server.
    std::string internationalBase;
    /// The privacy-policy pages of the companies Brisolt, Pelloro and Tovaly.
    std::string privacyBrisolt, privacyPelloro, privacyTovaly;

    /// The publisher's https addresses.
    static PromotionServers Publisher();
    /// One base for everything: the servers at `base`, the pages at base + "/privacy/<company>.html".
    /// A trailing slash of `base` is dropped.
    static PromotionServers AtBase(std::string base);
    /// No server: both bases empty, the publisher's privacy pages.
    static PromotionServers Offline();

    /// True when no server is configured.
    bool IsOffline() const { return domesticBase.empty() && internationalBase.empty(); }

    /// The configuration of this run (offline until the app configures one).
    static const PromotionServers& Current();
    /// Sets the configuration of this run (the app at start-up; tests).
    static void Use(PromotionServers servers);
};

}  // namespace seaside
