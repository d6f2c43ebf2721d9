/*
 * Turns the game's ad requests into named AdPlugin calls and takes the plugin's answers back
 * through methods registered by name. OnCreated settles the single instance and its channel.
 * Start-up then reaches Init straight from OnFirstFrame or, for channels in guoNeiList, through
 * HonorInitEnd and ADInitStart. Flags such as IsRewardStandBY are raised by answers and spent when
 * an ad is shown. Static entry points such as StaticShowBanner go through Instance and do nothing
 * without a manager.
 */
#include "ads/MyADManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "ads/AdPeers.h"
#include "ads/AdPlugin.h"
#include "ads/BannerGate.h"
#include "ads/MissRewardView.h"
#include "ads/MyADBannerManager.h"
#include "ads/MyADEvent.h"
#include "ads/PromotionController.h"
#include "ads/RewardBtnEvent.h"
#include "core/AudioManager.h"
#include "core/DeferredCall.h"
#include "core/LimitExec.h"
#include "localization/MyAppLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "shell/LoadingAnim.h"
#include "shell/WaitView.h"

namespace seaside {

namespace {

using sea::Log;

constexpr float kFiveFingerSeconds = 5;
// How long a loaded video may wait on Honor before OnTick drops it and asks for a new one: eight
// minutes.
constexpr float kStaleVideoSeconds = 480;
// How long after CloseBanner a new banner is refused on Honor.
constexpr float kHonorBannerPause = 60;
// The review flag is cleared after this time, not by an answer from the plugin.
constexpr float kReviewSeconds = 5;
/// The app code and package faked by EditorInit on overseas channels.
constexpr const char* kEditorPara = "103258977|com.seaside.family.adventure";

// A function-local static is built on first use, so the override can be set before any manager
// exists, whatever the order of static initialisation.
std::string& ChannelOverride() {
    static std::string channel;
    return channel;
}

sea::SettingsStore& Store() {
    return sea::SettingsStore::Instance();
}

std::string Lower(std::string s) {
    // The cast matters: passing a negative char to tolower is undefined behaviour.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Runs `fn` on the manager after `delay` seconds of game time, unless it is gone by then.
void Later(MyADManager& m, float delay, void (MyADManager::*fn)()) {
    // The Ref lets the callback notice that the manager went away while the call was waiting; a
    // raw pointer would dangle.
    sea::Ref<MyADManager> self(&m);
    DeferredCall::Run(delay, [self, fn] {
        if (MyADManager* a = self.Get(); a && !a->IsDestroying()) (a->*fn)();
    });
}

/// The wait view when the scene has one (it is never made for this).
WaitView* ExistingWaitView() {
    sea::Engine* e = sea::Engine::TryGet();
    return e ? e->FindComponent<WaitView>() : nullptr;
}

// Looks the view up without creating it, because MissRewardView::Instance() could make one merely
// to hide it.
MissRewardView* ExistingMissRewardView() {
    sea::Engine* e = sea::Engine::TryGet();
    return e ? e->FindComponent<MissRewardView>() : nullptr;
}

}  // namespace

void MyADManager::Register(sea::TypeRegistry& r) {
    // These strings are the binding between scene data, plugin messages and the members. Renaming
    // a method without its string, or the string without the sender, compiles but breaks the link.
    r.Add<MyADManager, sea::Component>("MyADManager")
        .Field("InterIntervalTime1", &MyADManager::InterIntervalTime1)
        .Field("InterIntervalTime2", &MyADManager::InterIntervalTime2)
        .Field("isVivoJuHe", &MyADManager::isVivoJuHe)
        .Field("isVivoErTongYouXi", &MyADManager::isVivoErTongYouXi)
        .Field("sceneNameList_Inter_vivo", &MyADManager::sceneNameList_Inter_vivo)
        .Field("isOppoGame", &MyADManager::isOppoGame)
        .Field("sceneNameList_Inter_oppo", &MyADManager::sceneNameList_Inter_oppo)
        .Field("isSkipFirstNativeAD", &MyADManager::isSkipFirstNativeAD)
        .Field("isSkipAllNativeAD", &MyADManager::isSkipAllNativeAD)
        .Field("sceneNameList_Inter_honor", &MyADManager::sceneNameList_Inter_honor)
        .Field("sceneNameList_InterJuhe_honor", &MyADManager::sceneNameList_InterJuhe_honor)
        .Field("IsHideAllAD", &MyADManager::IsHideAllAD)
        .Field("IsAutoPassLoading", &MyADManager::IsAutoPassLoading)
        .Field("showNativeADList", &MyADManager::showNativeADList)
        .Field("hideRewardADList", &MyADManager::hideRewardADList)
        .Field("isRewardUnlockSameType", &MyADManager::isRewardUnlockSameType)
        .Field("StartSceneName", &MyADManager::StartSceneName)
        .Field("MapSceneName", &MyADManager::MapSceneName)
        .Field("guoNeiList", &MyADManager::guoNeiList)
        .Field("IsPingBiMoreGame", &MyADManager::IsPingBiMoreGame)
        .Field("aDType", &MyADManager::aDType)
        .Field("companyType", &MyADManager::companyType)
        .Field("isFirstStart", &MyADManager::isFirstStart)
        .Field("isPlaying", &MyADManager::isPlaying)
        .Field("isLoading", &MyADManager::isLoading)
        .Field("openAdEndEvent", &MyADManager::openAdEndEvent)
        .Field("lastADTime", &MyADManager::lastADTime)
        .Field("targetADTime", &MyADManager::targetADTime)
        .Field("isHuoQuQuanXian", &MyADManager::isHuoQuQuanXian)
        .Field("touchTime", &MyADManager::touchTime)
        .Field("isStandbyShowInterAD", &MyADManager::isStandbyShowInterAD)
        .Field("HaiWaiInterADShowType", &MyADManager::HaiWaiInterADShowType)
        .Field("IsRewardStandBY", &MyADManager::IsRewardStandBY)
        .Field("rewardIsStandBYTime", &MyADManager::rewardIsStandBYTime)
        .Field("IsInterStandBY", &MyADManager::IsInterStandBY)
        .Field("interStandbyTime", &MyADManager::interStandbyTime)
        .Field("lastAdmobInterShowTime", &MyADManager::lastAdmobInterShowTime)
        .Field("isNativeADShowing", &MyADManager::isNativeADShowing)
        .Field("isNativeADReady", &MyADManager::isNativeADReady)
        .Field("theNamesShowNativeAD", &MyADManager::theNamesShowNativeAD)
        .Field("theNamesShowReview", &MyADManager::theNamesShowReview)
        .Field("isReviewShowing", &MyADManager::isReviewShowing)
        .Field("ReviewTime", &MyADManager::ReviewTime)
        // operations scene data and messages reach
        .Method("HonorInitEnd", &MyADManager::HonorInitEnd)
        .Method("ShowBanner", &MyADManager::ShowBanner)
        .Method("ShowOpenAD", &MyADManager::ShowOpenAD)
        .Method("MoreGame", &MyADManager::MoreGame)
        .Method("VivoExit", &MyADManager::VivoExit)
        .Method("YinSi", &MyADManager::YinSi)
        .Method("FCM", &MyADManager::FCM)
        .Method("FCM_Language", &MyADManager::FCM_Language)
        .Method("AddFirebaseInfo", &MyADManager::AddFirebaseInfo)
        .Method("AddFirebaseLevel", &MyADManager::AddFirebaseLevel)
        .Method("IsNativeReady", &MyADManager::IsNativeReady)
        .Method("showNative", &MyADManager::showNative)
        .Method("closeNative", &MyADManager::closeNative)
        .Method("showReview", &MyADManager::showReview)
        .Method("IsRewardReady", &MyADManager::IsRewardReady)
        .Method("IsInterReady", &MyADManager::IsInterReady)
        .Method("ShowOpenBackAD", &MyADManager::ShowOpenBackAD)
        .Method("ShowSplashView", &MyADManager::ShowSplashView)
        .Method("SetRewardIsStandBY", &MyADManager::SetRewardIsStandBY)
        .Method("SetInterIsStandBY", &MyADManager::SetInterIsStandBY)
        .Method("CloseMusic", &MyADManager::CloseMusic)
        .Method("OpenMusic", &MyADManager::OpenMusic)
        .Method("ClearSave", &MyADManager::ClearSave)
        .Method("EditorInit", &MyADManager::EditorInit)
        .Method("VivoGameSet", &MyADManager::VivoGameSet)
        .Method("Init", &MyADManager::Init)
        .Method("ADInitStart", &MyADManager::ADInitStart)
        .Method("ShowAdmobInterstitial", &MyADManager::ShowAdmobInterstitial)
        .Method("ShowAdmobInterstitial2", &MyADManager::ShowAdmobInterstitial2)
        .Method("ShowJuHeInterstitial", &MyADManager::ShowJuHeInterstitial)
        .Method("ShowChartBoostInterstitial", &MyADManager::ShowChartBoostInterstitial)
        .Method("ShowInterstitial", &MyADManager::ShowInterstitial)
        .Method("ShowADWhenTimeOver", &MyADManager::ShowADWhenTimeOver)
        .Method("ResetTimeOver", &MyADManager::ResetTimeOver)
        .Method("RewardLoadSuccessTest", &MyADManager::RewardLoadSuccessTest)
        .Method("RewardLoadFailedTest", &MyADManager::RewardLoadFailedTest)
        .Method("PingBiRewardTest", &MyADManager::PingBiRewardTest)
        .Method("ClearReviewShowing", &MyADManager::ClearReviewShowing)
        // the plugin's answers (an argument the handler does not take is dropped)
        .Method("SetCountry", &MyADManager::SetCountry)
        .Method("SetHuaWeiPara", &MyADManager::SetHuaWeiPara)
        .Method("SetAppList", &MyADManager::SetAppList)
        .Method("getBannerHeight", &MyADManager::getBannerHeight)
        .Method("CloseBanner", &MyADManager::CloseBanner)
        .Method("HideBanner", &MyADManager::HideBanner)
        .Method("onOpenSuccess", &MyADManager::onOpenSuccess)
        .Method("onOpenFail", &MyADManager::onOpenFail)
        .Method("onOpenEnd", &MyADManager::onOpenEnd)
        .Method("ADInterIsReady", &MyADManager::ADInterIsReady)
        .Method("HuaWeiInterFinish", &MyADManager::HuaWeiInterFinish)
        .Method("RewardSuccess", &MyADManager::RewardSuccess)
        .Method("RewardFailed", &MyADManager::RewardFailed)
        .Method("RewardFailed_TopOn", &MyADManager::RewardFailed_TopOn)
        .Method("PingBiReward", &MyADManager::PingBiReward)
        .Method("RewardFinish", &MyADManager::RewardFinish)
        .Method("RewardClose", &MyADManager::RewardClose)
        .Method("onNativeSuccess", &MyADManager::onNativeSuccess)
        .Method("onNativeClose", &MyADManager::onNativeClose)
        .Method("VivoLoginEnd", &MyADManager::VivoLoginEnd)
        .Method("VivoLoginEnd_ertongyouxi", &MyADManager::VivoLoginEnd_ertongyouxi)
        .Method("onVivoLoginCallBack", &MyADManager::onVivoLoginCallBack);
}

// ---- the channel of the build ----

void MyADManager::SetChannelOverride(std::string channel) {
    // Read only in OnCreated, so a value set later does not change a manager that already exists.
    ChannelOverride() = std::move(channel);
}

// Exact, case-sensitive match. All is refused because it names no single channel, and `out` stays
// untouched on failure, which lets OnCreated keep the scene's value.
bool MyADManager::ChannelFromName(const std::string& name, ADType& out) {
    for (auto& [n, value] : sea::EnumNames<ADType>::entries)
        if (name == n && value != ADType::All) {
            out = value;
            return true;
        }
    return false;
}

bool MyADManager::IsChannelIn(const std::vector<ADType>& list) const {
    return std::find(list.begin(), list.end(), aDType) != list.end();
}

bool MyADManager::IsGuoNei() const {
    return IsChannelIn(guoNeiList);
}

// The first interval still applies at exactly 120 s and the second takes over after that. Without
// an engine Now() is 0, which selects the first.
int MyADManager::InterIntervalTime() const {
    return Now() <= 120.0f ? InterIntervalTime1 : InterIntervalTime2;
}

bool MyADManager::IsNativeADDisplayed() {
    MyADManager* m = Instance.Get();
    return m && m->IsChannelIn(m->showNativeADList);
}

// Two separate reasons hide rewards: the channel is in hideRewardADList, which PingBiReward can
// extend during the run, or it is Vivo with isVivoJuHe set, whatever the list holds.
bool MyADManager::IsHideReward() {
    MyADManager* m = Instance.Get();
    if (!m) return false;
    return m->IsChannelIn(m->hideRewardADList) || (m->aDType == ADType::Vivo && m->isVivoJuHe);
}

bool MyADManager::IsRewardUnlockSameType() {
    MyADManager* m = Instance.Get();
    return m && m->isRewardUnlockSameType;
}

float MyADManager::Now() {
    sea::Engine* e = sea::Engine::TryGet();
    return e ? float(e->Time().Time()) : 0.0f;
}

// Lowercase to match the scene lists, which OnFirstFrame also lowercases; empty when there is no
// active scene.
std::string MyADManager::ActiveSceneLower() {
    sea::Engine* e = sea::Engine::TryGet();
    sea::Scene* s = e ? e->ActiveScene() : nullptr;
    return s ? Lower(s->Name()) : std::string();
}

// ---- lifecycle ----

void MyADManager::OnCreated() {
    // A second manager destroys its node before touching Instance or calling the plugin.
    // OnFirstFrame and OnTick compare against Instance too, so such a copy does no work there
    // either.
    if (MyADManager* other = Instance.Get(); other && other != this && !other->IsDestroying()) {
        sea::Engine::Get().Destroy(GetNode());
        return;
    }
    Instance = this;
    // ChannelFromName writes aDType as a side effect of this condition: a known override replaces
    // the scene's channel, an unknown one only logs the error.
    if (!ChannelOverride().empty() && !ChannelFromName(ChannelOverride(), aDType))
        Log::Error("MyADManager: no ad channel '" + ChannelOverride() + "'; the scene's channel stays");
    sea::Engine::Get().KeepAcrossLoads(GetNode());
    if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
        // English is only a default: a language already stored is kept.
        if (!Store().HasKey(kLanguageKey)) Store().SetInt(kLanguageKey, int32_t(MyAppLanguageType::English));
        // Google gets a fixed country here, while HonorHaiWai asks the plugin, whose answer comes
        // in through SetCountry.
        if (aDType == ADType::Google) {
            SetCountry("US");
        } else {
            AdPlugin::Call("GetCountry");
        }
    }
    AdPlugin::Call("IsBannerReady");
}

void MyADManager::OnFirstFrame() {
    if (Instance.Get() != this) return;
    // Lowercased once here, so later comparisons with ActiveSceneLower() do not depend on how the
    // names were typed in the scene data.
    for (auto* list : {&sceneNameList_Inter_vivo, &sceneNameList_Inter_oppo, &sceneNameList_Inter_honor,
                       &sceneNameList_InterJuhe_honor})
        for (std::string& name : *list) name = Lower(name);
    Log::Info("MyADManager Start ");
    // Channels in guoNeiList are left out because their Init is scheduled by ADInitStart, after
    // the login or permission steps.
    if (!IsGuoNei()) Init();
}

void MyADManager::OnDestroyed() {
    // Only the registered manager clears the pointer; a duplicate being destroyed must not
    // unregister the live one.
    if (Instance.Get() == this) Instance.Reset();
}

void MyADManager::OnTick() {
    if (Instance.Get() != this) return;
    sea::Engine& engine = sea::Engine::Get();
    // Desktop testing: W runs the game ten times faster, S back at normal speed.
    if (sea::Input::GetKeyDown("W")) engine.Time().SetTimeScale(10);
    if (sea::Input::GetKeyDown("S")) engine.Time().SetTimeScale(1);
    // The comparison is strict: a video ready at 100 s is kept at 580 s and dropped on the first
    // tick after that. isPlaying is raised by the guoNeiList branch of Init, so the check rests
    // until then.
    if (aDType == ADType::Honor && isPlaying && IsRewardStandBY && Now() - rewardIsStandBYTime > kStaleVideoSeconds) {
        // Cleared before the reload, since RewardSuccess returns early while the flag is up and
        // would not record the time of the new video.
        IsRewardStandBY = false;
        rewardIsStandBYTime = Now();
        AdPlugin::Call("RewardReload");
    }
    // Five fingers held for 5 s ask for a video; on a desktop, holding R stands for the five fingers.
    if (sea::Input::TouchCount() == 5 || sea::Input::GetKey("R")) {
        Log::Info("Input.touchCount == 5");
        // Hold time adds up frame by frame. The count must be exactly five, so a frame with four
        // or six fingers takes the else branch and starts over unless R is held.
        touchTime += engine.Time().DeltaTime();
        if (touchTime >= kFiveFingerSeconds) {
            // Starting again from zero means a hold that goes on asks once more after another 5 s,
            // not on every following frame.
            touchTime = 0;
            ShowRewardVideo(nullptr, nullptr);
        }
    } else {
        if (touchTime > 0) Log::Info("Input.touchCount == 0 touchTime = 0");
        touchTime = 0;
    }
}

// ---- start-up ----

void MyADManager::HonorInitEnd() {
    // Lets start-up through once: the flag drops before any other work, so a repeated call returns
    // here. On Google and HonorHaiWai, Init also drops it, one second after it runs.
    if (!isFirstStart) return;
    isFirstStart = false;
    // Deferred calls count game time, so the delays below are multiplied by the scale to stay near
    // real seconds. At scale 2, 0.5 becomes 1 game second, which passes in half a real second
    // while the scale holds.
    const float scale = sea::Engine::Get().Time().TimeScale();
    switch (aDType) {
        case ADType::Vivo:
            // Three Vivo paths: isVivoJuHe alone goes on at once without a login call; with
            // isVivoErTongYouXi the login call is deferred and start-up does not wait for it;
            // otherwise login is called first and start-up follows after a delay.
            if (isVivoJuHe && !isVivoErTongYouXi) {
                LoginEnd(false);
            } else if (isVivoJuHe) {
                DeferredCall::Run(0.3f * scale, *this, [] { AdPlugin::Call("initLogin"); });
                LoginEnd(true);
            } else {
                AdPlugin::Call("initLogin");
                sea::Ref<MyADManager> self(this);
                DeferredCall::Run(0.5f * scale, *this, [self] {
                    if (MyADManager* m = self.Get()) m->LoginEnd(false);
                });
            }
            return;
        case ADType::Oppo:
            // Without isOppoGame this only asks for permission. With it, start-up goes on: half a
            // second after the first request, or at once when an earlier run has already stored
            // the key.
            if (!isOppoGame) {
                AskPermission();
            } else if (!Store().HasKey(kAuthorityKey)) {
                AskPermission();
                Later(*this, 0.5f, &MyADManager::ADInitStart);
            } else {
                ADInitStart();
            }
            return;
        default:
            if (!Store().HasKey(kQuanXianKey)) {
                if (aDType == ADType::Honor && isHuoQuQuanXian) {
                    AdPlugin::Call("GetQuanXian");
                    Log::Info("获取权限");
                    // Stored as soon as the request is sent, whatever the player answers, so later
                    // runs do not ask again.
                    Store().SetInt(kQuanXianKey, 1);
                } else {
                    Log::Info("不获取权限");
                }
            }
            ADInitStart();
    }
}

// The key records that the question was asked, not that permission was granted. It is stored, so
// later calls and later runs skip the request until the key is deleted.
void MyADManager::AskPermission() {
    if (Store().HasKey(kAuthorityKey)) return;
    AdPlugin::Call("showAuthority");
    Store().SetInt(kAuthorityKey, 1);
}

void MyADManager::LoginEnd(bool childrensGame) {
    if (isHuoQuQuanXian) AskPermission();
    // Back to normal speed before start-up goes on, because the delays in ADInitStart count game
    // time and would never run out at scale 0.
    sea::Engine::Get().Time().SetTimeScale(1);
    if (childrensGame) {
        ADInitStart_ertongyouxi();
    } else {
        ADInitStart();
    }
}

// The text sent along is not read; which of the two login handlers is called decides the path.
void MyADManager::VivoLoginEnd(const std::string&) {
    LoginEnd(false);
}

void MyADManager::VivoLoginEnd_ertongyouxi(const std::string&) {
    LoginEnd(true);
}

void MyADManager::onVivoLoginCallBack() {
    ShowOpenAD();
}

void MyADManager::ADInitStart() {
    AdPlugin::Call("UMengStart");
    FCM_Language(MyAppLanguage::Get() == MyAppLanguageType::Chinese ? "cn" : "en");
    // The gap keeps the order: Init runs at 0.2 s and hides the loading animation on guoNeiList
    // channels, then the open ad is asked for at 0.3 s.
    Later(*this, 0.2f, &MyADManager::Init);
    Later(*this, 0.3f, &MyADManager::ShowOpenAD);
}

// Same start as ADInitStart but without scheduling ShowOpenAD, so on a guoNeiList channel the open
// ad needs a call of its own, such as the one in onVivoLoginCallBack.
void MyADManager::ADInitStart_ertongyouxi() {
    AdPlugin::Call("UMengStart");
    FCM_Language(MyAppLanguage::Get() == MyAppLanguageType::Chinese ? "cn" : "en");
    Later(*this, 0.2f, &MyADManager::Init);
}

// guoNeiList is tested first, so a channel listed there takes that branch even if it is Google or
// HonorHaiWai. A channel that fits none of the three gets only the log line.
void MyADManager::Init() {
    Log::Info("Init MyADManager");
    sea::Ref<MyADManager> self(this);
    auto endFirstStart = [self] {
        if (MyADManager* m = self.Get()) m->isFirstStart = false;
    };
    if (IsGuoNei()) {
        Log::Info("Init GuoNei");
        if (LoadingAnim* loading = LoadingAnim::Instance.Get()) {
            loading->GetNode().SetActive(false);
        } else {
            Log::Info("ADS no LoadingAnim to hide");
        }
        Log::Info("ADS Zorbel触发 GetHuaWeiPara");
        // The answers come back as separate calls: SetHuaWeiPara for the parameters and SetAppList
        // for the list, both passed on to the promotion controllers.
        AdPlugin::Call("GetPara");
        AdPlugin::Call("GetAppList");
        // Arms the stale-video check in OnTick.
        isPlaying = true;
    } else if (aDType == ADType::Google) {
        Log::Info("Init Google");
        ShowOpenAD();
        // Calls ShowBanner directly, so the gate and controller questions of StaticShowBanner are
        // not asked for this first banner.
        Later(*this, 0.1f, &MyADManager::ShowBanner);
        AdPlugin::Call("GetPara");
        SetAppList("");  // Google has no installed-app list: answered here at once
        DeferredCall::Run(1.0f, *this, endFirstStart);
    } else if (aDType == ADType::HonorHaiWai) {
        Log::Info("Init HonorHaiWai");
        ShowOpenAD();
        AdPlugin::Call("GetPara");
        AdPlugin::Call("GetAppList");
        DeferredCall::Run(1.0f, *this, endFirstStart);
    }
}

// ---- open ad ----

void MyADManager::ShowOpenAD() {
    Log::Info("Zorbel ShowOpenAD");
    AdPlugin::Call("showOpen");
}

void MyADManager::onOpenSuccess() {
    Log::Info("Zorbel执行 onOpenSuccess");
    // An answer that arrives after loading is over must not touch the loading animation.
    if (!isLoading) return;
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->StandbyShowAD();
}

void MyADManager::onOpenFail() {
    Log::Info("Zorbel执行 onOpenFail");
    if (!isLoading) return;
    if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->Stop();
}

void MyADManager::onOpenEnd() {
    Log::Info("Zorbel执行 onOpenEnd");
    // Listeners serve one ad only. Both the ones added in code and the persistent ones from scene
    // data are removed after the call, so a later open ad does not repeat them. Add listeners
    // before the ad ends.
    openAdEndEvent.Invoke();
    openAdEndEvent.RemoveAllListeners();
    openAdEndEvent.Persistent().clear();
}

// ---- banner ----

void MyADManager::StaticShowBanner() {
    // Only the first party that applies is asked: a BannerGate if one is found, then the promotion
    // controller for HonorHaiWai and guoNeiList channels, then Google's own flags. Other channels
    // are allowed by default. The number in the log tells which branch ran.
    Log::Info("StaticShowBanner 0");
    MyADManager* m = Instance.Get();
    if (!m) return;
    Log::Info("StaticShowBanner 1");
    bool allowed = true;
    if (BannerGate* gate = BannerGate::Find()) {
        Log::Info("StaticShowBanner 2");
        allowed = gate->IsCanShowBanner();
    } else if (m->aDType == ADType::HonorHaiWai || m->IsGuoNei()) {
        const bool overseas = m->aDType == ADType::HonorHaiWai;
        Log::Info(overseas ? "StaticShowBanner 3" : "StaticShowBanner 4");
        PromotionController* c = overseas ? PromotionController::Overseas() : PromotionController::Domestic();
        // A missing controller counts as a refusal, unlike a missing gate, which merely passes the
        // question on.
        if (!c) {
            Log::Warning(std::string("ADS no ") + (overseas ? "overseas" : "domestic") +
                         " promotion controller to ask for the banner; no banner");
            allowed = false;
        } else {
            allowed = c->IsCanShowBanner();
        }
    } else if (m->aDType == ADType::Google) {
        // On Google a banner is refused while a review or native ad is up. The request is not
        // queued, so the caller has to ask again later.
        allowed = !m->isReviewShowing && !m->isNativeADShowing;
    } else {
        Log::Info("StaticShowBanner 5");
    }
    if (allowed) m->ShowBanner();
}

void MyADManager::StaticHideBanner() {
    if (MyADManager* m = Instance.Get()) m->HideBanner();
}

void MyADManager::ShowBanner() {
    if (IsHideAllAD) return;
    // With a banner closed at 100 s, a request at 130 s is dropped and one at 160 s goes through.
    if (aDType == ADType::Honor && Now() < bannerCloseTime + kHonorBannerPause) return;
    Log::Info("Zorbel Banner ShowBanner");
    // "ShowBanner" goes first because it makes MyADBannerManager raise IsBannerShowing. In the
    // opposite order, listeners to "UpdateHeight" would still read a height of 0.
    MyADEvent::ShowBanner();
    MyADEvent::UpdateHeight();
    AdPlugin::Call("ShowBanner");
}

// Has no IsHideAllAD test, so a banner already on screen can be taken down after ads are switched
// off. The flag again drops before "UpdateHeight", so layout reads 0.
void MyADManager::HideBanner() {
    Log::Info("Zorbel Banner HideBanner");
    MyADEvent::HideBanner();
    MyADEvent::UpdateHeight();
    AdPlugin::Call("HideBanner");
}

void MyADManager::CloseBanner() {
    // Starts the pause that ShowBanner keeps on Honor. A plain HideBanner leaves the time alone,
    // so the game can hide and show a banner without waiting.
    bannerCloseTime = Now();
    HideBanner();
}

void MyADManager::getBannerHeight(const std::string& height) {
    Log::Info("ADS Java触发 getBannerHeight height:" + height);
    int pixels = 0;
    const char* end = height.data() + height.size();
    // The whole text has to be a number that fits an int: "90" passes, while "90px", " 90", an
    // empty text or an overflowing value is dropped with a warning.
    auto [ptr, ec] = std::from_chars(height.data(), end, pixels);
    if (height.empty() || ec != std::errc() || ptr != end) {
        Log::Warning("ADS Java触发 getBannerHeight: '" + height + "' is not a whole number of pixels; dropped");
        return;
    }
    sea::Node* root = GetNode().Root();
    // The root's height in canvas units is the base of the conversion below, so a root without a
    // CanvasScaler ends it here and no height is stored.
    if (!root->GetComponent<sea::CanvasScaler>()) {
        Log::Info("ADS Java触发 getBannerHeight CanvasScaler is null");
        return;
    }
    // Pixels are scaled by canvas height over screen height: 180 pixels on a screen of 2400 with a
    // canvas of 1280 units give 96. A screen height of 0 must be caught before that division.
    const int screenHeight = sea::Screen::Height();
    if (screenHeight <= 0) return;
    // Halves go to the even neighbour (the default rounding mode).
    const int units = int(std::nearbyint(double(root->RectSize().y) / double(screenHeight) * double(pixels)));
    Log::Info("ADS Java触发 getBannerHeight iHeight:" + std::to_string(units));
    MyADBannerManager* banners = MyADBannerManager::Instance();
    // Keeps the first positive height. If the result was 0, BannerHeight stays 0 and the next
    // report is still accepted.
    if (banners && banners->BannerHeight <= 0) banners->SetBannerHeight(units);
}

// ---- rewarded video ----

void MyADManager::StaticShowRewardVideo(AdCallback finishAction, AdCallback closeAction) {
    if (MyADManager* m = Instance.Get()) m->ShowRewardVideo(std::move(finishAction), std::move(closeAction));
}

void MyADManager::ShowRewardVideo(AdCallback finishAction, AdCallback closeAction) {
    // With ads switched off the reward is granted at once. closeAction is not run on this path, so
    // callers must not rely on it for cleanup.
    if (IsHideAllAD) {
        finishAction();
        return;
    }
    Log::Info(std::string("ADS RewardIsStandBY = ") + (IsRewardStandBY ? "True" : "False"));
    // A refused call ends here without running either callback.
    if (!LimitExec::IsUsable("ShowRewardVideo", 1, *this)) return;
    // The flag decides unless the channel says otherwise. Vivo needs it only with isVivoJuHe,
    // HonorHaiWai always leaves the decision to the plugin, and Honor also accepts a ready
    // interstitial.
    bool ready = IsRewardStandBY;
    if (aDType == ADType::Vivo) ready = !isVivoJuHe || IsRewardStandBY;
    if (aDType == ADType::HonorHaiWai) ready = true;
    if (aDType == ADType::Honor) ready = IsRewardStandBY || IsInterStandBY;
    if (!ready) {
        // The callbacks are not kept for later: the player sees the notice, the plugin is asked
        // about a video, and the request has to be made again.
        if (MissRewardView* view = MissRewardView::Instance()) view->Show();
        AdPlugin::Call("IsRewardVideoReady");
        return;
    }
    Log::Info("ADS ShowRewardVideo Zorbel");
    // The video counts as used from here, so the next RewardSuccess can raise the flag again. The
    // callbacks are stored before the plugin call, so an answer that comes during it already finds
    // them.
    IsRewardStandBY = false;
    mFinishAction = std::move(finishAction);
    mCloseAction = std::move(closeAction);
    AdPlugin::Call("ShowRewardVideo");
    Log::Info("增加两个callBack");
    if (aDType == ADType::Honor) return;
    if (WaitView* wait = ExistingWaitView()) {
        wait->Show();
        sea::Ref<WaitView> w(wait);
        // Takes the wait view down after two seconds if RewardEnded has not done so earlier. The
        // Ref covers a view that is destroyed in the meantime.
        DeferredCall::Run(2.0f, [w] {
            if (WaitView* v = w.Get()) v->Hide();
        });
    }
}

// Both views go away before the callbacks run, so a callback that shows them again is not undone.
// `close` runs in either case and `finish` only for a completed video, so the reward belongs in
// `finish`.
void MyADManager::RewardEnded(bool finished) {
    if (WaitView* wait = ExistingWaitView()) wait->Hide();
    if (MissRewardView* view = ExistingMissRewardView()) view->HideImmediately();
    Log::Info(finished ? "ADS Java触发 激励成功 RewardFinish" : "ADS Java触发 激励未成功 RewardClose");
    // Copies: a callback may ask for the next video, which replaces the stored ones.
    const AdCallback finish = mFinishAction, close = mCloseAction;
    if (finished) finish();
    close();
}

void MyADManager::RewardFinish() {
    RewardEnded(true);
}

void MyADManager::RewardClose() {
    RewardEnded(false);
}

void MyADManager::RewardSuccess() {
    Log::Info("ADS Java触发 RewardSuccess");
    // A repeated answer keeps the first time, so the age check in OnTick counts from when the
    // video first became ready.
    if (IsRewardStandBY) return;
    IsRewardStandBY = true;
    rewardIsStandBYTime = Now();
    // Buttons are refreshed only where IsHideReward() holds, as their state depends on readiness
    // there.
    if (IsHideReward()) RewardBtnEvent::RefreshAll();
}

// Only logs: a failed load leaves IsRewardStandBY as it was.
void MyADManager::RewardFailed() {
    Log::Info("ADS Java触发 RewardFailed");
}

void MyADManager::RewardFailed_TopOn() {
    Log::Info("ADS Java触发 RewardFailed_TopOn:IsHideReward=true");
}

void MyADManager::PingBiReward() {
    // Listing the channel makes IsHideReward() true from now on; the test avoids duplicate
    // entries. The buttons are refreshed last, so they see both changes.
    if (!IsChannelIn(hideRewardADList)) hideRewardADList.push_back(aDType);
    IsRewardStandBY = false;
    RewardBtnEvent::RefreshAll();
}

// Unlike RewardSuccess, this renews the time even when the flag is already up, and it does not
// refresh the buttons.
void MyADManager::SetRewardIsStandBY(bool value) {
    IsRewardStandBY = value;
    if (value) rewardIsStandBYTime = Now();
}

void MyADManager::RewardLoadSuccessTest() {
    RewardSuccess();
}

// Goes further than RewardFailed: it drops the ready flag and refreshes the buttons, which shows
// how they look without a video.
void MyADManager::RewardLoadFailedTest() {
    IsRewardStandBY = false;
    RewardBtnEvent::RefreshAll();
}

void MyADManager::PingBiRewardTest() {
    PingBiReward();
}

// ---- native ads ----

void MyADManager::StaticShowNative() {
    if (MyADManager* m = Instance.Get()) m->showNative();
}

void MyADManager::showNative() {
    if (IsHideAllAD) return;
    // Marks the ad as on screen and spends the ready flag before calling the plugin. While the
    // mark is up, StaticShowBanner can refuse banners on Google.
    isNativeADShowing = true;
    isNativeADReady = false;
    AdPlugin::Call("showNative");
}

void MyADManager::closeNative() {
    // Dropped at once, without waiting for onNativeClose to confirm.
    isNativeADShowing = false;
    Log::Info("zorbel CloseNative 4");
    AdPlugin::Call("closeNative");
}

void MyADManager::StaticCloseNative() {
    Log::Info("Zorbel StaticCloseNative");
    // Does nothing on channels outside showNativeADList; closeNative itself has no such test.
    if (!IsNativeADDisplayed()) return;
    Log::Info("Zorbel CloseNative 2");
    if (MyADManager* m = Instance.Get()) {
        Log::Info("Zorbel CloseNative 3");
        m->closeNative();
    }
}

void MyADManager::onNativeSuccess() {
    Log::Info("ADS Java触发 onNativeSuccess");
    isNativeADReady = true;
}

void MyADManager::onNativeClose() {
    Log::Info("ADS Java触发 onNativeClose");
    // The player closed it: it is no longer on screen (else the back key and interstitials stay
    // blocked for the rest of the run on channels whose loading screens never close it).
    isNativeADShowing = false;
}

void MyADManager::IsNativeReady() {
    Log::Info("ADS Java触发 IsNativeReady");
    AdPlugin::Call("IsNativeReady");
}

// ---- review ----

void MyADManager::StaticShowReview() {
    MyADManager* m = Instance.Get();
    if (m && m->aDType == ADType::Google) m->showReview();
}

void MyADManager::showReview() {
    // The first request raises ReviewTime from 0 to 1, and later ones stop here while it stays
    // positive.
    if (ReviewTime > 0) return;
    Log::Info("ShowReview");
    isReviewShowing = true;
    ++ReviewTime;
    // A named call of this persistent component: unlike deferred calls it survives scene loads.
    sea::Engine::Get().Invoke(*this, "ClearReviewShowing", kReviewSeconds);
    AdPlugin::Call("showReview");
}

void MyADManager::ClearReviewShowing() {
    // Called by name from showReview, so the registered string has to stay the same.
    isReviewShowing = false;
}

void MyADManager::StaticShowReviewIOS() {
    Log::Info("showReviewIOS");
    // Only counts requests and calls no plugin: the first stores 1, the next 2. The count is kept
    // in the settings store, and ReviewIOSJiShu() reads it back.
    Store().SetInt(kReviewIOSKey, Store().HasKey(kReviewIOSKey) ? Store().GetInt(kReviewIOSKey) + 1 : 1);
}

int MyADManager::ReviewIOSJiShu() {
    return Store().HasKey(kReviewIOSKey) ? Store().GetInt(kReviewIOSKey) : 0;
}

// ---- answers forwarded to the promotion controllers ----

void MyADManager::SetAppList(const std::string& value) {
    Log::Info("ADS Java触发 SetAppList" + value);
    // Either controller may be absent, so each is tested on its own. A value that arrives while
    // neither exists is not kept for later.
    if (PromotionController* c = PromotionController::Overseas()) c->SetAppList(value);
    if (PromotionController* c = PromotionController::Domestic()) c->SetAppList(value);
}

void MyADManager::SetHuaWeiPara(const std::string& value) {
    Log::Info("ADS Java触发 SetHuaWeiPara:" + value);
    if (PromotionController* c = PromotionController::Overseas()) c->SetPara(value);
    if (PromotionController* c = PromotionController::Domestic()) c->SetPara(value);
}

void MyADManager::SetCountry(const std::string& value) {
    Log::Info("ADS Java触发 SetCountry:" + value);
    // Only the overseas controller receives the country; without one the value is just logged.
    if (PromotionController* c = PromotionController::Overseas()) c->SetCountry(value, true);
}

// ---- plain plugin wrappers ----

void MyADManager::ShowNewGame(const std::string& url) {
    Log::Info("ADS ShowNewGame");
    AdPlugin::Call("onApp", url);
}

void MyADManager::DownloadNewGame(const std::string& url) {
    Log::Info("ADS DownloadNewGame");
    AdPlugin::Call("onDownApp", url);
}

void MyADManager::ShowOpenBackAD() {
    AdPlugin::Call("showOpenBack");
}

void MyADManager::ShowSplashView() {
    AdPlugin::Call("ShowSplash");
}

void MyADManager::IsRewardReady() {
    AdPlugin::Call("IsRewardVideoReady");
}

void MyADManager::IsInterReady() {
    AdPlugin::Call("IsInterViewReady");
}

void MyADManager::YinSi() {
    AdPlugin::Call("ShowYinSi");
}

void MyADManager::FCM() {
    AdPlugin::Call("ShowZfcmJiSuan");
}

void MyADManager::FCM_Language(const std::string& pStr) {
    // Any text other than "cn" selects English.
    AdPlugin::Call(pStr == "cn" ? "ChangeLanguage_cn" : "ChangeLanguage_en");
}

void MyADManager::VivoExit() {
    Log::Info("onVivoExitDialog");
    AdPlugin::Call("onVivoExitDialog");
}

void MyADManager::MoreGame() {
    // Silent on other channels, and on Oppo without isOppoGame.
    if (aDType == ADType::Oppo && isOppoGame) AdPlugin::Call("MoreGameBtnClick");
}

void MyADManager::AddFirebaseInfo(const std::string& value) {
    if (aDType == ADType::Google) AdPlugin::Call("addFirebaseInfo", value);
}

void MyADManager::AddFirebaseLevel(int value) {
    if (aDType == ADType::Google) AdPlugin::Call("addFirebaseLevel", std::to_string(value));
}

// ---- music, resets and desktop aids ----

void MyADManager::CloseMusic() {
    SetMusic(false);
}

void MyADManager::OpenMusic() {
    SetMusic(true);
}

void MyADManager::SetMusic(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) {
        // Sets the volume as well as the switch, so both agree whichever one is read; without an
        // AudioManager neither is changed.
        audio->SetMusicVolume(on ? 1.0f : 0.0f);
        audio->SetMusicOn(on);
    }
}

