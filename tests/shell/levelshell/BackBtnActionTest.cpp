// The back key per ad channel, pressed through the Escape key, with an ad manager of that channel,
// and the plugin and the exit dialogs replaced by recorders that write into one call list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/PluginBridge.h"
#include "shell/BackActionType.h"
#include "shell/BackBtnAction.h"
#include "shell/ExitCalls.h"
#include "shell/GameSceneRunManager.h"
#include "shell/NativeLoadingView.h"
#include "shell/register.h"
#include "shell/register_levelshell.h"

using seaside::ADType;
using seaside::BackActionType;

namespace {

// Points at the running fixture's list. It is null outside a test, and the recorders check for
// that because they can be called when no list exists.
std::vector<std::string>* gCalls = nullptr;

/// A native-ad loading view that reports its end.
class RecordingNativeView : public seaside::NativeLoadingView {
  public:
    // The finish callback is dropped, so this view never reports an end through Play; what is
    // recorded is the AnimEnd call.
    void Play(std::function<void()>) override {}
    void AnimEnd() {
        if (gCalls) gCalls->push_back("animEnd");
    }
};

/// Notes the ad manager's native-ad close and Vivo exit dialog.
class RecordingPlugin : public sea::NativePlugin {
  public:
    // Notes two method names and ignores the rest, so unrelated plugin traffic does not disturb
    // the exact comparison of the call list.
    void CallStatic(const std::string&, const std::string& method, const std::vector<std::string>&) override {
        if (!gCalls) return;
        if (method == "closeNative") gCalls->push_back("closeNative");
        if (method == "onVivoExitDialog") gCalls->push_back("vivoExit");
    }
};

/// Stands in for an exit dialog with recommendations.
class RecordingDialog : public sea::Component {
  public:
    // Registered under a dialog's type name by the default-route test; the other tests replace the
    // dialogs with a handler.
    void Show() {
        if (gCalls) gCalls->push_back("show");
    }
};

// One row of the table: the channel and state to set up, the number of presses, and the exact
// calls expected. The rows are filled by position, so a field added or moved here shifts the
// meaning of each row's values.
struct Case {
    const char* name;
    ADType channel;
    BackActionType type = BackActionType::ExitGame;
    // Set just before the key is pressed. Most paused rows use 0; the Google one uses 0.1, so a
    // merely slowed game is also expected to ignore the key.
    float timeScale = 1;
    int presses = 1;
    /// guoNei: the channel is domestic (as the manager's default list has it).
    bool nativeShowing = false, guoNei = false, oppoGame = false, vivoJuHe = false, vivoErTong = false;
    // Compared in full and in order; an empty list means the key must cause no recorded call.
    std::vector<std::string> expected;
};

const ADType kGoogle = ADType::Google, kTencent = ADType::Tencent, kHonor = ADType::Honor,
             kHaiWai = ADType::HonorHaiWai, kOppo = ADType::Oppo, kVivo = ADType::Vivo;
const BackActionType kExit = BackActionType::ExitGame;

// After the name, channel and action come the time scale, the presses, then five flags:
// nativeShowing, guoNei, oppoGame, vivoJuHe, vivoErTong. For example,
// VivoAggregatedRecommendsGames has false, true, false, true, false: a domestic channel with
// vivoJuHe set and no native ad showing. Setting the last flag as well gives the children's row,
// whose expected call changes from the dialog to vivoExit.
const std::vector<Case> kCases{
    // A native ad on screen: only channels that show native ads close it, Google never does.
    {"NativeAdOnGoogleIsLeftAlone", kGoogle, kExit, 1, 1, true, false, false, false, false, {}},
    {"NativeAdOnHonorIsClosed",
     kHonor,
     kExit,
     1,
     1,
     true,
     true,
     false,
     false,
     false,
     {"closeNative", "animEnd"}},
    {"NativeAdOnAChannelWithoutThemBlocksTheKey",
     kTencent,
     kExit,
     1,
     1,
     true,
     false,
     false,
     false,
     false,
     {}},
    // The plugin's interstitial on the first press of the run, its exit dialog afterwards.
    {"TencentTwiceShowsCommonThenExit",
     kTencent,
     kExit,
     1,
     2,
     false,
     false,
     false,
     false,
     false,
     {"plugin:ShowCommon", "plugin:ShowExit"}},
    {"TencentDoesNotTestTheTimeScale",
     kTencent,
     kExit,
     0,
     1,
     false,
     false,
     false,
     false,
     false,
     {"plugin:ShowCommon"}},
    {"VivoPausedDoesNothing", kVivo, kExit, 0, 1, false, true, false, false, false, {}},
    {"VivoWithoutAggregationUsesItsOwnDialog",
     kVivo,
     kExit,
     1,
     1,
     false,
     true,
     false,
     false,
     false,
     {"vivoExit"}},
    {"VivoAggregatedRecommendsGames",
     kVivo,
     kExit,
     1,
     1,
     false,
     true,
     false,
     true,
     false,
     {"dialog:ExitWithRecommendedGame"}},
    {"VivoChildrensBuildUsesItsOwnDialog", kVivo, kExit, 1, 1, false, true, false, true, true, {"vivoExit"}},
    {"OppoGameCentreExits", kOppo, kExit, 1, 1, false, true, true, false, false, {"plugin:ExitGame"}},
    {"OppoGameCentrePausedDoesNothing", kOppo, kExit, 0, 1, false, true, true, false, false, {}},
    {"OppoStoreRecommendsGames",
     kOppo,
     kExit,
     1,
     1,
     false,
     true,
     false,
     false,
     false,
     {"dialog:ExitWithRecommendedGame"}},
    {"HonorRecommendsGames",
     kHonor,
     kExit,
     1,
     1,
     false,
     true,
     false,
     false,
     false,
     {"dialog:ExitWithRecommendedGame"}},
    {"HonorPausedDoesNothing", kHonor, kExit, 0, 1, false, true, false, false, false, {}},
    {"GoogleRecommendsOverseasGames",
     kGoogle,
     kExit,
     1,
     1,
     false,
     false,
     false,
     false,
     false,
     {"dialog:ExitWithRecommendedGame_HonorOverseas"}},
    {"HonorOverseasRecommendsOverseasGames",
     kHaiWai,
     kExit,
     1,
     1,
     false,
     false,
     false,
     false,
     false,
     {"dialog:ExitWithRecommendedGame_HonorOverseas"}},
    {"GooglePausedDoesNothing", kGoogle, kExit, 0.1f, 1, false, false, false, false, false, {}},
    {"BackToMapIgnoresTheKey",
     kTencent,
     BackActionType::BackToMap,
     1,
     1,
     false,
     false,
     false,
     false,
     false,
     {}},
    {"BackToStartIgnoresTheKey",
     kGoogle,
     BackActionType::BackToStart,
     1,
     1,
     false,
     false,
     false,
     false,
     false,
     {}},
};

// Gives the spelling that the scene JSON uses for backActionType, so these strings must match the
// registered enum names.
std::string TypeName(BackActionType t) {
    switch (t) {
        case BackActionType::ExitGame:
            return "ExitGame";
        case BackActionType::BackToMap:
            return "BackToMap";
        case BackActionType::BackToStart:
            return "BackToStart";
    }
    // Reached only for a value outside the three cases.
    return "";
}

// Loads a scene with the back-key component and a native view, adds an ad manager of the wanted
// channel, and gathers what the plugin, the exit handlers and the view report into calls_. The
// recorders reach that list through gCalls or a captured this, so SetUp connects them and TearDown
// disconnects them.
class BackBtnActionTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        seaside::RegisterShell(r);
        seaside::RegisterLevelShell(r);
        r.Add<RecordingNativeView, seaside::NativeLoadingView>("RecordingNativeView")
            .Method("AnimEnd", &RecordingNativeView::AnimEnd);
        // A static that the first press turns off; without this, the result would depend on which
        // test ran earlier.
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        gCalls = &calls_;
        sea::PluginBridge::Instance().Install(std::make_unique<RecordingPlugin>());
        seaside::ExitCalls::SetPluginHandler([this](const std::string& m) { calls_.push_back("plugin:" + m); });
        seaside::ExitCalls::SetDialogHandler([this](const std::string& t) { calls_.push_back("dialog:" + t); });
    }
    void TearDown() override {
        seatest::ResetAdState();
        // Both handlers capture this, so they must be removed before the fixture is destroyed.
        seaside::ExitCalls::SetPluginHandler(nullptr);
        seaside::ExitCalls::SetDialogHandler(nullptr);
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        // The installed plugin is not removed here; with gCalls null it records nothing instead of
        // writing to a destroyed list.
        gCalls = nullptr;
    }
    bool LoadBackKeyScene(BackActionType type) {
        return LoadSceneJson(R"({"nodes": [
            {"name": "Back", "components": [{"type": "BackBtnAction", "backActionType": ")" +
                             TypeName(type) + R"("}]},
            {"name": "NativeLoading", "components": [{"type": "RecordingNativeView"}]}]})");
    }
    /// A fresh ad manager of the channel in the scene loaded last.
    seaside::MyADManager* UseAdManager(ADType channel, const std::function<void(seaside::MyADManager&)>& more = {}) {
        // Drops the manager of the previous case first, since the table test adds a new one for
        // each row.
        seatest::ResetAdState();
        return seatest::AddAdManager(*this, [&](seaside::MyADManager& a) {
            // The channel is set before `more` runs, so `more` can rely on it or change it.
            a.aDType = channel;
            if (more) more(a);
        });
    }

    std::vector<std::string> calls_;
};

