/*
 * Takes the game's plugin calls by name and plays out each ad with flags and timers. CallStatic
 * picks the handler; handlers flip the flags of their ad format, draw a view through the overlay
 * and queue replies with Answer. Whatever has to happen later sits in timers_, which Update alone
 * empties, so without Update no answer arrives and no ad finishes loading. Buttons and timers end
 * an ad through the same closing methods, which test the format's showing flag first, so a late
 * second call changes nothing.
 */
#include "platform/services/DesktopPlugin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "platform/services/PluginBridge.h"

namespace sea {

namespace {
using Slot = DesktopPluginOverlay::Slot;
using Shape = DesktopPluginOverlay::Shape;

// Puts the separator between entries, not after the last: "a" and "b" with "," give "a,b", and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}
}  // namespace

DesktopPlugin::DesktopPlugin(DesktopPluginConfig config) : config_(std::move(config)) {}

// The views are nodes in the engine's persistent scene, so they are taken down here instead of
// staying on screen after the plugin.
DesktopPlugin::~DesktopPlugin() {
    for (size_t s = 0; s < size_t(Slot::Count); ++s) overlay_.Hide(Slot(s));
}

// The clock for due times. Update compares them with its realTime argument, so its caller must
// pass time from the same clock. With no engine this is 0, and a timer is due at exactly its
// delay.
double DesktopPlugin::Now() const {
    Engine* e = Engine::TryGet();
    return e ? e->Time().RealTime() : 0;
}

// Only queues: even a delay of 0 waits for an Update. Appending keeps timers in the order they
// were set.
void DesktopPlugin::After(double seconds, std::function<void()> run) {
    timers_.push_back({Now() + seconds, std::move(run)});
}

// Method and argument are copied into the timer, as the caller's strings may be gone when it
// fires. The delay is read now, the node name at firing. Answers queued one after another with the
// same delay are posted in that order.
void DesktopPlugin::Answer(const std::string& method, const std::string& arg) {
    After(config_.answerDelaySeconds, [this, method, arg] {
        PluginBridge::Instance().PostAnswer(config_.answerNode, method, arg);
    });
}

// For actions stored in the overlay's buttons, which are outside this object's control. The weak
// pointer expires with alive_, so the test comes before any use of this. Timers need no such
// guard: they are stored in the plugin and die with it.
DesktopPluginOverlay::Action DesktopPlugin::Guarded(void (DesktopPlugin::*fn)()) {
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, fn] {
        if (!alive.expired()) (this->*fn)();
    };
}

// Overwrites whatever catchesPointer the handler set. ShowDialog goes to the overlay directly,
// since it has already returned when nobody is at the window.
void DesktopPlugin::Show(DesktopPluginOverlay::Slot slot, DesktopPluginOverlay::ViewSpec spec) {
    spec.catchesPointer = config_.visible;
    overlay_.Show(slot, spec);
}

void DesktopPlugin::Update(double realTime) {
    // Timers may add timers: run the due ones of this moment only, in the order they were set.
    std::vector<Timer> due;
    // Due timers are moved out before any of them runs, because running one may call After and
    // grow timers_, which would invalidate the iterator. A timer added meanwhile waits for the
    // next Update, even if it is already due.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= realTime) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& t : due) t.run();
    if (rewardShowing_ && config_.drawViews) {
        // Rounded up for display: with a 5 second video, 0.2 seconds in leaves 4.8 and shows 5.
        // The last second shows 1, and 0 is never shown.
        const double left = config_.rewardVideoSeconds - (realTime - rewardStarted_);
        if (left > 0) {
            overlay_.SetBody(Slot::Reward, Say("视频播放中… ", "The video is playing… ") +
                                               std::to_string(int(std::ceil(left))));
        } else {
            overlay_.SetBody(Slot::Reward, Say("看完了！可以领取奖励。", "Watched! The reward is yours."));
            // Button 1 is the reward button that ShowReward switched off. With nobody at the
            // window it stays off, and the timer ends the video.
            if (config_.visible) overlay_.SetButtonActive(Slot::Reward, 1, true);
        }
    }
}

// A positive configured height is used as it is, even below 50. Otherwise a 720 pixel screen gives
// 90, and a 360 pixel screen gives 45, raised to 50.
int DesktopPlugin::BannerHeightPixels() const {
    if (config_.bannerHeightPixels > 0) return config_.bannerHeightPixels;
    return std::max(50, AppServices::Instance().ScreenHeight() / 8);
}

