// The ad manager's creation and its start-up sequence per channel: which plugin calls come, in
// which order and at which game time after HonorInitEnd, and which settings keys are written.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ads/AdFixture.h"
#include "platform/core/Engine.h"
#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"
#include "shell/LoadingAnim.h"

namespace {

using seaside::ADType;
using seaside::MyADManager;

// One row of the start-up table. `presetKeys` are stored as 1 before the manager is made, `flags`
// adjusts the manager in Make, and `timeScale` applies from the end of the first frame.
struct Case {
    const char* name;
    ADType channel;
    std::function<void(MyADManager&)> flags;
    std::vector<std::string> presetKeys;
    float timeScale = 1;
    /// "<tenths of a second after HonorInitEnd> <method>", in order.
    std::vector<std::string> calls;
    /// Keys that hold 1 afterwards; every other start-up key stays absent.
    std::vector<std::string> keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Two separate settings keys, although the second begins with the text of the first. In the table
// the first goes with showAuthority on Oppo and Vivo, the second with GetQuanXian on Honor.
const char* kAuthority = "权限获取";
const char* kQuanXian = "权限获取GetQuanXian";

// Where a permission or login step comes first, the rest of the sequence moves back as a whole.
// Oppo's first start asks at 0 and runs the others at 5, 7 and 8 tenths; with the key already
// stored the same calls come at 0, 2 and 3.
const Case kCases[] = {
    {"Oppo game centre, first start",
     ADType::Oppo, {}, {}, 1,
     {"0 showAuthority", "5 UMengStart", "5 ChangeLanguage_en", "7 GetPara", "7 GetAppList", "8 showOpen"},
     {kAuthority}},
    {"Oppo game centre, permission asked before",
     ADType::Oppo, {}, {kAuthority}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"},
     {kAuthority}},
    {"Oppo store build asks for permission and nothing more",
     ADType::Oppo, [](MyADManager& a) { a.isOppoGame = false; }, {}, 1, {"0 showAuthority"}, {kAuthority}},
    {"Oppo store build, permission asked before",
     ADType::Oppo, [](MyADManager& a) { a.isOppoGame = false; }, {kAuthority}, 1, {}, {kAuthority}},
    {"Vivo aggregated",
     ADType::Vivo, [](MyADManager& a) { a.isVivoErTongYouXi = false; }, {}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"}, {}},
    {"Vivo aggregated with permissions allowed",
     ADType::Vivo, [](MyADManager& a) { a.isVivoErTongYouXi = false; a.isHuoQuQuanXian = true; }, {}, 1,
     {"0 showAuthority", "0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"},
     {kAuthority}},
    {"Vivo children's game: login after 0.3 s, no open ad of its own",
     ADType::Vivo, {}, {}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 initLogin"}, {}},
    {"Vivo children's game under time scale 2: the login delay scales",
     ADType::Vivo, {}, {}, 2,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "6 initLogin"}, {}},
    {"plain Vivo: login first, its end 0.5 s later",
     ADType::Vivo, [](MyADManager& a) { a.isVivoJuHe = false; }, {}, 1,
     {"0 initLogin", "5 UMengStart", "5 ChangeLanguage_en", "7 GetPara", "7 GetAppList", "8 showOpen"}, {}},
    {"Honor with permissions allowed",
     ADType::Honor, [](MyADManager& a) { a.isHuoQuQuanXian = true; }, {}, 1,
     {"0 GetQuanXian", "0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"},
     {kQuanXian}},
    {"Honor without them",
     ADType::Honor, {}, {}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"}, {}},
    {"Honor, permissions asked before",
     ADType::Honor, [](MyADManager& a) { a.isHuoQuQuanXian = true; }, {kQuanXian}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 GetPara", "2 GetAppList", "3 showOpen"}, {kQuanXian}},
    {"Google: start-up on top of the first frame's",
     ADType::Google, {}, {}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "1 ShowBanner", "2 showOpen", "2 GetPara", "3 showOpen", "3 ShowBanner"},
     {}},
    {"HonorHaiWai",
     ADType::HonorHaiWai, {}, {}, 1,
     {"0 UMengStart", "0 ChangeLanguage_en", "2 showOpen", "2 GetPara", "2 GetAppList", "3 showOpen"}, {}},
    {"Tencent counts as overseas and has no start-up calls of its own",
     ADType::Tencent, {}, {}, 1, {"0 UMengStart", "0 ChangeLanguage_en", "3 showOpen"}, {}},
};

class StartUpTable : public adtest::AdFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(StartUpTable, CallsAndKeysByChannel) {
    const Case& c = GetParam();
    // The keys have to be in the store before the manager exists, so that its start-up finds the
    // permission as already asked for.
    for (const std::string& k : c.presetKeys) sea::SettingsStore::Instance().SetInt(k, 1);
    MyADManager* ad = Make(c.channel, c.flags);
    ASSERT_NE(ad, nullptr);
    Step();  // the first frame (overseas channels run their Init here)
    // Set after the first frame, so the scale affects just the sequence under test. Under scale 2
    // the login moves from 3 to 6 tenths of game time, while GetPara stays at 2.
    GetEngine().Time().SetTimeScale(c.timeScale);
    Plugin().ClearCalls();
    const double t0 = GetEngine().Time().Time();
    ad->HonorInitEnd();
    // The latest call in the table comes at 0.8 s, so the whole sequence is over before the second
    // HonorInitEnd. The further second after that would reveal calls it had started.
    StepSeconds(1.5 * c.timeScale);
    ad->HonorInitEnd();  // a second call adds nothing
    StepSeconds(1);
    std::vector<std::string> calls;
    // Rounds to the nearest tenth, so a call that lands a frame late keeps its number: 0.317 s
    // gives floor(3.17 + 0.5) = 3. Calls within the same tenth are still compared in order.
    for (const auto& call : Plugin().Calls())
        calls.push_back(std::to_string(int(std::floor((call.gameTime - t0) * 10 + 0.5))) + " " + call.method);
    EXPECT_EQ(calls, c.calls);
    // Both keys are checked in each row, with -1 standing for an absent key, so a permission note
    // written on the wrong channel fails too.
    for (const char* key : {kAuthority, kQuanXian}) {
        const bool wanted = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
        EXPECT_EQ(Stored(key), wanted ? 1 : -1) << key;
    }
    // Holds in the rows without any plugin call as well, such as the Oppo store build that was
    // asked before.
    EXPECT_FALSE(ad->isFirstStart);
}

// Each row becomes a test of its own with a fresh fixture. The tests are numbered by position, so
// a row inserted in the middle renumbers those after it, which matters to anyone filtering by
// number.
INSTANTIATE_TEST_SUITE_P(Channels, StartUpTable, ::testing::ValuesIn(kCases));

class CreationTest : public adtest::AdFixture {};

TEST_F(CreationTest, GoogleTakesTheCountryItselfHonorHaiWaiAsksAndEveryChannelAsksForTheBanner) {
    const struct {
        ADType channel;
        std::vector<std::string> calls;
        int language;  // stored at creation, -1: none
    } cases[] = {{ADType::Google, {"IsBannerReady"}, 0},
                 {ADType::HonorHaiWai, {"GetCountry", "IsBannerReady"}, 0},
                 {ADType::Honor, {"IsBannerReady"}, -1},
                 {ADType::Tencent, {"IsBannerReady"}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.channel));
        seatest::ResetAdState();
        // The two overseas rows store a language. Left in place, it would make the Honor and
        // Tencent rows, which expect none, fail; the log is cleared for the same reason.
        sea::SettingsStore::Instance().DeleteAll();
        Plugin().ClearCalls();
        Logs().Clear();
        ASSERT_NE(Make(c.channel), nullptr);
        // No frame has been stepped, so these are the calls made during creation itself.
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(Stored("MyAppLanguage"), c.language);
        // Google sets its country directly and logs it without a GetCountry call. HonorHaiWai
        // sends the question and gets no answer here, so its log has no such line.
        EXPECT_EQ(Logs().Contains("ADS Java触发 SetCountry:US"), c.channel == ADType::Google);
    }
}

// Creation on Google writes 0 when nothing is stored, so the 1 has to survive it.
TEST_F(CreationTest, AStoredLanguageIsKeptOnOverseasBuilds) {
    sea::SettingsStore::Instance().SetInt("MyAppLanguage", 1);
    ASSERT_NE(Make(ADType::Google), nullptr);
    EXPECT_EQ(Stored("MyAppLanguage"), 1);
}

TEST_F(CreationTest, ALaterCopyDestroysItsOwnNodeAndTheFirstLivesOn) {
    MyADManager* first = Make(ADType::Google);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetNode(), Find("ADCanvas/MyADManager"));
    // Living in the persistent scene is what lets the manager outlast the scene load that follows.
    EXPECT_EQ(first->GetNode().GetScene(), &GetEngine().PersistentScene());
    // The loaded scene brings its own manager set to another channel. After two frames its node
    // must be gone, its parent "Again" aside, and neither the instance nor the channel of the
    // first may have changed.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Again", "children": [
        {"name": "MyADManager", "components": [{"type": "MyADManager", "aDType": "Oppo"}]}]}]})", "Again"));
    Step(2);
    EXPECT_EQ(MyADManager::Instance.Get(), first);
    EXPECT_EQ(Find("Again/MyADManager"), nullptr);
    EXPECT_EQ(first->aDType, ADType::Google);
}

