// The desktop stand-in of the native plugin: each call gets exactly the answers the game relies on,
// on a later frame and at the agreed node; headless it answers by itself, windowed it draws its ads
// over every canvas and takes the pointer on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/services/DesktopPlugin.h"
#include "platform/services/PluginBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Button.h"

namespace {

using sea::DesktopPlugin;
using sea::DesktopPluginConfig;
using Slot = sea::DesktopPluginOverlay::Slot;

// Call passes this name on every call. Under another class name the plugin answers nothing and
// logs the refusal, as CallsToAnotherClassAreRefused checks.
constexpr const char* kClass = "com.zorbel.androidplugin.ADManager";

// One call of a table row. The row runner steps one frame after every call and adds thenWait on
// top, so a zero wait still lets a frame pass before the next call.
struct CallStep {
    std::string method;
    std::string arg = "";
    double thenWait = 0;  ///< real seconds to run after the call
};
// The node defaults to the usual receiver, so a row names it only when the answer goes elsewhere,
// as SetAdvertId does.
struct Expected {
    std::string name;
    std::string arg = "";
    std::string node = "MyADManager";
};
struct Case {
    const char* what;
    // An empty function, written {} in the table, keeps the default config; the test checks for
    // it, because calling an empty std::function throws.
    std::function<void(DesktopPluginConfig&)> config;
    std::vector<CallStep> steps;
    std::vector<Expected> answers;
};

// gtest finds this through the argument's namespace, so it must stay beside Case. A failing row
// then prints its description instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class DesktopPluginTest : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    // The reference is taken before the move, because the unique_ptr is null afterwards. The
    // bridge then holds the plugin, so the reference must not be used once another plugin has been
    // installed.
    DesktopPlugin& Use(const DesktopPluginConfig& config) {
        auto plugin = std::make_unique<DesktopPlugin>(config);
        DesktopPlugin& ref = *plugin;
        sea::PluginBridge::Instance().Install(std::move(plugin));
        return ref;
    }
    // An empty arg becomes an empty argument list, not a list with one empty string, so calls
    // without arguments look that way to the plugin.
    void Call(const std::string& method, const std::string& arg = "") {
        sea::PluginBridge::Instance().CallStatic(kClass, method, arg.empty() ? std::vector<std::string>{}
                                                                             : std::vector<std::string>{arg});
    }
    // Both nodes are bare: no component takes the answers, and the tests read them from the trace
    // instead. A failed ASSERT here leaves only this helper, not the test that called it.
    void Receivers() {
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "MyADManager"}, {"name": "Canvas_Start_Honor_overseas"}]})"));
    }
    // Returns every answer traced so far, in trace order, not just the new ones. Comparisons with
    // a whole list therefore cover the run from its start, and back() is the latest answer.
    std::vector<Expected> Answers() const {
        std::vector<Expected> out;
        for (const auto& e : TraceEvents("answer")) out.push_back({e["name"], e["arg"], e["node"]});
        return out;
    }
};

// The vector comparison in EXPECT_EQ needs this. The node counts too, so a right answer sent to
// the wrong node fails.
bool operator==(const Expected& a, const Expected& b) {
    return a.name == b.name && a.arg == b.arg && a.node == b.node;
}
void PrintTo(const Expected& e, std::ostream* out) { *out << e.node << "." << e.name << "(" << e.arg << ")"; }

