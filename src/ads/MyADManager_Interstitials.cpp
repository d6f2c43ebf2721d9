// The ad manager at scene loads, and its interstitials: the kinds of request with the least gap
// between two, the time rule with the interstitial counter that makes every fifth decision the
// alternative, and the channel rules at the start and end of a scene load.
#include <algorithm>
#include <cctype>

#include "ads/AdPeers.h"
#include "ads/AdPlugin.h"
#include "ads/MyADManager.h"
#include "ads/PromotionController.h"
#include "core/DeferredCall.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/SettingsStore.h"

namespace seaside {

namespace {

using sea::Log;

// Game-time seconds before an own ad or dialog appears after a load; the next scene load cancels a
// pending one.
constexpr float kOwnAdDelay = 0.6f;
// Has static lifetime because NoBanner and ShowTSAD return a reference to it when there is no
// controller; a local would dangle.
const std::vector<std::string> kNone;

// The match is exact and case-sensitive, while callers pass a lower-cased scene name, so an entry
// with a capital letter never matches.
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The cast matters for names such as "地图": their bytes are negative where char is signed, and
// std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Without a controller the list is empty, so no scene is kept free of ads by it.
const std::vector<std::string>& NoBanner(PromotionController* c) {
    return c ? c->SceneNamesNoBanner() : kNone;
}

const std::vector<std::string>& ShowTSAD(PromotionController* c) {
    return c ? c->SceneNamesShowTSAD() : kNone;
}

// typeName is captured as a bare pointer and must still be valid when the delayed call runs;
// callers pass AdPeers constants.
void ShowLater(const char* typeName) {
    DeferredCall::Run(kOwnAdDelay, [typeName] { AdPeers::Show(typeName); });
}

}  // namespace

// ---- the requests and the gap ----

/// How one kind of interstitial request differs from the others.
struct MyADManager::InterstitialKind {
    // The Show methods fill this struct by position. Reordering the bools would still compile but
    // silently change which tests a kind goes through.
    const char* log;
    const char* call;
    /// Refused (after the gap is restarted) while a review or a native ad is on screen.
    bool refusedWhileShowing;
    /// Refused on Oppo like that too.
    bool refusedOnOppo;
    /// Google: nothing at all in a native-ad scene.
    bool notInGoogleNativeScene;
    /// Marks the loaded interstitial as used, and notes the time.
    bool clearsStandby;
    // Kept apart from clearsStandby because the ChartBoost kind clears the flag without noting the
    // time.
    bool stampsStandby;
};

// The order of the tests decides what a refusal costs: the first three leave the gap untouched,
// the review and native-ad test comes after the restart. The gap is shared by all kinds, so one
// kind holds back the others.
void MyADManager::RequestInterstitial(const InterstitialKind& kind) {
    if (IsHideAllAD) return;
    if (kind.notInGoogleNativeScene && aDType == ADType::Google && Contains(theNamesShowNativeAD, ActiveSceneLower()))
        return;
    // With the default intervals and a last request at 100 s, a call at 119 s is refused (100 + 40
    // = 140), but one at 121 s passes, since the interval has dropped to 15 (115). The start value
    // 0 also blocks requests during the first 40 s.
    if (Now() <= lastAdmobInterShowTime + float(InterIntervalTime())) return;
    lastAdmobInterShowTime = Now();  // a refusal below restarts the gap too
    // refusedOnOppo is read only inside refusedWhileShowing, so it has no effect unless both are
    // set.
    if (kind.refusedWhileShowing && (isReviewShowing || isNativeADShowing || (kind.refusedOnOppo && aDType == ADType::Oppo)))
        return;
    // The standby flag is cleared here but never tested: a request reaches the plugin whether or
    // not an interstitial was reported ready.
    if (kind.clearsStandby) IsInterStandBY = false;
    if (kind.stampsStandby) interStandbyTime = Now();
    Log::Info(kind.log);
    AdPlugin::Call(kind.call);
}

void MyADManager::ShowAdmobInterstitial() {
    RequestInterstitial({"ADS ShowAdmobInterstitial", "ShowAdmobInterstitial", true, false, false, true, true});
}

// Makes the same plugin call as ShowAdmobInterstitial, but goes ahead while a review or native ad
// is on screen. The gap still applies.
void MyADManager::ShowAdmobInterstitial2() {
    RequestInterstitial({"ADS ShowAdmobInterstitial", "ShowAdmobInterstitial", false, false, false, true, true});
}

// Leaves IsInterStandBY and interStandbyTime alone, as those track the ordinary interstitial.
void MyADManager::ShowJuHeInterstitial() {
    RequestInterstitial({"ADS ShowInterstitialJuHe", "ShowInterstitialJuHe", true, false, true, false, false});
}

// On Oppo this never reaches the plugin, yet a call that passes the gap test still restarts the
// gap.
void MyADManager::ShowChartBoostInterstitial() {
    RequestInterstitial(
        {"ADS ShowChartBoostInterstitial ", "ShowChartBoostInterstitial", true, true, true, true, false});
}

void MyADManager::ShowInterstitial() {
    ShowAdmobInterstitial();
}

void MyADManager::StaticShowAdmobInterstitial() {
    Log::Info("谷歌广告");
    if (MyADManager* m = Instance.Get()) m->ShowAdmobInterstitial();
}

void MyADManager::StaticShowAdmobInterstitial2() {
    if (MyADManager* m = Instance.Get()) m->ShowAdmobInterstitial2();
}

void MyADManager::StaticShowJuHeInterstitial() {
    Log::Info("聚合广告");
    if (MyADManager* m = Instance.Get()) m->ShowJuHeInterstitial();
}

void MyADManager::StaticShowChartBoostInterstitial() {
    Log::Info("CB广告");
    if (MyADManager* m = Instance.Get()) m->ShowChartBoostInterstitial();
}

void MyADManager::ADInterIsReady() {
    Log::Info("ADS Java触发 ADInterIsReady");
    IsInterStandBY = true;
}

void MyADManager::SetInterIsStandBY(bool value) {
    IsInterStandBY = value;
    if (value) interStandbyTime = Now();
}

void MyADManager::HuaWeiInterFinish() {
    StaticShowBanner();
}

// ---- the time rule and the counter ----

bool MyADManager::TimeRuleDue() const {
    // Strictly greater: with the default 10, a decision at 50 s allows the next one only after 60
    // s.
    return targetADTime < Now() - lastADTime;
}

// The count lives in the settings store and is shared by the time rules and Honor's load start.
// Each call advances it, so call it once per decision. A stored 3 becomes 4 and gives false; a
// stored 4 becomes 5 and gives true.
bool MyADManager::CountDecision() {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    const int n = store.GetInt(kShowADTimeKey, 0);
    store.SetInt(kShowADTimeKey, n + 1);
    return (n + 1) % 5 == 0;
}

void MyADManager::ShowADWhenTimeOver() {
    Log::Info("ShowADWhenTimeOver,4次admob,1次cb");
    if (!TimeRuleDue()) return;
    // Time and count advance before the request, whose own gap may still refuse it. After a
    // request at 50 s, a decision at 61 s is counted although the 40 s gap lasts until 90 s.
    lastADTime = Now();
    if (CountDecision()) {
        Log::Info("ShowADWhenTimeOver,1次cb");
        ShowChartBoostInterstitial();
    } else {
        Log::Info("ShowADWhenTimeOver,admob");
        ShowAdmobInterstitial();
    }
}

// True means a decision was taken, not that an ad appeared; OnSceneLoadEnd shows the banner on
// false.
bool MyADManager::ShowADWhenTimeOver_haiWai() {
    if (!TimeRuleDue()) return false;
    lastADTime = Now();
    if (CountDecision()) {
        AdPeers::Show(AdPeers::kOwnInterstitial);
    } else {
        ShowAdmobInterstitial();
    }
    return true;
}

bool MyADManager::ShowADWhenTimeOver_guoNei() {
    Log::Info("ShowADWhenTimeOver_guoNei,4次普通插页,1次Tavio推荐");
    if (!TimeRuleDue()) return false;
    lastADTime = Now();
    if (CountDecision()) {
        Log::Info("ShowADWhenTimeOver_guoNei Tavio推荐");
        AdPeers::Show(AdPeers::kGameOverDialog);
    } else {
        Log::Info("ShowADWhenTimeOver_guoNei 普通插页");
        ShowAdmobInterstitial();
    }
    return true;
}

// Has no alternative ad and leaves the shared counter untouched.
bool MyADManager::ShowADWhenTimeOver_Oppo() {
    if (!TimeRuleDue()) return false;
    ShowAdmobInterstitial();
    lastADTime = Now();
    return true;
}

// Postpones the next time-rule decision only; the gap between interstitial requests and the
// counter keep their values.
void MyADManager::ResetTimeOver() {
    lastADTime = Now();
}

void MyADManager::StaticShowADWhenTimeOver() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    // The named channels take their rule whatever guoNeiList says; only the others, Vivo among
    // them, are sorted by IsGuoNei.
    switch (m->aDType) {
        case ADType::Honor: m->ShowADWhenTimeOver_guoNei(); break;
        case ADType::Oppo: m->ShowADWhenTimeOver_Oppo(); break;
        case ADType::HonorHaiWai: m->ShowADWhenTimeOver_haiWai(); break;
        case ADType::Google: m->ShowADWhenTimeOver(); break;
        default:
            if (m->IsGuoNei()) {
                m->ShowADWhenTimeOver_guoNei();
            } else {
                m->ShowADWhenTimeOver();
            }
    }
}

