// The ad manager's interstitials: the least gap between requests, the time rule with its counter
// that turns every fifth decision into the alternative, the scene-load rules per channel, and the
// review request that must not outlive a quick scene change.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"
#include "shell/MySceneLoader.h"
#include "shell/ShellTestContent.h"

namespace {

using seaside::ADType;
using seaside::MyADManager;

/// Stands in for the makers' own interstitial and the game-over recommendation.
class ShownProbe : public sea::Component {
  public:
    static inline int shown = 0;
    void Show() { ++shown; }
};

class InterstitialTest : public adtest::AdFixture {
  protected:
    void SetUp() override {
        AdFixture::SetUp();
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        if (!r.Contains("TSInterAD")) r.Add<ShownProbe, sea::Component>("TSInterAD").Method("Show", &ShownProbe::Show);
        ShownProbe::shown = 0;
    }
    int Requests() const {
        return Plugin().Count("ShowAdmobInterstitial") + Plugin().Count("ShowChartBoostInterstitial") +
               Plugin().Count("ShowInterstitialJuHe");
    }
};

TEST_F(InterstitialTest, TheGapIsFortySecondsAtFirstAndFifteenAfterTwoMinutes) {
    MyADManager* ad = Make(ADType::Tencent);
    StepSeconds(39.9);
    ad->ShowAdmobInterstitial();
    EXPECT_EQ(Requests(), 0);  // the first 40 s of a run
    StepSeconds(0.2);
    ad->ShowAdmobInterstitial();
    EXPECT_EQ(Requests(), 1);
    EXPECT_FALSE(ad->IsInterStandBY);
    StepSeconds(39.9);
    ad->isReviewShowing = true;  // refused, but the gap starts again
    ad->ShowAdmobInterstitial();
    ad->isReviewShowing = false;
    EXPECT_EQ(Requests(), 1);
    StepSeconds(41);  // past 120 s of app time: 15 s from the refused request
    EXPECT_EQ(ad->InterIntervalTime(), 15);
    ad->ShowAdmobInterstitial();
    EXPECT_EQ(Requests(), 2);
    StepSeconds(14.9);
    ad->ShowAdmobInterstitial();
    EXPECT_EQ(Requests(), 2);
    StepSeconds(0.2);
    ad->ShowAdmobInterstitial2();  // the second kind ignores a native ad on screen
    EXPECT_EQ(Requests(), 3);
}

TEST_F(InterstitialTest, EveryFifthDecisionOfTheTimeRuleIsTheAlternativeAcrossRuns) {
    sea::SettingsStore::Instance().SetInt("ShowADTime", 2);  // two decisions in earlier runs
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "OwnAd", "components": [{"type": "TSInterAD"}]}]})", "Own"));
    MyADManager* ad = Make(ADType::HonorHaiWai);
    StepSeconds(10.1);
    EXPECT_TRUE(ad->ShowADWhenTimeOver_haiWai());  // 3rd: ordinary, refused by the gap
    EXPECT_FALSE(ad->ShowADWhenTimeOver_haiWai());  // not due again yet
    StepSeconds(10.1);
    EXPECT_TRUE(ad->ShowADWhenTimeOver_haiWai());  // 4th
    EXPECT_EQ(ShownProbe::shown, 0);
    StepSeconds(10.1);
    EXPECT_TRUE(ad->ShowADWhenTimeOver_haiWai());  // 5th: the makers' own interstitial
    EXPECT_EQ(ShownProbe::shown, 1);
    EXPECT_EQ(Stored("ShowADTime"), 5);
    StepSeconds(10.1);
    ad->ShowADWhenTimeOver();  // the plain form counts on
    EXPECT_EQ(Stored("ShowADTime"), 6);
}