// Each row gives a description, a config change, the calls and the complete list of answers in
// order. For example, UMengStart with 2 seconds brings RewardSuccess and ADInterIsReady;
// ShowRewardVideo with 3 more brings RewardFinish, then RewardSuccess for the next video. An extra
// answer fails a row just as a missing one does, which is how the rows with repeated calls show
// that the repeat adds nothing.
const Case kCases[] = {
    {"GetCountry", {}, {{"GetCountry"}}, {{"SetCountry", "US"}}},
    {"GetPara overseas", {}, {{"GetPara"}}, {{"SetHuaWeiPara", "103258977|com.seaside.family.adventure"}}},
    {"GetPara domestic", [](DesktopPluginConfig& c) { c = DesktopPluginConfig::ForChannel("Oppo", false); },
     {{"GetPara"}}, {{"SetHuaWeiPara", "com.seaside.family.adventure.cn"}}},
    {"GetAppList", [](DesktopPluginConfig& c) { c.installedApps = {"com.a", "com.b"}; }, {{"GetAppList"}},
     {{"SetAppList", "com.a,com.b"}}},
    {"ShowBanner answers its height, HideBanner nothing", {}, {{"ShowBanner"}, {"HideBanner"}, {"HideBanner"}},
     {{"getBannerHeight", "90"}}},
    {"banner of a given height", [](DesktopPluginConfig& c) { c.bannerHeightPixels = 150; }, {{"ShowBanner"}},
     {{"getBannerHeight", "150"}}},
    {"open ad shows then ends; a repeat meanwhile is ignored", {}, {{"showOpen"}, {"showOpen", "", 4}},
     {{"onOpenSuccess"}, {"onOpenEnd"}}},
    {"open ad that fails", [](DesktopPluginConfig& c) { c.openAdSucceeds = false; }, {{"showOpen", "", 1}},
     {{"onOpenFail"}, {"onOpenEnd"}}},
    {"login", {}, {{"initLogin", "", 1}}, {{"onVivoLoginCallBack"}}},
    {"the other login answer", [](DesktopPluginConfig& c) { c.loginAnswer = "VivoLoginEnd"; }, {{"initLogin", "", 1}},
     {{"VivoLoginEnd"}}},
    {"native ad", {}, {{"IsNativeReady"}, {"showNative"}, {"closeNative"}}, {{"onNativeSuccess"}, {"onNativeSuccess"}}},
    {"no native ads", [](DesktopPluginConfig& c) { c.nativeFill = false; }, {{"IsNativeReady"}, {"showNative"}}, {}},
    {"start loads a video and an interstitial", {}, {{"UMengStart", "", 2}, {"UMengStart", "", 2}},
     {{"RewardSuccess"}, {"ADInterIsReady"}}},
    {"start sends the advertising id", [](DesktopPluginConfig& c) { c.advertId = "ad-7"; }, {{"UMengStart", "", 2}},
     {{"SetAdvertId", "ad-7", "Canvas_Start_Honor_overseas"}, {"RewardSuccess"}, {"ADInterIsReady"}}},
    {"video watched to the end, then the next one loads", {},
     {{"UMengStart", "", 2}, {"ShowRewardVideo", "", 3}},
     {{"RewardSuccess"}, {"ADInterIsReady"}, {"RewardFinish"}, {"RewardSuccess"}}},
    {"video closed early", [](DesktopPluginConfig& c) { c.rewardOutcome = DesktopPluginConfig::RewardOutcome::Close; },
     {{"UMengStart", "", 2}, {"ShowRewardVideo", "", 1.5}},
     {{"RewardSuccess"}, {"ADInterIsReady"}, {"RewardClose"}}},
    {"video asked for before one loaded", {}, {{"ShowRewardVideo", "", 2}}, {{"RewardClose"}, {"RewardSuccess"}}},
    {"video readiness", {}, {{"IsRewardVideoReady", "", 2}, {"IsRewardVideoReady"}},
     {{"RewardFailed"}, {"RewardSuccess"}, {"RewardSuccess"}}},
    {"no videos at all", [](DesktopPluginConfig& c) { c.rewardFill = false; },
     {{"UMengStart", "", 2}, {"IsRewardVideoReady"}, {"ShowRewardVideo", "", 2}}, {{"ADInterIsReady"}, {"RewardFailed"}, {"RewardClose"}}},
    {"interstitial shown, closed and loaded again", {},
     {{"UMengStart", "", 2}, {"ShowAdmobInterstitial", "", 3.5}, {"ShowInterstitialJuHe"}},
     {{"RewardSuccess"}, {"ADInterIsReady"}, {"HuaWeiInterFinish"}, {"ADInterIsReady"}}},
    {"interstitial asked for before one loaded", {}, {{"ShowChartBoostInterstitial", "", 3}, {"IsInterViewReady"}}, {}},
    {"calls without answers", {},
     {{"ChangeLanguage_cn"}, {"IsBannerReady"}, {"showAuthority"}, {"GetQuanXian"}, {"showOpenBack"}, {"ShowSplash"},
      {"MoreGameBtnClick"}, {"RateUs"}, {"ShowCommon"}, {"showReview"}, {"ShowExit"}, {"ExitGame"}, {"onVivoExitDialog"},
      {"ShowYinSi"}, {"ShowZfcmJiSuan"}, {"addFirebaseInfo", "SceneLoadEnd:Map"}, {"addFirebaseLevel", "3"},
      {"onApp", "market://details?id=x"}, {"onDownApp", "https://example.org/x.apk"}, {"ShowNewGame", "x"}, {"RewardReload", "", 0.5}},
     {}},
};

