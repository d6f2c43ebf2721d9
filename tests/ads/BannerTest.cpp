// The banner through the ad manager: who may have one, the ad events around it, the height the
// plugin reports turned into canvas units (once), and the answers that hide it.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "ads/BannerGate.h"
#include "ads/MyADBannerManager.h"
#include "ads/MyADEvent.h"
#include "ads/PromotionController.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/DesktopPlugin.h"
#include "platform/services/PluginBridge.h"
#include "platform/ui/Screen.h"

namespace {

using seaside::ADType;
using seaside::MyADManager;

/// A scene's own banner rule.
class TestGate : public seaside::BannerGate {
  public:
    // Static, so a case can set the answer before the component exists; SetUp puts it back to
    // true.
    static inline bool allow = true;
    bool IsCanShowBanner() override { return allow; }
};

/// A promotion controller that answers as told and notes what it was given.
class TestController : public seaside::PromotionController {
  public:
    bool overseas = true, allow = true;
    std::vector<std::string> got;
    bool IsOverseas() const override { return overseas; }
    void SetPara(const std::string& v) override { got.push_back("para:" + v); }
    void SetAppList(const std::string& v) override { got.push_back("apps:" + v); }
    // A trailing "!" marks a call with refresh set: "DE" with refresh is noted as "country:DE!".
    void SetCountry(const std::string& v, bool refresh) override {
        got.push_back("country:" + v + (refresh ? "!" : ""));
    }
    bool IsCanShowBanner() override { return allow; }
    // Both lists are returned by reference to the same empty member, which lives as long as the
    // controller; a local vector would leave the caller with a dangling reference.
    const std::vector<std::string>& SceneNamesShowTSAD() const override { return none; }
    const std::vector<std::string>& SceneNamesNoBanner() const override { return none; }
    std::vector<std::string> none;
};

class BannerTest : public adtest::AdFixture {
  public:
    void SetUp() override {
        AdFixture::SetUp();
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        // The type registry outlives a test, so each type is added by the first test that needs it
        // and found by the later ones.
        if (!r.Contains("TestGate")) r.Add<TestGate, seaside::BannerGate>("TestGate");
        if (!r.Contains("TestController")) r.Add<TestController, seaside::PromotionController>("TestController");
        TestGate::allow = true;
        events_ = GetEngine().Events().Subscribe<seaside::MyADEvent>(
            [this](const seaside::MyADEvent& e) { events.push_back(e.EventName); });
    }
    // Adds a controller on a root node of its own, so an overseas and a domestic one can stand in
    // the scene together. The overseas flag is what IsOverseas answers; allow is the answer to the
    // banner question.
    TestController* Controller(bool overseas, bool allow) {
        sea::Node* n = GetEngine().ActiveScene()->CreateRoot(overseas ? "Overseas" : "Domestic");
        auto* c = n->AddComponent<TestController>();
        c->overseas = overseas;
        c->allow = allow;
        return c;
    }
    // Reading also clears the recorded calls, so a second Shown in a row returns false. Check
    // other plugin calls before using it.
    bool Shown() {
        const bool shown = Plugin().Count("ShowBanner") > 0;
        Plugin().ClearCalls();
        return shown;
    }
    // Members are destroyed in reverse order, so the connection below goes before the vector its
    // handler fills.
    std::vector<std::string> events;
    sea::Connection events_;
};

// Each row makes a manager for a channel, changes one condition and asks for a banner through the
// static entry. An empty setup leaves the manager as created.
TEST_F(BannerTest, WhoMayHaveABanner) {
    const struct {
        const char* name;
        ADType channel;
        std::function<void(BannerTest&, MyADManager&)> setup;
        bool shown;
    } cases[] = {
        {"Google", ADType::Google, {}, true},
        {"Google during a review", ADType::Google, [](BannerTest&, MyADManager& a) { a.isReviewShowing = true; }, false},
        {"Google under a native ad", ADType::Google, [](BannerTest&, MyADManager& a) { a.isNativeADShowing = true; }, false},
        {"Tencent", ADType::Tencent, {}, true},
        {"every ad hidden", ADType::Tencent, [](BannerTest&, MyADManager& a) { a.IsHideAllAD = true; }, false},
        {"Honor without its controller", ADType::Honor, {}, false},
        {"Honor, its controller agrees", ADType::Honor, [](BannerTest& t, MyADManager&) { t.Controller(false, true); }, true},
        {"Honor, its controller refuses", ADType::Honor, [](BannerTest& t, MyADManager&) { t.Controller(false, false); }, false},
        {"Oppo asks the domestic controller", ADType::Oppo, [](BannerTest& t, MyADManager&) { t.Controller(true, true); }, false},
        {"HonorHaiWai asks the overseas controller", ADType::HonorHaiWai,
         [](BannerTest& t, MyADManager&) { t.Controller(true, true); }, true},
        {"a scene's own rule wins", ADType::Google,
         [](BannerTest&, MyADManager&) {
             // Stays false until the next SetUp, so a row added after this one that uses a gate
             // must set allow itself.
             TestGate::allow = false;
             sea::Engine::Get().ActiveScene()->CreateRoot("Gate")->AddComponent<TestGate>();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset and the fresh scene keep controllers, gates and flags of one row from deciding
        // the next.
        seatest::ResetAdState();
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Stage"}]})", "Stage"));
        MyADManager* ad = Make(c.channel);
        if (c.setup) c.setup(*this, *ad);
        // Drops what creating the manager sent, so only the request below is judged.
        Plugin().ClearCalls();
        MyADManager::StaticShowBanner();
        EXPECT_EQ(Shown(), c.shown);
    }
    // Comes from the rows that leave no domestic controller: Honor without one, and Oppo with only
    // an overseas one. It works after the loop because the log is not cleared between rows.
    EXPECT_TRUE(Logs().Contains("ADS no domestic promotion controller to ask for the banner; no banner"));
}

// Showing and hiding each raise their own event first and UpdateHeight second. The events of the
// start-up are cleared beforehand so that the exact order can be compared.
TEST_F(BannerTest, ShowingAndHidingRaiseTheAdEventsAndTheBookkeepingFollows) {
    MyADManager* ad = Make(ADType::Google);
    auto* banners = seaside::MyADBannerManager::Instance();
    Step();
    events.clear();
    ad->ShowBanner();
    EXPECT_TRUE(banners->IsBannerShowing);
    ad->HideBanner();
    EXPECT_FALSE(banners->IsBannerShowing);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowBanner", "UpdateHeight", "HideBanner", "UpdateHeight"}));
}

// At 1.5 units a pixel, "1" gives 1.5 and becomes 2, "3" gives 4.5 and becomes 4, and "5" gives
// 7.5 and becomes 8. Rounding halves up would turn "3" into 5. Text that is not wholly an integer,
// or does not fit an int, is dropped.
TEST_F(BannerTest, TheReportedHeightIsConvertedOnceAndHalvesGoToEven) {
    // The canvas root is 1080 units high on a 720-pixel screen: 1.5 units a pixel.
    ASSERT_EQ(sea::Screen::Height(), 720);
    const struct {
        const char* answer;
        int stored;  // -1: dropped
    } cases[] = {{"1", 2}, {"3", 4}, {"5", 8}, {"90", 135}, {"0", 0}, {"-4", -6},
                 {"12px", -1}, {"", -1}, {" 9", -1}, {"4.5", -1}, {"99999999999", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        seatest::ResetAdState();
        // A banner manager keeps its first positive height, so the one from the previous row has
        // to go or its height would stand in for this row's result.
        if (auto* old = sea::Engine::Get().FindComponent<seaside::MyADBannerManager>(true))
            GetEngine().DestroyImmediate(old->GetNode());
        MyADManager* ad = Make(ADType::Google);
        Logs().Clear();
        ad->getBannerHeight(c.answer);
        auto* banners = sea::Engine::Get().FindComponent<seaside::MyADBannerManager>();
        // A dropped answer may leave no banner manager at all, so null is accepted. The height
        // alone cannot tell "0" from a dropped answer, as both read 0; the iHeight log line can.
        if (c.stored == -1) {
            EXPECT_TRUE(banners == nullptr || banners->BannerHeight == 0);
            EXPECT_FALSE(Logs().Contains("iHeight"));
        } else {
            ASSERT_NE(banners, nullptr);
            EXPECT_EQ(banners->BannerHeight, c.stored);
            EXPECT_TRUE(Logs().Contains("ADS Java触发 getBannerHeight iHeight:" + std::to_string(c.stored)));
        }
    }
}

// Three answers raise two events. The 0 does not use up the single conversion, 100 becomes 150 and
// is kept, and 200 no longer changes the height.
TEST_F(BannerTest, OnlyTheFirstPositiveHeightIsKept) {
    MyADManager* ad = Make(ADType::Google);
    events.clear();
    ad->getBannerHeight("0");
    ad->getBannerHeight("100");
    ad->getBannerHeight("200");
    EXPECT_EQ(seaside::MyADBannerManager::Instance()->BannerHeight, 150);
    EXPECT_EQ(events, (std::vector<std::string>{"UpdateHeight", "UpdateHeight"}));
}

// Builds the manager by hand on a bare root instead of through Make, so there is no CanvasScaler
// to take the scale from.
TEST_F(BannerTest, WithoutACanvasScalerOnItsRootTheHeightIsNotUsed) {
    sea::Node* bare = GetEngine().ActiveScene()->CreateRoot("MyADManager");
    bare->SetActive(false);
    auto* ad = bare->AddComponent<MyADManager>();
    bare->SetActive(true);
    ad->getBannerHeight("90");
    EXPECT_TRUE(Logs().Contains("ADS Java触发 getBannerHeight CanvasScaler is null"));
}

TEST_F(BannerTest, HonorWaitsAMinuteAfterThePlayerClosedTheBanner) {
    // Without an agreeing domestic controller Honor would be refused anyway, and the wait would go
    // untested.
    Controller(false, true);
    MyADManager* ad = Make(ADType::Honor);
    StepSeconds(1);
    seatest::RecordingPlugin::Inject("CloseBanner");
    Step(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IsBannerReady", "HideBanner"}));
    Plugin().ClearCalls();
    // Still inside the minute, so the request is refused; the further 1.2 s below pass it. Shown
    // clears the calls in between, so the last check sees the second request alone.
    StepSeconds(59);
    ad->ShowBanner();
    EXPECT_FALSE(Shown());
    StepSeconds(1.2);
    ad->ShowBanner();
    EXPECT_TRUE(Shown());
}

TEST_F(BannerTest, TheHideBannerAnswerHidesOnceWithoutALoop) {
    // With the desktop stand-in: it never answers a HideBanner call, so the answer's call ends it.
    auto stand = std::make_unique<sea::DesktopPlugin>();
    // The pointer is taken before ownership moves to the bridge, and is used while the bridge
    // holds the plugin. This plugin takes the recording one's place, so the test counts calls in
    // the trace and leaves Plugin() alone.
    sea::DesktopPlugin* plugin = stand.get();
    sea::PluginBridge::Instance().Install(std::move(stand));
    Make(ADType::Google);
    sea::PluginBridge::Instance().CallStatic(plugin->Config().className, "ShowBanner");
    StepSeconds(0.5);
    // Drops the calls made while showing the banner, so the counts cover only what follows the
    // answer.
    ClearTrace();
    sea::PluginBridge::Instance().PostAnswer("MyADManager", "HideBanner");
    StepSeconds(1);
    int calls = 0, answers = 0;
    // Adds a bool, so each matching entry counts one. If the hide call led to another answer, both
    // counts would go above 1.
    for (const auto& e : TraceEvents("plugin")) calls += e["name"] == "HideBanner";
    for (const auto& e : TraceEvents("answer")) answers += e["name"] == "HideBanner";
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(plugin->BannerShowing());
}

// The country goes to the overseas controller alone, with refresh set, while the parameters and
// the app list go to both. The country sent before any controller existed is not delivered later:
// "country:DE!" appears once.
TEST_F(BannerTest, TheIdentityAnswersReachTheControllersThatExist) {
    MyADManager* ad = Make(ADType::HonorHaiWai);
    seatest::RecordingPlugin::Inject("SetCountry", "DE");
    Step(2);  // no controller yet: skipped
    TestController* overseas = Controller(true, true);
    TestController* domestic = Controller(false, true);
    seatest::RecordingPlugin::Inject("SetCountry", "DE");
    seatest::RecordingPlugin::Inject("SetHuaWeiPara", "42|com.x");
    seatest::RecordingPlugin::Inject("SetAppList", "a,b");
    Step(2);
    EXPECT_EQ(overseas->got, (std::vector<std::string>{"country:DE!", "para:42|com.x", "apps:a,b"}));
    EXPECT_EQ(domestic->got, (std::vector<std::string>{"para:42|com.x", "apps:a,b"}));
    // This log line joins its label and the value without a separator, unlike the one below.
    EXPECT_TRUE(Logs().Contains("ADS Java触发 SetAppLista,b"));
    EXPECT_TRUE(Logs().Contains("ADS Java触发 SetHuaWeiPara:42|com.x"));
    (void)ad;
}

}  // namespace