// The lists are filled in Make, ahead of the frame that converts them. The native-ad list goes
// through the same frame and keeps its capital letter.
TEST_F(CreationTest, TheFirstFrameLowerCasesTheInterstitialListsOnly) {
    MyADManager* ad = Make(ADType::Honor, [](MyADManager& a) {
        a.sceneNameList_Inter_honor = {"Level2"};
        a.sceneNameList_InterJuhe_honor = {"LEVEL3"};
        a.sceneNameList_Inter_oppo = {"Map"};
        a.sceneNameList_Inter_vivo = {"Start"};
        a.theNamesShowNativeAD = {"Map"};
    });
    Step();
    EXPECT_EQ(ad->sceneNameList_Inter_honor, std::vector<std::string>{"level2"});
    EXPECT_EQ(ad->sceneNameList_InterJuhe_honor, std::vector<std::string>{"level3"});
    EXPECT_EQ(ad->sceneNameList_Inter_oppo, std::vector<std::string>{"map"});
    EXPECT_EQ(ad->sceneNameList_Inter_vivo, std::vector<std::string>{"start"});
    EXPECT_EQ(ad->theNamesShowNativeAD, std::vector<std::string>{"Map"});
    EXPECT_TRUE(Logs().Contains("MyADManager Start "));
}

