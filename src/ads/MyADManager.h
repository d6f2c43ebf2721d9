#pragma once
// The ad manager: the one component that owns advertising for the whole run. It sits alone on the
// node "MyADManager" (the node the native plugin answers to) under a canvas root of the start
// scene, is created before every other component of that scene, and keeps its root across scene
// loads; a later copy destroys its own node. It knows the build's channel and company, runs the
// plugin's start-up per channel once privacy is settled (HonorInitEnd), shows the open ad,
// banners, interstitials, native ads and rewarded videos through the plugin, takes the plugin's
// answers, and decides at every scene load what ad comes with it (MyADManager_Interstitials.cpp).
//
// Seams for the other subsystems:
//  - the privacy gate calls HonorInitEnd() once privacy is settled (and may set isHuoQuQuanXian);
//  - the plugin's answers SetCountry, SetHuaWeiPara and SetAppList are forwarded to the promotion
//    controllers (PromotionController.h), each skipped when absent;
//  - the language switch tells the plugin the language through FCM_Language("cn" / "en");
//  - the promotion and privacy views call ShowNewGame, DownloadNewGame, MoreGame, YinSi and FCM
//    rather than the plugin.
// Delays are deferred calls in game time (cancelled at every scene load); app time is scaled game time.
#include <string>
#include <vector>

