/*
 * Forwards the language code's questions and requests to the ad classes, which keeps their headers
 * out of the language components.
 */
#include "localization/LanguageAdHooks.h"

#include "ads/AdPeers.h"
#include "ads/MyADManager.h"

namespace seaside {

namespace {
// The manager is looked up on each call, and b lets one call accept a second channel, as
// IsHonorChannel does.
bool ChannelIs(ADType a, ADType b = ADType::All) {
    const MyADManager* ad = MyADManager::Instance.Get();
    return ad && (ad->aDType == a || ad->aDType == b);
}
}  // namespace

bool LanguageAdHooks::IsHonorHaiWai() {
    return ChannelIs(ADType::HonorHaiWai);
}

bool LanguageAdHooks::IsHonorChannel() {
    return ChannelIs(ADType::Honor, ADType::HonorHaiWai);
}

void LanguageAdHooks::TellPluginLanguage(const std::string& pStr) {
    if (MyADManager* ad = MyADManager::Instance.Get()) ad->FCM_Language(pStr);
}

void LanguageAdHooks::ShowOwnInterstitial() {
    AdPeers::Show(AdPeers::kOwnInterstitial);
}

}  // namespace seaside