TEST_F(BackBtnActionTest, EachChannelLeavesTheGameItsOwnWay) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row clears the list and restores the
        // first-press flag itself. Otherwise the second Tencent row would start with ShowExit.
        calls_.clear();
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        ASSERT_TRUE(LoadBackKeyScene(c.type));
        seaside::MyADManager* ad = UseAdManager(c.channel, [&c](seaside::MyADManager& a) {
            a.isOppoGame = c.oppoGame;
            a.isVivoJuHe = c.vivoJuHe;
            a.isVivoErTongYouXi = c.vivoErTong;
        });
        ASSERT_NE(ad, nullptr);
        // guoNei is not fed to the manager: this checks that the manager derives the same value
        // from the channel.
        EXPECT_EQ(ad->IsGuoNei(), c.guoNei);
        // Gives the scene and the manager a frame at normal speed before the row's ad flag and
        // time scale are applied.
        Step();
        ad->isNativeADShowing = c.nativeShowing;
        GetEngine().Time().SetTimeScale(c.timeScale);
        // With two presses, the Tencent row expects ShowCommon from the first and ShowExit from
        // the second.
        for (int i = 0; i < c.presses; ++i) Key("Escape");
        Step(3);
        // The engine is shared by the rows, so a paused row must not leave the next one paused.
        GetEngine().Time().SetTimeScale(1);
        EXPECT_EQ(calls_, c.expected);
    }
}