bool MyADManager::StaticShowADWhenTimeOver_guoNei() {
    MyADManager* m = Instance.Get();
    return m && m->ShowADWhenTimeOver_guoNei();
}

bool MyADManager::StaticShowADWhenTimeOver_haiWai() {
    MyADManager* m = Instance.Get();
    return m && m->ShowADWhenTimeOver_haiWai();
}

bool MyADManager::StaticShowADWhenTimeOver_Oppo() {
    MyADManager* m = Instance.Get();
    return m && m->ShowADWhenTimeOver_Oppo();
}

void MyADManager::StaticResetTimeOver() {
    if (MyADManager* m = Instance.Get()) m->ResetTimeOver();
}

// ---- the scene-load hooks ----

void MyADManager::OnSceneLoadStart(const std::string& sceneName) {
    MyADManager* m = Instance.Get();
    if (!m) return;
    // A review asked for just before a scene change must not block banners and interstitials for
    // the rest of the run: it is over once the player moves on.
    m->ClearReviewShowing();
    StaticHideBanner();
    // A load by index gives an empty name, which matches a list only through an empty entry.
    const std::string s = Lower(sceneName);
    if (m->isStandbyShowInterAD) {
        // Cleared before the request, so the flag is used up even if the gap refuses the ad. It
        // also replaces the channel's own rule for this load.
        m->isStandbyShowInterAD = false;
        StaticShowAdmobInterstitial();
        return;
    }
    const bool native = Contains(m->theNamesShowNativeAD, s);
    switch (m->aDType) {
        case ADType::Oppo:
            if (!native && Contains(m->sceneNameList_Inter_oppo, s)) StaticShowAdmobInterstitial();
            return;
        case ADType::Vivo:
            if (!native && Contains(m->sceneNameList_Inter_vivo, s)) StaticShowAdmobInterstitial();
            return;
        case ADType::Honor: {
            if (native) return;
            const bool plain = Contains(m->sceneNameList_Inter_honor, s);
            const bool juHe = Contains(m->sceneNameList_InterJuhe_honor, s);
            // A scene in both lists alternates by the shared counter: four decisions give the
            // ordinary interstitial, the fifth the aggregated one.
            if (plain && juHe) {
                if (m->CountDecision()) {
                    StaticShowJuHeInterstitial();
                } else {
                    StaticShowAdmobInterstitial();
                }
            } else if (plain) {
                StaticShowAdmobInterstitial();
            } else if (juHe) {
                StaticShowJuHeInterstitial();
            }
            return;
        }
        case ADType::Google:
        case ADType::HonorHaiWai: {
            sea::Engine* e = sea::Engine::TryGet();
            sea::Scene* leaving = e ? e->ActiveScene() : nullptr;
            // These two channels only log here; what they show with a load is decided in
            // OnSceneLoadEnd.
            Log::Info("OnSceneLoadStart:" + (leaving ? leaving->Name() : std::string()));
            return;
        }
        default:
            // Other overseas channels use the time rule now, while other domestic ones wait for
            // OnSceneLoadEnd.
            if (!m->IsGuoNei()) StaticShowADWhenTimeOver();
    }
}