// Names are compared exactly, case included. Only the first argument is read, and a missing one
// becomes an empty string. The call returns nothing; replies travel through Answer.
void DesktopPlugin::CallStatic(const std::string& className, const std::string& method,
                               const std::vector<std::string>& args) {
    if (className != config_.className) {
        Log::Error("DesktopPlugin: no class " + className + " (called " + method + ")");
        return;
    }
    const std::string arg = args.empty() ? std::string() : args.front();
    if (method == "UMengStart") {
        Start();
    } else if (method == "ChangeLanguage_cn") {
        // Texts are chosen when a view is built, so a view already on screen keeps its language,
        // apart from the video's countdown, which Update rewrites.
        language_ = "cn";
    } else if (method == "ChangeLanguage_en") {
        language_ = "en";
    } else if (method == "GetCountry") {
        Answer("SetCountry", config_.country);
    } else if (method == "GetPara") {
        Answer("SetHuaWeiPara", config_.domestic ? config_.package : config_.appCode + "|" + config_.package);
    } else if (method == "GetAppList") {
        Answer("SetAppList", Join(config_.installedApps, ","));
    } else if (method == "initLogin") {
        Login();
    } else if (method == "showOpen") {
        ShowOpen();
    } else if (method == "IsBannerReady") {
        // Nothing to say: a banner is always at hand.
    } else if (method == "ShowBanner") {
        ShowBanner();
    } else if (method == "HideBanner") {
        HideBanner();  // never echoed: the game answers an answer "HideBanner" with this very call
    } else if (method == "ShowAdmobInterstitial" || method == "ShowInterstitialJuHe" ||
               method == "ShowChartBoostInterstitial") {
        ShowInterstitial(method);
    } else if (method == "IsInterViewReady") {
        // Silent when none is loaded; a load under way sends this same answer when it completes.
        if (interLoaded_) Answer("ADInterIsReady");
    } else if (method == "ShowRewardVideo") {
        ShowReward();
    } else if (method == "IsRewardVideoReady") {
        if (rewardLoaded_) {
            Answer("RewardSuccess");
        } else {
            // The failure is answered first; if the format has ads to give, RewardSuccess follows
            // once the load is done.
            Answer("RewardFailed");
            LoadReward();
        }
    } else if (method == "RewardReload") {
        // Without clearing the flag LoadReward would return at once and the game would get no new
        // RewardSuccess. A load already under way simply continues.
        rewardLoaded_ = false;
        LoadReward();
    } else if (method == "showNative") {
        ShowNative();
    } else if (method == "closeNative") {
        nativeShowing_ = false;
        overlay_.Hide(Slot::Native);
    } else if (method == "IsNativeReady") {
        if (config_.nativeFill) Answer("onNativeSuccess");
    } else if (method == "onApp" || method == "onDownApp" || method == "ShowNewGame") {
        // Store links come from the promotion server: shown in the log, never handed to the system.
        Log::Info("DesktopPlugin: " + method + " would open the store at " + arg);
    } else if (method == "ShowExit" || method == "ExitGame" || method == "onVivoExitDialog") {
        ShowDialog(Say("要离开游戏吗？", "Leave the game?"), Say("下次再来玩哦！", "Come back and play again soon!"), true);
    } else if (method == "ShowYinSi") {
        ShowDialog(Say("隐私政策", "Privacy policy"),
                   Say("（插件的隐私政策页面）", "(the plugin's privacy policy page)"), false);
    } else if (method == "ShowZfcmJiSuan") {
        ShowDialog(Say("健康游戏提示", "Play time notice"),
                   Say("（插件的防沉迷提示）", "(the plugin's play time notice)"), false);
    } else if (method == "RateUs" || method == "ShowCommon" || method == "showReview") {
        ShowDialog(Say("喜欢这个游戏吗？", "Do you like the game?"),
                   Say("（商店的评分窗口）", "(the store's rating prompt)"), false);
    } else if (method == "showOpenBack" || method == "ShowSplash" || method == "MoreGameBtnClick" ||
               method == "showAuthority" || method == "GetQuanXian" || method == "addFirebaseInfo" ||
               method == "addFirebaseLevel") {
        // Known calls with neither view nor answer; listing them keeps them out of the
        // unknown-method warning below.
        Log::Info("DesktopPlugin: " + method + (arg.empty() ? "" : " " + arg));
    } else {
        Log::Warning("DesktopPlugin: unknown method " + method);
    }
}

// ---- start-up ----

void DesktopPlugin::Start() {
    if (started_) return;  // the overseas start-up starts twice
    started_ = true;
    if (!config_.advertId.empty())
        After(config_.answerDelaySeconds, [this] {
            PluginBridge::Instance().PostAnswer(config_.advertIdNode, "SetAdvertId", config_.advertId);
        });
    // Both loads take the same time, so the rewarded video, queued first, is also announced first.
    LoadReward();
    LoadInterstitial();
}

