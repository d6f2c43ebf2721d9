#pragma once
// What the ad manager asks of the promotion controllers: the domestic one ("Canvas_Start_Honor") and
// the overseas one ("Canvas_Start_Honor_overseas"). The promotion subsystem's controllers derive from
// this base; the ad manager finds the living one of each kind in the loaded scenes (persistent nodes
// included) and skips, with a log line, what has none.
//
// Seams the ad manager offers the promotion subsystem in return (MyADManager.h): HonorInitEnd() (the
// start-up sequence, called by the privacy gate), the plugin's answers SetCountry, SetHuaWeiPara and
// SetAppList (forwarded here), FCM_Language(pStr) (the plugin's language), ShowNewGame(url) and
// DownloadNewGame(url) (the store calls), MoreGame(), YinSi(), FCM(), IsPingBiMoreGame and companyType.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace seaside {

class PromotionController : public sea::Component {
  public:
    /// True for the overseas controller.
    virtual bool IsOverseas() const = 0;
    /// The plugin's answer SetHuaWeiPara: overseas "code|package", domestic the package.
    virtual void SetPara(const std::string& value) = 0;
    /// The plugin's answer SetAppList: installed packages joined by commas.
    virtual void SetAppList(const std::string& appList) = 0;
    /// The plugin's answer SetCountry (overseas only; the domestic controller ignores it).
    virtual void SetCountry(const std::string& value, bool withRefresh) { (void)value, (void)withRefresh; }
    /// Whether a banner may show now (no more-games screen or dialog open, the scene not excluded).
    virtual bool IsCanShowBanner() = 0;
    /// Lower-case scenes whose load end shows the makers' own ad instead of an interstitial.
    virtual const std::vector<std::string>& SceneNamesShowTSAD() const = 0;
    /// Lower-case scenes that show no banner.
    virtual const std::vector<std::string>& SceneNamesNoBanner() const = 0;

    /// The living domestic controller, or nullptr.
    static PromotionController* Domestic();
    /// The living overseas controller, or nullptr.
    static PromotionController* Overseas();
};

}  // namespace seaside
