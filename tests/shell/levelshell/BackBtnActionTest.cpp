// The back key per ad channel, pressed through the Escape key, with the plugin and the exit
// dialogs replaced by recorders that write into the stand-in ad manager's call list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/BackActionType.h"
#include "shell/BackBtnAction.h"
#include "shell/ExitCalls.h"
#include "shell/GameSceneRunManager.h"
#include "shell/NativeLoadingView.h"
#include "shell/levelshell/BackKeyAdManager.h"
#include "shell/register.h"
#include "shell/register_levelshell.h"

using seaside::ADType;
using seaside::BackActionType;

namespace {

// Points at the fixture's call list while a test runs. The scene loader creates the recorder
// components and they hold no link to the fixture, so they reach the shared, ordered list through
// this pointer. The fixture owns the list; the recorders check for null because TearDown clears
// the pointer.
std::vector<std::string>* gCalls = nullptr;

/// A native-ad loading view that reports its end.
class RecordingNativeView : public seaside::NativeLoadingView {
  public:
    // Drops the callback without running it, so playing the view never leads to an entry by
    // itself; only a call of AnimEnd is recorded.
    void Play(std::function<void()>) override {}
    void AnimEnd() {
        if (gCalls) gCalls->push_back("animEnd");
    }
};

/// Stands in for an exit dialog with recommendations.
class RecordingDialog : public sea::Component {
  public:
    void Show() {
        if (gCalls) gCalls->push_back("show");
    }
};

// One row of the table: the ad manager's state, the time scale, the number of presses and the
// complete call list they must produce. Rows are filled by position, and the five flags are all
// bool, so reordering or inserting a field shifts values without a compile error.
struct Case {
    const char* name;
    ADType channel;
    BackActionType type = BackActionType::ExitGame;
    // Applies only while the key is pressed and the frames after it run. Rows with 0 or 0.1 expect
    // no call, except Tencent's, which still expects its interstitial.
    float timeScale = 1;
    int presses = 1;
    bool nativeShowing = false, guoNei = false, oppoGame = false, vivoJuHe = false, vivoErTong = false;
    // Compared in order and in full; an empty list means that the press must cause no recorded
    // call.
    std::vector<std::string> expected;
};

const ADType kGoogle = ADType::Google, kTencent = ADType::Tencent, kHonor = ADType::Honor,
             kHaiWai = ADType::HonorHaiWai, kOppo = ADType::Oppo, kVivo = ADType::Vivo;
const BackActionType kExit = BackActionType::ExitGame;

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

// Spells a value the way the scene's "backActionType" field is written. With no default case, a
// compiler can warn when a new enumerator is missing here.
std::string TypeName(BackActionType t) {
    switch (t) {
        case BackActionType::ExitGame:
            return "ExitGame";
        case BackActionType::BackToMap:
            return "BackToMap";
        case BackActionType::BackToStart:
            return "BackToStart";
    }
    return "";
}

class BackBtnActionTest : public seatest::HeadlessFixture {
  protected:
    // Types must be registered before a scene is loaded, because the scene JSON names its
    // components by these strings. The recorder is added with NativeLoadingView as its base and
    // AnimEnd as a named method.
    void SetUp() override {
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        seaside::RegisterShell(r);
        seaside::RegisterLevelShell(r);
        r.Add<RecordingNativeView, seaside::NativeLoadingView>("RecordingNativeView")
            .Method("AnimEnd", &RecordingNativeView::AnimEnd);
        // This flag is static and a Tencent press clears it, so its value would otherwise depend
        // on which test ran before.
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        gCalls = &ad_.calls;
        // The prefixes "plugin:" and "dialog:" keep the two routes apart in the one list, next to
        // the ad manager's own entries such as "vivoExit".
        seaside::ExitCalls::SetPluginHandler(
            [this](const std::string& m) { ad_.calls.push_back("plugin:" + m); });
        seaside::ExitCalls::SetDialogHandler(
            [this](const std::string& t) { ad_.calls.push_back("dialog:" + t); });
    }
    // Both handlers and the provider capture the fixture, and they are held statically. They must
    // be cleared before the fixture is destroyed, or a later call would use a dead object.
    void TearDown() override {
        seaside::AdManagerView::SetProvider(nullptr);
        seaside::ExitCalls::SetPluginHandler(nullptr);
        seaside::ExitCalls::SetDialogHandler(nullptr);
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        gCalls = nullptr;
    }
    // Splices the action's name into the JSON and returns the load result for the caller to
    // assert. The NativeLoading node is there for the native-ad path: Honor's row expects
    // "closeNative" and then "animEnd" from it.
    bool LoadBackKeyScene(BackActionType type) {
        return LoadSceneJson(R"({"nodes": [
            {"name": "Back", "components": [{"type": "BackBtnAction", "backActionType": ")" +
                             TypeName(type) + R"("}]},
            {"name": "NativeLoading", "components": [{"type": "RecordingNativeView"}]}]})");
    }
    // Kept out of SetUp so that a test can run without any ad manager. The provider hands out the
    // address of ad_, so fields changed later are still seen.
    void UseAdManager() {
        seaside::AdManagerView::SetProvider([this]() -> seaside::AdManagerView* { return &ad_; });
    }

    levelshelltest::BackKeyAdManager ad_;
};