// Comes half a second after an ordinary answer would, at 0.55 seconds with the default delay.
void DesktopPlugin::Login() {
    After(config_.answerDelaySeconds + 0.5, [this] {
        PluginBridge::Instance().PostAnswer(config_.answerNode, config_.loginAnswer, "");
    });
}

// ---- open ad ----

void DesktopPlugin::ShowOpen() {
    if (openShowing_) return;  // one open ad at a time; the repeat gets no answers of its own
    if (!config_.openAdSucceeds) {
        // Queued in this order so that the failure arrives before the end. openShowing_ stays
        // false, so a later showOpen is tried afresh.
        Answer("onOpenFail");
        Answer("onOpenEnd");
        return;
    }
    openShowing_ = true;
    Answer("onOpenSuccess");
    if (config_.drawViews) {
        DesktopPluginOverlay::ViewSpec v;
        v.title = Say("开屏广告", "Open ad");
        v.body = Say("（插件的开屏广告）", "(the plugin's opening ad)");
        v.rgb = 0xF2624B;
        v.buttons = {{Say("跳过", "Skip"), Guarded(&DesktopPlugin::SkipOpenAd)}};
        Show(Slot::Splash, v);
    }
    After(config_.openAdSeconds, [this] { EndOpen(); });
}

void DesktopPlugin::SkipOpenAd() {
    EndOpen();
}

// Reached from the skip button and from the timer. The flag lets only the first through, so each
// ad shown sends one onOpenEnd.
void DesktopPlugin::EndOpen() {
    if (!openShowing_) return;
    openShowing_ = false;
    overlay_.Hide(Slot::Splash);
    Answer("onOpenEnd");
}

// ---- banner ----

void DesktopPlugin::ShowBanner() {
    // There is no test for a banner already showing: a repeated call rebuilds the strip and
    // answers the height again.
    bannerShowing_ = true;
    if (config_.drawViews) {
        DesktopPluginOverlay::ViewSpec v;
        v.shape = Shape::BottomStrip;
        v.title = Say("横幅广告", "Banner ad");
        v.heightPixels = BannerHeightPixels();
        v.rgb = 0x6C5CE7;
        v.buttons = {{"X", Guarded(&DesktopPlugin::CloseBanner)}};
        Show(Slot::Banner, v);
    }
    // Sent even when nothing is drawn. The strip and the answer use the same function, so the game
    // reserves the height that is drawn.
    Answer("getBannerHeight", std::to_string(BannerHeightPixels()));
}

void DesktopPlugin::HideBanner() {
    bannerShowing_ = false;
    overlay_.Hide(Slot::Banner);
}

// The close box's path: it hides the banner as the game's own call does, but also tells the game.
void DesktopPlugin::CloseBanner() {
    if (!bannerShowing_) return;
    HideBanner();
    Answer("CloseBanner");
}

// ---- interstitial ----

void DesktopPlugin::LoadInterstitial() {
    // interLoading_ keeps a second request from starting a parallel load. The fill setting is read
    // only here, so changing it does not stop a load already under way.
    if (interLoaded_ || interLoading_ || !config_.interstitialFill) return;
    interLoading_ = true;
    After(config_.loadSeconds, [this] {
        interLoading_ = false;
        interLoaded_ = true;
        Answer("ADInterIsReady");
    });
}

void DesktopPlugin::ShowInterstitial(const std::string& kind) {
    if (!interLoaded_ || interShowing_) {
        Log::Info("DesktopPlugin: " + kind + " ignored, no interstitial is loaded");
        return;
    }
    // The ad is used up when it shows, not when it closes; CloseInterstitial starts the next load.
    interLoaded_ = false;
    interShowing_ = true;
    if (config_.drawViews) {
        DesktopPluginOverlay::ViewSpec v;
        v.title = Say("插页广告", "Interstitial ad");
        v.body = Say("（插件的插页广告）", "(the plugin's full-screen ad)");
        v.rgb = 0x00A884;
        v.buttons = {{Say("关闭", "Close"), Guarded(&DesktopPlugin::CloseInterstitial)}};
        Show(Slot::Interstitial, v);
    }
    // Decided by visible, not drawViews: a headless run that draws its frames has nobody to press
    // the button and needs the timer too.
    if (!config_.visible) After(config_.interstitialSeconds, [this] { CloseInterstitial(); });
}

// With the default times the finish answer is due after 0.05 seconds and ADInterIsReady after
// about 1.05, so the game hears of the close before the next ad.
void DesktopPlugin::CloseInterstitial() {
    if (!interShowing_) return;
    interShowing_ = false;
    overlay_.Hide(Slot::Interstitial);
    Answer("HuaWeiInterFinish");
    LoadInterstitial();
}

// ---- rewarded video ----

