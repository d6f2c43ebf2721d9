#pragma once
// What the language components ask of the ad subsystem, in one place: the channel tests of the
// language panel, the native plugin's language, and the makers' own interstitial. Each is safe
// without an ad manager (no channel matches, nothing is told).
#include <string>

namespace seaside {

class LanguageAdHooks {
  public:
    /// The build's channel is HonorHaiWai.
    static bool IsHonorHaiWai();
    /// The build's channel is Honor or HonorHaiWai.
    static bool IsHonorChannel();
    /// Tells the native plugin the app language through the ad manager: "cn" Chinese, else English.
    static void TellPluginLanguage(const std::string& pStr);
    /// Shows the makers' own interstitial when the scene has one (logged when it has none).
    static void ShowOwnInterstitial();
};

}  // namespace seaside