class DesktopPluginConformance : public DesktopPluginTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DesktopPluginConformance, AnswersExactlyAsTheGameExpects) {
    const Case& c = GetParam();
    DesktopPluginConfig config;
    // The change must come before Use, which builds the plugin from this config.
    if (c.config) c.config(config);
    Use(config);
    Receivers();
    for (const CallStep& s : c.steps) {
        // The count is taken anew for each call, since answers to earlier steps are already in the
        // trace. It must be unchanged right after the call, because an answer may only come on a
        // later frame.
        const size_t before = TraceEvents("answer").size();
        Call(s.method, s.arg);
        EXPECT_EQ(TraceEvents("answer").size(), before) << s.method << " was answered inside the call";
        HeadlessRun::Step();
        if (s.thenWait > 0) StepSeconds(s.thenWait);
    }
    // Half a second more lets late answers arrive, both those still due after the last call and
    // surplus ones that would break the exact match.
    StepSeconds(0.5);
    EXPECT_EQ(Answers(), c.answers);
    // A method the plugin does not know also yields no answers, so without this check a misspelt
    // name in a row that expects none would pass.
    EXPECT_FALSE(Logs().Contains("DesktopPlugin: unknown method"));
}

// Makes one test per row, so a new row in kCases needs no other change. The tests are numbered by
// position, and PrintTo supplies the readable description.
INSTANTIATE_TEST_SUITE_P(Calls, DesktopPluginConformance, ::testing::ValuesIn(kCases));

TEST_F(DesktopPluginTest, EveryVideoRequestEndsWithExactlyOneFinishOrClose) {
    Use({});
    Receivers();
    Call("UMengStart");
    StepSeconds(2);
    // Requests while one plays, one right after it ends, and some with nothing loaded.
    int requests = 0;
    // These waits place the seven requests about 0, 0.02, 0.14, 0.36, 1.58, 1.6 and 4.62 seconds
    // after the first one.
    for (double wait : {0.0, 0.1, 0.2, 1.2, 0.0, 3.0, 0.3}) {
        Call("ShowRewardVideo");
        ++requests;
        // The extra 0.02 seconds keep time moving even where the wait is 0.0.
        StepSeconds(wait + 0.02);
    }
    // The last request may have started a video, so its end needs time to arrive; in the table a
    // default video finishes within 3 seconds.
    StepSeconds(4);
    int ends = 0;
    // Either kind of end counts as one, because the comparison adds 0 or 1. Seven requests must
    // give a total of seven, whichever of them played and whichever were turned down.
    for (const auto& a : Answers()) ends += a.name == "RewardFinish" || a.name == "RewardClose";
    EXPECT_EQ(ends, requests);
}

TEST_F(DesktopPluginTest, CallsToAnotherClassAreRefused) {
    Use({});
    Receivers();
    // Goes to the bridge directly because Call always uses kClass. GetCountry would be answered
    // under that class, so the silence here comes from the class name alone.
    sea::PluginBridge::Instance().CallStatic("com.other.Plugin", "GetCountry", {});
    StepSeconds(0.5);
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(Logs().Contains("DesktopPlugin: no class com.other.Plugin (called GetCountry)"));
}

TEST_F(DesktopPluginTest, LinksFromOutsideAreOnlyLogged) {
    Use({});
    Receivers();
    // The argument holds a shell substitution, and the expected log line repeats it character for
    // character: the text is reported, not expanded. The empty "url" trace adds that no opening of
    // an address was recorded.
    Call("onApp", "https://example.org/$(touch /tmp/x)");
    StepSeconds(0.2);
    EXPECT_TRUE(Logs().Contains("DesktopPlugin: onApp would open the store at https://example.org/$(touch /tmp/x)"));
    EXPECT_TRUE(TraceEvents("url").empty());
}

// ---- windowed: the simulated views ----