void DesktopPlugin::LoadReward() {
    // Follows the same pattern as LoadInterstitial: it does nothing when a video is ready, when
    // one is loading or when the format has none to give.
    if (rewardLoaded_ || rewardLoading_ || !config_.rewardFill) return;
    rewardLoading_ = true;
    After(config_.loadSeconds, [this] {
        rewardLoading_ = false;
        rewardLoaded_ = true;
        Answer("RewardSuccess");
    });
}

void DesktopPlugin::ShowReward() {
    if (!rewardLoaded_ || rewardShowing_) {
        Answer("RewardClose");  // the game counts on one end answer per request
        LoadReward();
        return;
    }
    rewardLoaded_ = false;
    rewardShowing_ = true;
    rewardStarted_ = Now();
    // Numbers each showing. If showing 1 is ended early and showing 2 begins, the timer of 1 still
    // fires, but its copy no longer matches and it leaves 2 alone.
    const long generation = ++rewardGeneration_;
    if (config_.drawViews) {
        DesktopPluginOverlay::ViewSpec v;
        v.title = Say("激励视频", "Rewarded video");
        v.body = Say("视频播放中…", "The video is playing…");
        v.rgb = 0xE8860C;
        // The actions are written out because Guarded takes only methods without arguments, and
        // EndRewardVideo needs to know which button was pressed.
        std::weak_ptr<bool> alive = alive_;
        v.buttons = {{Say("关闭", "Close"),
                      [this, alive] {
                          if (!alive.expired()) EndRewardVideo(false);
                      }},
                     {Say("领取奖励", "Get the reward"), [this, alive] {
                          if (!alive.expired()) EndRewardVideo(true);
                      }}};
        Show(Slot::Reward, v);
        // Must follow Show, which creates the button's node. Index 1 is the second entry of
        // v.buttons.
        overlay_.SetButtonActive(Slot::Reward, 1, false);  // offered once the video has run
    }
    if (!config_.visible) {
        After(config_.rewardVideoSeconds, [this, generation] {
            if (rewardShowing_ && generation == rewardGeneration_)
                EndRewardVideo(config_.rewardOutcome == DesktopPluginConfig::RewardOutcome::Finish);
        });
    }
}

// Buttons and the headless timer both end here; the flag keeps it to one answer per showing.
void DesktopPlugin::EndRewardVideo(bool watched) {
    if (!rewardShowing_) return;
    rewardShowing_ = false;
    overlay_.Hide(Slot::Reward);
    Answer(watched ? "RewardFinish" : "RewardClose");
    LoadReward();
}

// ---- native ad ----

void DesktopPlugin::ShowNative() {
    // With no ads to give there is no answer at all, just as for IsNativeReady.
    if (!config_.nativeFill) return;
    nativeShowing_ = true;
    if (config_.drawViews) {
        DesktopPluginOverlay::ViewSpec v;
        v.shape = Shape::Card;
        v.title = Say("原生广告", "Native ad");
        v.body = Say("（插件的原生广告）", "(the plugin's native ad)");
        v.rgb = 0x2D9CDB;
        v.buttons = {{"X", Guarded(&DesktopPlugin::CloseNativeAd)}};
        Show(Slot::Native, v);
    }
    Answer("onNativeSuccess");
}

// The person's way to close the card, with an answer. The game's closeNative clears the same flag
// itself, so a click after it sends nothing.
void DesktopPlugin::CloseNativeAd() {
    if (!nativeShowing_) return;
    nativeShowing_ = false;
    overlay_.Hide(Slot::Native);
    Answer("onNativeClose");
}

// ---- dialogs ----

void DesktopPlugin::ShowDialog(const std::string& title, const std::string& body, bool withQuit) {
    // Headless, nobody could close a dialog, so none is opened. All dialogs share one slot, and a
    // new one replaces the last.
    if (!config_.visible) return;
    DesktopPluginOverlay::ViewSpec v;
    v.title = title;
    v.body = body;
    v.rgb = 0x3FA9F5;
    std::weak_ptr<bool> alive = alive_;
    if (withQuit)
        v.buttons.push_back({Say("退出", "Quit"), [this, alive] {
                                 if (!alive.expired()) CloseDialog(true);
                             }});
    v.buttons.push_back({withQuit ? Say("继续玩", "Keep playing") : Say("关闭", "Close"), [this, alive] {
                             if (!alive.expired()) CloseDialog(false);
                         }});
    overlay_.Show(Slot::Dialog, v);
}

// Sends no answer to the game. The dialog goes first; without an engine, quitting does nothing
// more than that.
void DesktopPlugin::CloseDialog(bool quit) {
    overlay_.Hide(Slot::Dialog);
    if (quit)
        if (Engine* e = Engine::TryGet()) e->RequestQuit(0);
}

}  // namespace sea