TEST_F(BackBtnActionTest, EachChannelLeavesTheGameItsOwnWay) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Empties the calls of the previous row and puts the fields back to their defaults. It
        // assigns into the same object, so gCalls and the pointer from the provider stay valid.
        ad_ = {};
        ad_.channel = c.channel;
        ad_.nativeShowing = c.nativeShowing;
        ad_.guoNei = c.guoNei;
        ad_.oppoGame = c.oppoGame;
        ad_.vivoJuHe = c.vivoJuHe;
        ad_.vivoErTong = c.vivoErTong;
        // Needed for each row: after the two presses of TencentTwiceShowsCommonThenExit the flag
        // is false, and the next Tencent row would get "plugin:ShowExit" instead of
        // "plugin:ShowCommon".
        seaside::GameSceneRunManager::IsFirstClickExitBtn = true;
        UseAdManager();
        ASSERT_TRUE(LoadBackKeyScene(c.type));
        Step();
        // Set after the load and one frame, so the scene starts at normal speed and only the key
        // press meets the changed scale.
        GetEngine().Time().SetTimeScale(c.timeScale);
        for (int i = 0; i < c.presses; ++i) Key("Escape");
        // Gives late calls a chance to reach the list, which matters most for the rows that expect
        // it to stay empty.
        Step(3);
        GetEngine().Time().SetTimeScale(1);
        EXPECT_EQ(ad_.calls, c.expected);
    }
}

TEST_F(BackBtnActionTest, ThePluginPathsLogWhatTheyCall) {
    ad_.channel = ADType::Tencent;
    UseAdManager();
    ASSERT_TRUE(LoadBackKeyScene(BackActionType::ExitGame));
    Step();
    // The first press logs ShowCommon and uses up the first-click flag; the second finds it false
    // and logs ShowExit.
    Key("Escape");
    Key("Escape");
    EXPECT_TRUE(TraceHas("log", "Zorbel ShowCommon"));
    EXPECT_TRUE(TraceHas("log", "Zorbel ShowExit"));
    EXPECT_FALSE(seaside::GameSceneRunManager::IsFirstClickExitBtn);
}

// UseAdManager is deliberately not called. Exit is also called directly, so the missing manager is
// covered for both ways in, and the flag must still be true: a press that does nothing may not
// count as the first.
TEST_F(BackBtnActionTest, WithoutAnAdManagerTheKeyAndExitDoNothing) {
    ASSERT_TRUE(LoadBackKeyScene(BackActionType::ExitGame));
    Step();
    Key("Escape");
    GetEngine().FindNode("Back")->GetComponent<seaside::BackBtnAction>()->Exit();
    Step();
    EXPECT_TRUE(ad_.calls.empty());
    EXPECT_TRUE(seaside::GameSceneRunManager::IsFirstClickExitBtn);
}

// Without a handler, a dialog request finds the dialog component by its registered type name.
TEST_F(BackBtnActionTest, TheDefaultDialogRouteCallsShowOnTheRegisteredType) {
    // Removes the recording handler from SetUp so that the request takes the default route.
    seaside::ExitCalls::SetDialogHandler(nullptr);
    ad_.channel = ADType::Google;
    UseAdManager();
    // The recorder is registered under the very name that Google's exit asks for, as
    // GoogleRecommendsOverseasGames shows.
    sea::TypeRegistry::Instance()
        .Add<RecordingDialog, sea::Component>("ExitWithRecommendedGame_HonorOverseas")
        .Method("Show", &RecordingDialog::Show);
    // The dialog's node starts inactive, so the route has to find components on inactive nodes
    // too.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
        {"name": "Back", "components": [{"type": "BackBtnAction"}]},
        {"name": "Dialog", "active": false, "components": [{"type": "ExitWithRecommendedGame_HonorOverseas"}]}]})"));
    Step();
    Key("Escape");
    // With no handler there is no "dialog:" entry; "show" comes from the component itself through
    // gCalls.
    EXPECT_EQ(ad_.calls, std::vector<std::string>{"show"});
}

}  // namespace