class DesktopPluginViewsTest : public DesktopPluginTest {
  protected:
    // Both flags matter: with drawViews alone the views are drawn but let the pointer through, as
    // the headless picture test shows. The video is set to 2 seconds so the tests know when its
    // reward button is due.
    void SetUp() override {
        DesktopPluginConfig c;
        c.visible = true;
        c.drawViews = true;
        c.rewardVideoSeconds = 2;
        plugin_ = &Use(c);
        // A game button where the views lie: it must never hear a tap meant for them.
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "MyADManager"},
            {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1000},
               {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
                "screenMatchMode": "Expand"}, {"type": "GraphicRaycaster"}],
             "children": [{"name": "Under", "rect": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})"));
        // Under stretches over the whole canvas, so a tap that slips past a view lands on it and
        // raises gameTaps_.
        Get<sea::Button>("Canvas/Under")->onClick.AddListener([this] { ++gameTaps_; });
    }
    // Builds the path from the overlay root: slot "Reward" with rest "Card/Button1" gives
    // root/Reward/Card/Button1. Without a rest there is no trailing slash, and the path names the
    // view itself.
    std::string ViewPath(const std::string& slot, const std::string& rest = "") const {
        return std::string(sea::DesktopPluginOverlay::kRootName) + "/" + slot + (rest.empty() ? "" : "/" + rest);
    }
    // Not owned: the bridge holds the plugin, so this is valid only while that plugin stays
    // installed.
    DesktopPlugin* plugin_ = nullptr;
    int gameTaps_ = 0;
};

TEST_F(DesktopPluginViewsTest, TheRewardedVideoCoversTheGameAndOffersTheRewardOnceItHasRun) {
    Call("UMengStart");
    StepSeconds(2);
    Call("ShowRewardVideo");
    HeadlessRun::Step();
    sea::Node* view = Find(ViewPath("Reward"));
    ASSERT_NE(view, nullptr);
    // The view lives in the persistent scene, so loading another game scene does not take it away.
    EXPECT_EQ(view->GetScene(), &GetEngine().PersistentScene());
    auto* canvas = Find(sea::DesktopPluginOverlay::kRootName)->GetComponent<sea::Canvas>();
    // 1000 is the sorting order of the game canvas from SetUp; the overlay must lie above it to be
    // seen and to get the taps first.
    EXPECT_GT(canvas->SortingOrder(), 1000);
    EXPECT_FALSE(Find(ViewPath("Reward", "Card/Button1"))->ActiveSelf());  // no reward before the end

    Tap(sea::Vec2{100, 100});  // the dark cover takes the tap
    EXPECT_EQ(gameTaps_, 0);
    // Just past the 2 seconds set in SetUp, when the reward button must have appeared.
    StepSeconds(2.2);
    ASSERT_TRUE(Find(ViewPath("Reward", "Card/Button1"))->ActiveSelf());
    Tap(ViewPath("Reward", "Card/Button1"));
    // Kept short on purpose: once a video has finished the next one loads and answers
    // RewardSuccess, which would replace RewardFinish as the last answer.
    StepSeconds(0.2);
    EXPECT_EQ(Find(ViewPath("Reward")), nullptr);
    EXPECT_EQ(Answers().back().name, "RewardFinish");
    EXPECT_EQ(gameTaps_, 0);
    // The same point as the first tap. That it now reaches Under proves the earlier zero was due
    // to the cover and not to a tap that missed the button.
    Tap(sea::Vec2{100, 100});
    EXPECT_EQ(gameTaps_, 1);  // the game has the pointer again
}

TEST_F(DesktopPluginViewsTest, AVideoClosedEarlyAnswersClose) {
    Call("UMengStart");
    StepSeconds(2);
    Call("ShowRewardVideo");
    HeadlessRun::Step();
    // Only one frame into the 2-second video, so this button ends it before the reward is earned.
    Tap(ViewPath("Reward", "Card/Button0"));
    StepSeconds(0.2);
    EXPECT_EQ(Answers().back().name, "RewardClose");
    EXPECT_FALSE(plugin_->RewardShowing());
}

TEST_F(DesktopPluginViewsTest, TheBannerStripKeepsItsPixelHeightAndItsCloseBoxAnswers) {
    // Changes the config of the installed plugin, so it must precede ShowBanner for the strip to
    // be built with this height.
    plugin_->MutableConfig().bannerHeightPixels = 120;
    Call("ShowBanner");
    HeadlessRun::Step();
    sea::Node* strip = Find(ViewPath("Banner"));
    ASSERT_NE(strip, nullptr);
    const float factor = Find(sea::DesktopPluginOverlay::kRootName)->GetComponent<sea::Canvas>()->ScaleFactor();
    // RectSize is in canvas units and the scale factor turns them into pixels: at a factor of 0.5
    // the strip would have to be 240 units high to give 120.
    EXPECT_NEAR(strip->RectSize().y * factor, 120, 0.5);
    EXPECT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "MyADManager"}]})", "Other"));  // views outlive scenes
    EXPECT_NE(Find(ViewPath("Banner")), nullptr);
    Tap(ViewPath("Banner", "Corner0/Button0"));
    StepSeconds(0.2);
    EXPECT_EQ(Find(ViewPath("Banner")), nullptr);
    EXPECT_EQ(Answers().back().name, "CloseBanner");
    // Showing it again proves that the close box leaves the banner usable, and then covers the
    // other way to remove it, HideBanner from the game.
    Call("ShowBanner");
    HeadlessRun::Step();
    Call("HideBanner");
    HeadlessRun::Step();
    EXPECT_EQ(Find(ViewPath("Banner")), nullptr);
}

