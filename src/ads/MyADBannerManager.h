#pragma once
// The banner bookkeeping of the whole run: whether a banner is on screen (from the ad events) and
// its height in canvas units (set once, by the first height the plugin reports). Found in the
// scene or created on first use; its node is kept across scene loads from its first frame.
#include <array>
#include <utility>

#include "ads/MyADEvent.h"
#include "core/Singleton.h"
#include "platform/core/EventBus.h"
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// Where the banner sits.
enum class UIPosition { Top, Bottom };

class MyADBannerManager : public Singleton<MyADBannerManager> {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Layout components add this much room above the banner (the separator line).
    static constexpr int kLineHeight = 15;

    UIPosition BannerPos = UIPosition::Bottom;
    bool IsBannerShowing = false;
    /// Canvas units; 0 until the first height is known.
    int BannerHeight = 0;

    /// BannerHeight while a banner shows, else 0.
    int GetBannerHeight() const;
    /// BannerHeight plus the separator line while a banner of known height shows, else 0.
    int GetBannerWithOtherHeight() const;
    /// Stores the height only when none is stored yet, then raises "UpdateHeight".
    void SetBannerHeight(int value);
    /// Asks the ad manager for a banner.
    void Show();
    void ShowBanner() { IsBannerShowing = true; }
    void HideBanner() { IsBannerShowing = false; }

    /// Listens to the ad events.
    void OnEnabled() override;
    void OnDisabled() override;
    /// Keeps the node across scene loads; a later copy destroys its own node.
    void OnFirstFrame() override;

  private:
    sea::Connection listening_;
};

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::UIPosition> {
    static constexpr std::array<std::pair<const char*, seaside::UIPosition>, 2> entries{{
        {"Top", seaside::UIPosition::Top},
        {"Bottom", seaside::UIPosition::Bottom},
    }};
};