#include "ads/ADType.h"
#include "ads/AdCallback.h"
#include "ads/CompanyType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class MyADManager : public sea::Component {
  public:
    using ADType = seaside::ADType;
    using CompanyType = seaside::CompanyType;

    static void Register(sea::TypeRegistry& r);

    // ---- settings-store keys ----
    static constexpr const char* kShowADTimeKey = "ShowADTime";
    static constexpr const char* kLanguageKey = "MyAppLanguage";
    static constexpr const char* kAuthorityKey = "权限获取";
    static constexpr const char* kQuanXianKey = "权限获取GetQuanXian";
    static constexpr const char* kReviewIOSKey = "ReviewIOSJiShu";

    // ---- scene-configured (declaration order) ----
    /// Least seconds between two interstitial requests while the app has run 120 s or less.
    int InterIntervalTime1 = 40;
    /// The same once the app has run longer.
    int InterIntervalTime2 = 15;
    /// Vivo: the aggregated ad network.
    bool isVivoJuHe = true;
    /// Vivo: published as a children's game (the login runs in another order).
    bool isVivoErTongYouXi = true;
    /// Vivo: loading one of these scenes shows an interstitial.
    std::vector<std::string> sceneNameList_Inter_vivo;
    /// Oppo: a game-centre build.
    bool isOppoGame = true;
    /// Oppo: as for Vivo.
    std::vector<std::string> sceneNameList_Inter_oppo;
    /// Honor: the first native-ad loading screen is skipped (the scene loader reads it).
    bool isSkipFirstNativeAD = false;
    /// Honor: native-ad loading screens are never shown.
    bool isSkipAllNativeAD = false;
    /// Honor: scenes with an ordinary interstitial when their load starts.
    std::vector<std::string> sceneNameList_Inter_honor;
    /// Honor: scenes with an aggregated interstitial when their load starts.
    std::vector<std::string> sceneNameList_InterJuhe_honor;
    /// No ad of any kind is requested.
    bool IsHideAllAD = false;
    /// The native-ad loading view ends by itself.
    bool IsAutoPassLoading = true;
    /// Channels that show native ads on loading screens.
    std::vector<ADType> showNativeADList{ADType::Google, ADType::Honor, ADType::HonorHaiWai};
    /// Channels whose reward buttons stay hidden until a video is loaded.
    std::vector<ADType> hideRewardADList{ADType::Honor};
    /// Reward buttons unlock every item of the same type.
    bool isRewardUnlockSameType = true;
    std::string StartSceneName = "Start";
    std::string MapSceneName = "Map";
    /// Domestic channels.
    std::vector<ADType> guoNeiList{ADType::Honor, ADType::Oppo, ADType::Vivo};
    /// The more-games button opens the store instead of the list.
    bool IsPingBiMoreGame = false;
    /// The build's channel.
    ADType aDType = ADType::Google;
    /// The build's publisher company.
    CompanyType companyType = CompanyType::Pelloro;

    // ---- run time ----
    /// The living manager; empty before the first start scene.
    static inline sea::Ref<MyADManager> Instance;
    /// The start-up sequence has not run yet.
    bool isFirstStart = true;
    /// The domestic start-up has run.
    bool isPlaying = false;
    /// Open-ad answers drive the start-up loading bar.
    bool isLoading = false;
    /// Raised once when the open ad ends (its listeners are then removed).
    sea::SceneEvent openAdEndEvent;
    /// App time of the last decision of the time rule.
    float lastADTime = 0;
    /// Least seconds between two decisions of the time rule.
    float targetADTime = 10;
    /// The player allowed personalised ads and permissions (set by the privacy gate).
    bool isHuoQuQuanXian = false;
    /// Seconds five fingers have been on the screen.
    float touchTime = 0;
    /// App time when the player last closed the banner.
    static inline float bannerCloseTime = -3.402823466e38f;
    /// The next scene-load start shows an interstitial.
    bool isStandbyShowInterAD = false;
    /// HonorHaiWai and other domestic channels at a load end: 0 list mode, else time mode.
    int HaiWaiInterADShowType = 0;
    /// The callbacks of the rewarded video asked for last.
    static inline AdCallback mFinishAction;
    static inline AdCallback mCloseAction;
    /// A rewarded video is loaded.
    bool IsRewardStandBY = false;
    float rewardIsStandBYTime = 0;
    /// An interstitial is loaded.
    bool IsInterStandBY = false;
    float interStandbyTime = 0;
    float lastAdmobInterShowTime = 0;
    bool isNativeADShowing = false;
    bool isNativeADReady = false;
    /// Scenes whose load shows the native-ad loading screen and never an interstitial.
    std::vector<std::string> theNamesShowNativeAD{"map", "ditu", "地图"};
    /// Scenes whose load asks for the in-app review.
    std::vector<std::string> theNamesShowReview{""};
    /// A review request is on screen.
    bool isReviewShowing = false;
    /// Review requests made in this run.
    int ReviewTime = 0;

    // ---- properties ----
    /// The channel is domestic.
    bool IsGuoNei() const;
    /// 40 s up to 120 s of app time, then 15 s (with the defaults).
    int InterIntervalTime() const;
    /// The channel shows native ads on loading screens (false without a manager).
    static bool IsNativeADDisplayed();
    /// The channel hides reward buttons until a video is loaded (false without a manager).
    static bool IsHideReward();
    /// Reward buttons unlock the whole type (false without a manager).
    static bool IsRewardUnlockSameType();

    // ---- static operations (nothing without a manager) ----
    /// A scene load begins, with the target's name (empty for a load by index).
    static void OnSceneLoadStart(const std::string& sceneName);
    /// The new scene is active.
    static void OnSceneLoadEnd();
    static void StaticShowBanner();
    static void StaticHideBanner();
    static void StaticShowRewardVideo(AdCallback finishAction, AdCallback closeAction);
    static void StaticShowNative();
    static void StaticCloseNative();
    static void StaticShowReview();
    static void StaticShowReviewIOS();
    /// iOS review requests so far (0 when none was counted).
    static int ReviewIOSJiShu();
    /// Opens a promoted app's store page (plugin onApp).
    static void ShowNewGame(const std::string& url);
    /// Downloads a promoted app (plugin onDownApp).
    static void DownloadNewGame(const std::string& url);
    static void StaticShowADWhenTimeOver();
    static bool StaticShowADWhenTimeOver_guoNei();
    static bool StaticShowADWhenTimeOver_haiWai();
    static bool StaticShowADWhenTimeOver_Oppo();
    static void StaticResetTimeOver();
    static void StaticShowAdmobInterstitial();
    static void StaticShowAdmobInterstitial2();
    static void StaticShowJuHeInterstitial();
    static void StaticShowChartBoostInterstitial();

    // ---- instance operations ----
    /// The start-up sequence by channel; runs once.
    void HonorInitEnd();
    void ShowRewardVideo(AdCallback finishAction, AdCallback closeAction);
    void ShowBanner();
    void HideBanner();
    void ShowOpenAD();
    void MoreGame();
    void VivoExit();
    void YinSi();
    void FCM();
    /// Tells the plugin the app language: "cn" Chinese, anything else English.
    void FCM_Language(const std::string& pStr);
    void AddFirebaseInfo(const std::string& value);
    void AddFirebaseLevel(int value);
    void IsNativeReady();
    void showNative();
    void closeNative();
    /// Review request, Google only, once a run.
    void showReview();
    void IsRewardReady();
    void IsInterReady();
    void ShowOpenBackAD();
    void ShowSplashView();
    void SetRewardIsStandBY(bool value);
    void SetInterIsStandBY(bool value);
    void CloseMusic();
    void OpenMusic();
    /// Erases the whole settings store.
    void ClearSave();
    /// Fakes the plugin's start-up answers (desktop runs without a plugin).
    void EditorInit();
    /// Turns the build into a plain Vivo build.
    void VivoGameSet();
    void Init();
    void ADInitStart();
    void ADInitStart_ertongyouxi();
    void ShowAdmobInterstitial();
    void ShowAdmobInterstitial2();
    void ShowJuHeInterstitial();
    void ShowChartBoostInterstitial();
    void ShowInterstitial();
    void ShowADWhenTimeOver();
    bool ShowADWhenTimeOver_guoNei();
    bool ShowADWhenTimeOver_haiWai();
    bool ShowADWhenTimeOver_Oppo();
    void ResetTimeOver();
    // test hooks
    void RewardLoadSuccessTest();
    void RewardLoadFailedTest();
    void PingBiRewardTest();

    // ---- plugin answers ----
    void SetCountry(const std::string& value);
    void SetHuaWeiPara(const std::string& value);
    void SetAppList(const std::string& value);
    void getBannerHeight(const std::string& height);
    void CloseBanner();
    void onOpenSuccess();
    void onOpenFail();
    void onOpenEnd();
    void ADInterIsReady();
    void HuaWeiInterFinish();
    void RewardSuccess();
    void RewardFailed();
    void RewardFailed_TopOn();
    void PingBiReward();
    void RewardFinish();
    void RewardClose();
    void onNativeSuccess();
    void onNativeClose();
    void VivoLoginEnd(const std::string& value);
    void VivoLoginEnd_ertongyouxi(const std::string& value);
    void onVivoLoginCallBack();

    // ---- lifecycle ----
    /// Registers as the instance (or destroys this copy's node), applies the channel's defaults.
    void OnCreated() override;
    /// Lower-cases the interstitial lists; overseas channels start the plugin at once.
    void OnFirstFrame() override;
    /// The desktop keys, the stale-video reload and the five-finger hold.
    void OnTick() override;
    void OnDestroyed() override;

    /// The channel the command line asked for (the desktop build's), applied to every manager
    /// created from now on; empty: the scene's.
    static void SetChannelOverride(std::string channel);
    /// The channel of a name ("Google", ...); false for an unknown one.
    static bool ChannelFromName(const std::string& name, ADType& out);

  private:
    struct InterstitialKind;
    /// One interstitial request: the gap test, then the kind's own tests, then the plugin call.
    void RequestInterstitial(const InterstitialKind& kind);
    bool IsChannelIn(const std::vector<ADType>& list) const;
    void AskPermission();
    void LoginEnd(bool childrensGame);
    void ClearReviewShowing();
    void RewardEnded(bool finished);
    /// The persisted music volume (1 or 0) and the music switch.
    void SetMusic(bool on);
    bool TimeRuleDue() const;
    /// Counts one decision of the time rule and says whether it is the alternative (every fifth).
    bool CountDecision();
    static float Now();
    static std::string ActiveSceneLower();
};

}  // namespace seaside