TEST_F(InterstitialTest, SceneLoadRulesByChannel) {
    const struct {
        const char* name;
        ADType channel;
        std::function<void(MyADManager&)> setup;
        const char* target;
        bool interstitialAsked;  // the static form's log line
    } cases[] = {
        {"Oppo, a listed scene", ADType::Oppo, [](MyADManager& a) { a.sceneNameList_Inter_oppo = {"level2"}; }, "Level2", true},
        {"Oppo, an unlisted scene", ADType::Oppo, [](MyADManager& a) { a.sceneNameList_Inter_oppo = {"level2"}; }, "Level3", false},
        {"Oppo, a native-ad scene never", ADType::Oppo, [](MyADManager& a) { a.sceneNameList_Inter_oppo = {"map"}; }, "Map", false},
        {"Vivo, a listed scene", ADType::Vivo, [](MyADManager& a) { a.sceneNameList_Inter_vivo = {"level2"}; }, "Level2", true},
        {"Honor, the ordinary list", ADType::Honor, [](MyADManager& a) { a.sceneNameList_Inter_honor = {"level2"}; }, "Level2", true},
        {"Google never at a load start", ADType::Google, {}, "Level2", false},
        {"a standby request wins", ADType::Google, [](MyADManager& a) { a.isStandbyShowInterAD = true; }, "Level2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seatest::ResetAdState();
        MyADManager* ad = Make(c.channel, c.setup);
        Logs().Clear();
        Plugin().ClearCalls();
        MyADManager::OnSceneLoadStart(c.target);
        EXPECT_EQ(Logs().Contains("谷歌广告"), c.interstitialAsked);
        EXPECT_EQ(Plugin().Count("HideBanner"), 1);
        EXPECT_FALSE(ad->isStandbyShowInterAD);
    }
}

TEST_F(InterstitialTest, HonorScenesOnBothListsLetTheCounterChoose) {
    sea::SettingsStore::Instance().SetInt("ShowADTime", 3);
    MyADManager* ad = Make(ADType::Honor, [](MyADManager& a) {
        a.sceneNameList_Inter_honor = {"level2"};
        a.sceneNameList_InterJuhe_honor = {"level2"};
    });
    MyADManager::OnSceneLoadStart("Level2");
    EXPECT_TRUE(Logs().Contains("谷歌广告"));
    EXPECT_EQ(Stored("ShowADTime"), 4);
    Logs().Clear();
    MyADManager::OnSceneLoadStart("Level2");
    EXPECT_TRUE(Logs().Contains("聚合广告"));
    EXPECT_EQ(Stored("ShowADTime"), 5);
    (void)ad;
}

TEST_F(InterstitialTest, ALoadEndReportsTheSceneClosesTheNativeAdAndShowsTheBanner) {
    MyADManager* ad = Make(ADType::Google);
    StepSeconds(1.5);
    ad->isNativeADShowing = true;
    Plugin().ClearCalls();
    MyADManager::OnSceneLoadEnd();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"addFirebaseInfo(SceneLoadEnd:Stage)", "closeNative", "ShowBanner"}));
    EXPECT_EQ(Requests(), 0);
}

TEST_F(InterstitialTest, HonorHaiWaiListModeShowsTheOwnAdOrAnInterstitialButNoBanner) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "OwnAd", "components": [{"type": "TSInterAD"}]}]})", "Level2"));
    Make(ADType::HonorHaiWai);
    StepSeconds(1.5);
    Plugin().ClearCalls();
    MyADManager::OnSceneLoadEnd();  // no overseas controller: no own-ad list
    EXPECT_TRUE(Logs().Contains("谷歌广告"));
    EXPECT_EQ(Plugin().Count("ShowBanner"), 0);
}

// A review asked for by a scene load would, if a scene change came within its 5 s, block the
// banner and every interstitial for the rest of the run; it ends with the next load or its 5 s.
TEST(ReviewAcrossScenes, TheReviewFlagEndsWithTheNextLoadOrItsFiveSeconds) {
    seatest::HeadlessRun run;
    shelltest::PrepareShell(run);
    seatest::RecordingPlugin& plugin = seatest::RecordingPlugin::Use();
    MyADManager* ad = seatest::AddAdManager(run, [](MyADManager& a) { a.theNamesShowReview = {"level2"}; });
    ASSERT_NE(ad, nullptr);
    run.StepSeconds(1.5);
    seaside::MySceneLoader::LoadScene("Level2");
    EXPECT_TRUE(ad->isReviewShowing);
    EXPECT_EQ(plugin.Count("showReview"), 1);
    ASSERT_TRUE(shelltest::StepUntil(run, [&] { return !seaside::MySceneLoader::Instance()->Loading; }));
    run.StepSeconds(0.5);
    seaside::MySceneLoader::LoadScene("Level3");  // within the 5 s
    EXPECT_FALSE(ad->isReviewShowing);
    plugin.ClearCalls();
    ASSERT_TRUE(shelltest::StepUntil(run, [&] { return !seaside::MySceneLoader::Instance()->Loading; }));
    EXPECT_EQ(plugin.Count("ShowBanner"), 1);  // the load end's banner is not refused
    seaside::MySceneLoader::LoadScene("Level2");  // one review a run
    EXPECT_EQ(plugin.Count("showReview"), 0);
    shelltest::ResetShellState();
}

TEST_F(InterstitialTest, WithoutASceneChangeTheReviewEndsAfterFiveSeconds) {
    MyADManager* ad = Make(ADType::Google);
    ad->showReview();
    StepSeconds(4.9);
    EXPECT_TRUE(ad->isReviewShowing);
    StepSeconds(0.2);
    EXPECT_FALSE(ad->isReviewShowing);
}

}  // namespace
