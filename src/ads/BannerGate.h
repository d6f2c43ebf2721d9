#pragma once
// A scene's own rule for the banner: when a component derived from this is live (the per-scene list
// of scenes without a banner), it alone decides whether the ad manager may show one.
#include "platform/core/Component.h"

namespace seaside {

class BannerGate : public sea::Component {
  public:
    /// Whether a banner may show now.
    virtual bool IsCanShowBanner() = 0;

    /// The first live gate, or nullptr.
    static BannerGate* Find();
};

}  // namespace seaside