TEST_F(BackBtnActionTest, ThePluginPathsLogWhatTheyCall) {
    ASSERT_TRUE(LoadBackKeyScene(BackActionType::ExitGame));
    ASSERT_NE(UseAdManager(ADType::Tencent), nullptr);
    Step();
    Key("Escape");
    // The first press has turned the first-press flag off, so this one takes the exit path.
    Key("Escape");
    EXPECT_TRUE(TraceHas("log", "Zorbel ShowCommon"));
    EXPECT_TRUE(TraceHas("log", "Zorbel ShowExit"));
    EXPECT_FALSE(seaside::GameSceneRunManager::IsFirstClickExitBtn);
}

TEST_F(BackBtnActionTest, WithoutAnAdManagerTheKeyAndExitDoNothing) {
    ASSERT_TRUE(LoadBackKeyScene(BackActionType::ExitGame));
    Step();
    Key("Escape");
    // Calls Exit directly as well, so the missing manager is covered on both ways in.
    GetEngine().FindNode("Back")->GetComponent<seaside::BackBtnAction>()->Exit();
    Step();
    EXPECT_TRUE(calls_.empty());
    // Still true: a press that did nothing does not use up the first press.
    EXPECT_TRUE(seaside::GameSceneRunManager::IsFirstClickExitBtn);
}

// Without a handler, a dialog request finds the dialog component by its registered type name.
TEST_F(BackBtnActionTest, TheDefaultDialogRouteCallsShowOnTheRegisteredType) {
    // Removes the handler that SetUp installed, as it would otherwise take the request before the
    // default route is tried.
    seaside::ExitCalls::SetDialogHandler(nullptr);
    sea::TypeRegistry::Instance()
        .Add<RecordingDialog, sea::Component>("ExitWithRecommendedGame_HonorOverseas")
        .Method("Show", &RecordingDialog::Show);
    // The dialog's node is inactive, so the default route has to find components on inactive nodes
    // too. backActionType is left out, so the component's default applies, and the key must still
    // lead to the exit dialog.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
        {"name": "Back", "components": [{"type": "BackBtnAction"}]},
        {"name": "Dialog", "active": false, "components": [{"type": "ExitWithRecommendedGame_HonorOverseas"}]}]})"));
    ASSERT_NE(UseAdManager(ADType::Google), nullptr);
    Step();
    Key("Escape");
    EXPECT_EQ(calls_, std::vector<std::string>{"show"});
}

}  // namespace