TEST_F(CreationTest, TheLoginAnswersEndTheLoginTheirWay) {
    MyADManager* ad = Make(ADType::Vivo, [](MyADManager& a) { a.isVivoJuHe = false; });
    Step();
    // Arranges the plugin's answer to initLogin in advance, so the login ends without an injected
    // message.
    Plugin().Reply("initLogin", "onVivoLoginCallBack");
    Plugin().ClearCalls();
    GetEngine().Time().SetTimeScale(3);  // the login end puts the time scale back to 1
    ad->HonorInitEnd();
    Step(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initLogin", "showOpen"}));
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(GetEngine().Time().TimeScale(), 1);
    // The second kind of login end is looked at alone: it runs the start-up calls but no showOpen,
    // unlike the first. Half a second is enough, as GetPara and GetAppList follow after 0.2 s.
    Plugin().ClearCalls();
    seatest::RecordingPlugin::Inject("VivoLoginEnd_ertongyouxi");
    StepSeconds(0.5);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UMengStart", "ChangeLanguage_en", "GetPara", "GetAppList"}));
}

TEST_F(CreationTest, TheStartUpPassesTheAppLanguageOnAndTheSwitchTellsItAgain) {
    sea::AppServices::Instance().SetLocale("zh_CN.UTF-8");
    MyADManager* ad = Make(ADType::Honor);
    Step();
    ad->HonorInitEnd();
    // No frame passes after HonorInitEnd, so the delayed calls are not in the list yet;
    // IsBannerReady is still there from creation.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IsBannerReady", "UMengStart", "ChangeLanguage_cn"}));
    Plugin().ClearCalls();
    ad->FCM_Language("en");
    ad->FCM_Language("cn");
    // A language other than "cn" is passed on as English.
    ad->FCM_Language("fr");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ChangeLanguage_en", "ChangeLanguage_cn", "ChangeLanguage_en"}));
}

TEST_F(CreationTest, TheDomesticInitHidesTheLoadingBarAndTheOpenAdDrivesIt) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Bar", "components": [{"type": "LoadingAnim"}]}]})", "Bar"));
    MyADManager* ad = Make(ADType::Oppo, [](MyADManager& a) { a.isLoading = true; });
    ad->Init();
    EXPECT_FALSE(Find("Bar")->ActiveSelf());
    EXPECT_TRUE(ad->isPlaying);
    EXPECT_TRUE(Logs().Contains("ADS Zorbel触发 GetHuaWeiPara"));
    // Init has switched the bar off; it is switched on again so that the open-ad answers have an
    // active bar to act on.
    Find("Bar")->SetActive(true);
    int ended = 0;
    ad->openAdEndEvent.AddListener([&ended] { ++ended; });
    seatest::RecordingPlugin::Inject("onOpenSuccess");
    seatest::RecordingPlugin::Inject("onOpenEnd");
    seatest::RecordingPlugin::Inject("onOpenEnd");  // the listeners went with the first end
    Step(2);
    EXPECT_TRUE(Get<seaside::LoadingAnim>("Bar")->isStandbyShowAD);
    EXPECT_EQ(ended, 1);
}

}  // namespace