void MyADManager::ClearSave() {
    // Clears the whole store, not just game progress: the language, the permission keys and the
    // review count go too, so permission can be asked for again.
    Store().DeleteAll();
}

// Plays the part of the plugin's answers. Channels in guoNeiList get an empty app list and both ad
// kinds marked ready; Google and HonorHaiWai get the faked parameters, a country and an empty
// list.
void MyADManager::EditorInit() {
    if (IsGuoNei()) {
        if (LoadingAnim* loading = LoadingAnim::Instance.Get()) loading->GetNode().SetActive(false);
        SetAppList("");
        SetRewardIsStandBY(true);
        SetInterIsStandBY(true);
    } else if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
        SetHuaWeiPara(kEditorPara);
        SetCountry("US");
        SetAppList("");
    }
}

// Switches the manager to plain Vivo settings, then checks that a PrivacyPolicyView exists. If it
// is missing, an error is logged but the settings stay changed.
void MyADManager::VivoGameSet() {
    isVivoJuHe = false;
    IsAutoPassLoading = true;
    aDType = ADType::Vivo;
    bool gate = false;
    // Compares type names as text, so the class need not be included here; components without type
    // information are skipped.
    for (sea::Component* c : sea::Engine::Get().FindComponents<sea::Component>(true))
        if (c->Type() && c->Type()->IsA("PrivacyPolicyView")) gate = true;
    if (!gate) Log::Error("缺失 PrivacyPolicyView");
}

}  // namespace seaside