TEST_F(DesktopPluginViewsTest, TheSplashEndsByItselfOrWhenSkipped) {
    Call("showOpen");
    HeadlessRun::Step();
    EXPECT_NE(Find(ViewPath("Splash")), nullptr);
    // Nobody taps here, so the splash must run out within 3.2 seconds. Only then can the second
    // showOpen count, since a repeat during an open ad is ignored.
    StepSeconds(3.2);
    EXPECT_EQ(Find(ViewPath("Splash")), nullptr);
    EXPECT_EQ(Answers().back().name, "onOpenEnd");
    Call("showOpen");
    HeadlessRun::Step();
    Tap(ViewPath("Splash", "Card/Button0"));
    StepSeconds(0.2);
    EXPECT_EQ(Find(ViewPath("Splash")), nullptr);
    EXPECT_EQ(gameTaps_, 0);
}

TEST_F(DesktopPluginViewsTest, TheNativeCardAndTheInterstitialCloseWithTheirAnswers) {
    // The start call is needed for the interstitial: one asked for before it has loaded is not
    // shown and brings no answers.
    Call("UMengStart");
    StepSeconds(2);
    Call("showNative");
    HeadlessRun::Step();
    Tap(ViewPath("Native", "Card/Button0"));
    Call("ShowAdmobInterstitial");
    HeadlessRun::Step();
    StepSeconds(3);  // windowed, an interstitial waits for its close button
    EXPECT_TRUE(plugin_->InterstitialShowing());
    Tap(ViewPath("Interstitial", "Card/Button0"));
    StepSeconds(0.2);
    std::vector<std::string> names;
    for (const auto& a : Answers()) names.push_back(a.name);
    // The whole history is compared, so each close must answer once and in the order of the taps.
    EXPECT_EQ(names, (std::vector<std::string>{"RewardSuccess", "ADInterIsReady", "onNativeSuccess", "onNativeClose",
                                               "HuaWeiInterFinish"}));
    EXPECT_EQ(gameTaps_, 0);
}

TEST_F(DesktopPluginTest, HeadlessPicturesShowTheAdsButLetThePointerThrough) {
    DesktopPluginConfig c;
    // Only drawViews is set, so the ads appear in pictures while the plugin still runs them
    // without a person.
    c.drawViews = true;
    Use(c);
    Receivers();
    Call("showOpen");
    HeadlessRun::Step();
    sea::Node* splash = Find(std::string(sea::DesktopPluginOverlay::kRootName) + "/Splash");
    ASSERT_NE(splash, nullptr);
    auto* group = splash->GetComponent<sea::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // A CanvasGroup that does not block raycasts lets taps pass to whatever lies beneath the
    // splash.
    EXPECT_FALSE(group->BlocksRaycasts());
    StepSeconds(3.2);  // nobody skips it: it ends by itself
    EXPECT_EQ(Answers().back().name, "onOpenEnd");
    Call("ShowExit");  // no dialog waits for a person who is not there
    HeadlessRun::Step();
    EXPECT_EQ(Find(std::string(sea::DesktopPluginOverlay::kRootName) + "/Dialog"), nullptr);
}

TEST_F(DesktopPluginViewsTest, TheExitDialogQuitsOnlyWhenAsked) {
    Call("ShowExit");
    HeadlessRun::Step();
    // Button1 must close the dialog without a quit request. The dialog is then opened through the
    // other call, onVivoExitDialog, and Button0 makes the request, so both calls and both buttons
    // are covered.
    Tap(ViewPath("Dialog", "Card/Button1"));  // keep playing
    EXPECT_FALSE(GetEngine().QuitRequested());
    EXPECT_EQ(Find(ViewPath("Dialog")), nullptr);
    Call("onVivoExitDialog");
    HeadlessRun::Step();
    Tap(ViewPath("Dialog", "Card/Button0"));
    EXPECT_TRUE(GetEngine().QuitRequested());
}

}  // namespace