void MyADManager::OnSceneLoadEnd() {
    MyADManager* m = Instance.Get();
    if (!m) return;
    sea::Engine* e = sea::Engine::TryGet();
    sea::Scene* active = e ? e->ActiveScene() : nullptr;
    m->AddFirebaseInfo("SceneLoadEnd:" + (active ? active->Name() : std::string()));
    // NativeADLoadAnim::AnimEnd closes the native ad itself only on Oppo, so on other channels
    // this call closes it after a tap on the continue button.
    StaticCloseNative();
    const std::string s = ActiveSceneLower();
    const bool native = Contains(m->theNamesShowNativeAD, s);
    switch (m->aDType) {
        case ADType::Google:
        case ADType::Honor:
        case ADType::Oppo:
        case ADType::Vivo:
            StaticShowBanner();
            return;
        case ADType::HonorHaiWai: {
            PromotionController* c = PromotionController::Overseas();
            if (m->HaiWaiInterADShowType == 0) {
                // Tested first, so a scene that is also in the no-banner list still gets the own
                // ad.
                if (Contains(ShowTSAD(c), s)) {
                    ShowLater(AdPeers::kOwnInterstitial);
                } else if (!Contains(NoBanner(c), s) && !native) {
                    StaticShowAdmobInterstitial();
                }
            } else if (!Contains(NoBanner(c), s) && !native) {
                // The banner is asked for only when the time rule was not due.
                if (!m->ShowADWhenTimeOver_haiWai()) StaticShowBanner();
            }
            return;
        }
        default:
            break;
    }
    // Their interstitial was already decided in OnSceneLoadStart, so only the banner is left.
    if (!m->IsGuoNei()) {
        StaticShowBanner();
        return;
    }
    PromotionController* c = PromotionController::Domestic();
    if (m->HaiWaiInterADShowType == 0) {
        if (Contains(ShowTSAD(c), s)) {
            ShowLater(AdPeers::kGameOverDialog);
        } else if (!Contains(NoBanner(c), s) && !native) {
            StaticShowAdmobInterstitial();
            StaticShowBanner();
        }
    } else if (!Contains(NoBanner(c), s)) {
        // The result is ignored: unlike on HonorHaiWai, the banner is requested whether or not a
        // decision was taken.
        m->ShowADWhenTimeOver_guoNei();
        StaticShowBanner();
    }
}

}  // namespace seaside
