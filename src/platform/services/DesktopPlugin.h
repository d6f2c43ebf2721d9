#pragma once
// The desktop stand-in of the app's native plugin. It speaks the plugin's protocol: every call is
// taken by name, and the answers the game relies on come on a later frame (never inside the call),
// from a small state machine per ad format:
//   open ad       idle -> showing (onOpenSuccess, or onOpenFail) -> ended (onOpenEnd); a showOpen while
//                 one shows is ignored
//   banner        hidden <-> showing; every ShowBanner answers getBannerHeight; the strip's close box
//                 answers CloseBanner; HideBanner is never answered
//   interstitial  loaded -> showing -> closed (HuaWeiInterFinish) -> loading -> loaded (ADInterIsReady);
//                 a request while none is loaded is ignored
//   rewarded      loaded -> showing -> RewardFinish or RewardClose (exactly one per ShowRewardVideo, also
//                 with nothing loaded) -> loading -> loaded (RewardSuccess); IsRewardVideoReady answers
//                 RewardSuccess or RewardFailed
//   native        showNative shows the card and answers onNativeSuccess; its close box answers
//                 onNativeClose; closeNative removes it silently
// plus the start-up answers (SetCountry, SetHuaWeiPara, SetAppList, SetAdvertId, the login answer) and
// placeholder dialogs for exit, privacy, anti-addiction and rating. Links from outside (store pages,
// downloads) are logged and never opened. Windowed, the simulated views are drawn over the game and
// wait for the person at the window; headless, every view ends by itself (drawn, without taking the
// pointer, when the run keeps pictures).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/DesktopPluginConfig.h"
#include "platform/services/DesktopPluginOverlay.h"
#include "platform/services/NativePlugin.h"

namespace sea {

class DesktopPlugin : public NativePlugin {
  public:
    explicit DesktopPlugin(DesktopPluginConfig config = {});
    ~DesktopPlugin() override;

    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args) override;
    /// Runs the timers that are due.
    void Update(double realTime) override;

    const DesktopPluginConfig& Config() const { return config_; }
    /// Changes the configuration from now on (tests).
    DesktopPluginConfig& MutableConfig() { return config_; }
    /// The simulated views (windowed runs).
    DesktopPluginOverlay& Overlay() { return overlay_; }

    // ---- state, for tests and the overlay ----
    bool OpenAdShowing() const { return openShowing_; }
    bool BannerShowing() const { return bannerShowing_; }
    bool InterstitialLoaded() const { return interLoaded_; }
    bool InterstitialShowing() const { return interShowing_; }
    bool RewardLoaded() const { return rewardLoaded_; }
    bool RewardShowing() const { return rewardShowing_; }
    bool NativeShowing() const { return nativeShowing_; }
    /// The banner height it answers, in pixels.
    int BannerHeightPixels() const;

    // ---- what a person does with the views (the overlay's buttons call these) ----
    void SkipOpenAd();
    void CloseBanner();
    void CloseInterstitial();
    /// Ends the video: watched to the end or closed early.
    void EndRewardVideo(bool watched);
    void CloseNativeAd();
    /// Closes the dialog on screen; `quit` ends the application.
    void CloseDialog(bool quit);

  private:
    struct Timer {
        double due;
        std::function<void()> run;
    };
    double Now() const;
    void After(double seconds, std::function<void()> run);
    void Answer(const std::string& method, const std::string& arg = "");
    /// Wraps an overlay action so that it does nothing once this plugin is gone.
    DesktopPluginOverlay::Action Guarded(void (DesktopPlugin::*fn)());
    /// Draws a view; it takes the pointer only when a person is there.
    void Show(DesktopPluginOverlay::Slot slot, DesktopPluginOverlay::ViewSpec spec);
    bool Chinese() const { return language_ == "cn"; }
    std::string Say(const char* zh, const char* en) const { return Chinese() ? zh : en; }

    void Start();
    void ShowOpen();
    void EndOpen();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(const std::string& kind);
    void LoadInterstitial();
    void ShowReward();
    void LoadReward();
    void ShowNative();
    void ShowDialog(const std::string& title, const std::string& body, bool withQuit);
    void Login();

    DesktopPluginConfig config_;
    DesktopPluginOverlay overlay_;
    std::vector<Timer> timers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string language_ = "en";
    bool started_ = false;
    bool openShowing_ = false;
    bool bannerShowing_ = false;
    bool interLoaded_ = false, interShowing_ = false, interLoading_ = false;
    bool rewardLoaded_ = false, rewardShowing_ = false, rewardLoading_ = false;
    bool nativeShowing_ = false;
    double rewardStarted_ = 0;
    long rewardGeneration_ = 0;
};

}  // namespace sea
