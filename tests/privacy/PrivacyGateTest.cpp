// The start-up privacy gate and the policy viewers: the gate steps aside on its first frame and
// starts the ad manager's start-up (the plugin calls of each channel follow from it), the
// personalisation panel, and the viewers fetching the policy from the local server, or failing to.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "core/DeferredCall.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "localization/Localized.h"
#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/widgets/Button.h"
#include "privacy/PrivacyPolicyBtn.h"
#include "privacy/PrivacyPolicyView.h"
#include "privacy/YinSiZhengCeView.h"
#include "privacy/YinSiZhengCe_GuoNeiView.h"
#include "promotion/PromoServerRun.h"

using namespace seaside;
using seatest::PromoServerRun;

namespace {

// Runs the privacy gate, its personalisation panel, the policy viewers and the policy button on an
// engine stepped by hand, with a local server answering the policy fetches. AddGate and AddViewer
// build the node trees the components work on, and Make puts an ad manager of the chosen channel
// in place. The tests then step frames, or wait for a condition, before they read nodes, stored
// settings, recorded plugin calls, logs or server requests. Ad state outlives a single manager, so
// a test that makes a second one calls ResetAdState first.
class PrivacyGateTest : public adtest::AdFixture {
  protected:
    PromoServerRun server;

    /// The gate as the start scene holds it: root "Privacy" with "content" and the panel.
    PrivacyPolicyView* AddGate() {
        sea::Node* root = GetEngine().ActiveScene()->CreateRoot("Privacy");
        root->CreateChild("content");
        sea::Node* panel = root->CreateChild("个性化设置View");
        sea::Node* display = panel->CreateChild("displayView");
        sea::Node* sw = display->CreateChild("SwitchButton");
        sw->AddComponent<sea::Button>();
        // The two marks of the switch: "kai" is shown while isSwitch is true, "guan" while it is
        // false.
        sw->CreateChild("kai");
        sw->CreateChild("guan");
        display->CreateChild("StartButton")->AddComponent<sea::Button>();
        auto* gate = root->AddComponent<PrivacyPolicyView>();
        // Set after AddComponent but before any Step, so the gate's first frame finds both fields
        // filled.
        gate->content = root->FindChild("content");
        // The gate's own root, so hiding it hides the content and the panel along with it.
        gate->privacyPolicyGO = root;
        return gate;
    }

    /// A viewer of type T on a node "Viewer" with a text, an indicator and a content node.
    template <class T>
    T* AddViewer() {
        sea::Node* root = GetEngine().ActiveScene()->CreateRoot("Viewer");
        sea::Node* content = root->CreateChild("Content");
        content->EnsureRect();
        sea::Node* text = content->CreateChild("Text");
        text->EnsureRect();
        T* v = root->AddComponent<T>();
        v->content = content;
        // The text starts empty. The tests rely on that: they take the first non-empty text as the
        // sign that a fetch has ended, well or badly.
        v->txt = text->AddComponent<sea::Text>();
        v->waitImage = root->CreateChild("Wait");
        return v;
    }
};

// Compares the plugin calls of each channel in two windows: three frames with the manager alone,
// then two seconds with a gate added. The lists are compared whole and in order, so an extra, lost
// or swapped call fails the case.
TEST_F(PrivacyGateTest, TheGateStartsTheAdManagersStartUpOnItsFirstFrame) {
    using Calls_ = std::vector<std::string>;
    // In this table Google alone already calls showOpen and GetPara before the gate, Oppo alone
    // begins the second window with showAuthority, and Vivo ends it with initLogin where Honor and
    // Oppo end with showOpen.
    const struct {
        ADType channel;
        Calls_ before, after;  // the plugin calls before the gate, and in its first two seconds
    } cases[] = {
        {ADType::Google,
         {"IsBannerReady", "showOpen", "GetPara"},
         {"UMengStart", "ChangeLanguage_en", "ShowBanner", "showOpen", "GetPara", "showOpen", "ShowBanner"}},
        {ADType::Honor, {"IsBannerReady"}, {"UMengStart", "ChangeLanguage_en", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Oppo,
         {"IsBannerReady"},
         {"showAuthority", "UMengStart", "ChangeLanguage_en", "GetPara", "GetAppList", "showOpen"}},
        {ADType::Vivo, {"IsBannerReady"}, {"UMengStart", "ChangeLanguage_en", "GetPara", "GetAppList", "initLogin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.channel));
        seatest::ResetAdState();
        // A deferred call left by the previous channel could otherwise fire in this one's two
        // seconds and add to its list.
        DeferredCall::KillAll();
        Step();
        Plugin().ClearCalls();
        MyADManager* ad = Make(c.channel);
        Step(3);
        EXPECT_EQ(Calls(), c.before);
        EXPECT_TRUE(ad->isFirstStart) << "nothing but the gate starts it";
        // Emptied again, so that `after` holds just what follows once the gate exists.
        Plugin().ClearCalls();
        PrivacyPolicyView* gate = AddGate();
        StepSeconds(2);
        EXPECT_FALSE(ad->isFirstStart);
        EXPECT_EQ(Calls(), c.after);
        EXPECT_FALSE(ad->isHuoQuQuanXian) << "no personalised ads unless the player turns them on";
        GetEngine().Destroy(gate->GetNode());
    }
}

// Stepping aside has two stages: the first frame hides the content and the panel while the root
// stays active, and the root itself is off 0.2 seconds later.
TEST_F(PrivacyGateTest, TheGateStepsAsideAndStoresNothing) {
    Make(ADType::Google);
    PrivacyPolicyView* gate = AddGate();
    sea::Node& root = gate->GetNode();
    Step();
    EXPECT_FALSE(root.FindChild("content")->ActiveSelf());
    EXPECT_FALSE(root.FindChild("个性化设置View")->ActiveSelf());
    EXPECT_TRUE(root.ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(root.ActiveSelf());
    // The switch setting is written when the panel is opened, not by the gate passing by, so the
    // key must still be missing here.
    EXPECT_FALSE(sea::SettingsStore::Instance().HasKey(PrivacyPolicyView::kSwitchKey));

    // Without an ad manager it still steps aside, and says why nothing starts.
    seatest::ResetAdState();
    PrivacyPolicyView* lone = AddGate();
    Step(2);
    EXPECT_FALSE(lone->GetNode().FindChild("content")->ActiveSelf());
    EXPECT_TRUE(Logs().Contains("PrivacyPolicyView: no ad manager"));
}

// Follows the switch through three places that must agree after each click: isSwitch, the stored
// number and the two marks.
TEST_F(PrivacyGateTest, ThePersonalisationPanelSwitchesAndStarts) {
    MyADManager* ad = Make(ADType::Honor);
    PrivacyPolicyView* gate = AddGate();
    StepSeconds(0.5);
    // By now the gate has hidden its root, so the root is switched on again before the panel is
    // opened.
    gate->privacyPolicyGO.Get()->SetActive(true);
    gate->GeXingHua();
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(store.GetInt(PrivacyPolicyView::kSwitchKey, -1), 1);
    sea::Node* panel = gate->GetNode().FindChild("个性化设置View");
    EXPECT_TRUE(panel->ActiveSelf());
    sea::Node* sw = panel->FindChild("displayView")->FindChild("SwitchButton");
    EXPECT_TRUE(sw->FindChild("kai")->ActiveSelf());
    EXPECT_FALSE(sw->FindChild("guan")->ActiveSelf());

    sw->GetComponent<sea::Button>()->onClick.Invoke();
    EXPECT_FALSE(gate->isSwitch);
    EXPECT_EQ(store.GetInt(PrivacyPolicyView::kSwitchKey, -1), 0);
    EXPECT_FALSE(sw->FindChild("kai")->ActiveSelf());
    EXPECT_TRUE(sw->FindChild("guan")->ActiveSelf());
    sw->GetComponent<sea::Button>()->onClick.Invoke();
    EXPECT_TRUE(gate->isSwitch);
    EXPECT_EQ(store.GetInt(PrivacyPolicyView::kSwitchKey, -1), 1);

    // Pressed with the switch back at 1. The gate by itself leaves isHuoQuQuanXian false, so the
    // true value comes from this panel.
    panel->FindChild("displayView")->FindChild("StartButton")->GetComponent<sea::Button>()->onClick.Invoke();
    EXPECT_TRUE(ad->isHuoQuQuanXian);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(PrivacyGateTest, TheOverseasViewerFetchesTheCompanysPolicy) {
    for (CompanyType company : {CompanyType::Pelloro, CompanyType::Tovaly}) {
        seatest::ResetAdState();
        // Forgets the previous company's request, so the count of one below belongs to this round.
        server.Server().ClearRequests();
        Make(ADType::Google, [&](MyADManager& m) { m.companyType = company; });
        auto* v = AddViewer<YinSiZhengCeView>();
        v->Show();
        ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return !v->txt.Get()->GetText().empty(); }));
        const auto requests = server.Server().Requests();
        ASSERT_EQ(requests.size(), 1u) << "no overseas controller: no Protocol report";
        EXPECT_EQ(requests[0].path,
                  company == CompanyType::Tovaly ? "/v1/api/protocolTovaly" : "/v1/api/protocolPelloro");
        EXPECT_EQ(requests[0].form, (std::vector<std::pair<std::string, std::string>>{{"country", "zh-CN"}}));
        const std::string expected = std::string("Privacy Policy (") +
                                     (company == CompanyType::Tovaly ? "Tovaly" : "Pelloro") +
                                     ")\nWe care about your privacy and your childs.";
        // Just the opening is compared, which is enough to tell the two companies' policies apart.
        EXPECT_EQ(v->txt.Get()->GetText().substr(0, expected.size()), expected);
        EXPECT_FALSE(v->waitImage.Get()->ActiveSelf());
        // The old viewer is destroyed and a frame stepped before the next company's viewer is
        // added under the same name.
        GetEngine().Destroy(v->GetNode());
        Step();
    }
}

// Covers both outcomes of a failed fetch: a viewer with nothing to show gets the localized failure
// text, while one that already shows a policy keeps it.
TEST_F(PrivacyGateTest, AFailedFetchSaysSoInTheViewAndTheGameGoesOn) {
    Make(ADType::Google);
    auto* overseas = AddViewer<YinSiZhengCeView>();
    server.Server().Stop();
    overseas->Show();
    // The failure text also ends this wait, since it makes the empty text non-empty.
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return !overseas->txt.Get()->GetText().empty(); }));
    EXPECT_TRUE(Logs().Contains("获取数据失败"));
    EXPECT_EQ(overseas->txt.Get()->GetText(), Localized::Text("Privacy.fetch_failed"));
    EXPECT_FALSE(overseas->waitImage.Get()->ActiveSelf());
    Step(10);  // the game goes on

    // A policy shown earlier stays when a later fetch fails.
    server.Server().Start(server.Server().Port());
    seatest::ResetAdState();
    Make(ADType::Honor);
    GetEngine().Destroy(overseas->GetNode());
    auto* domestic = AddViewer<YinSiZhengCe_GuoNeiView>();
    domestic->Show();
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return !domestic->txt.Get()->GetText().empty(); }));
    const std::string policy = domestic->txt.Get()->GetText();
    // The length is counted in bytes: four characters of three bytes in UTF-8 and the line break
    // make 13.
    EXPECT_EQ(policy.substr(0, std::string("隐私政策\n").size()), "隐私政策\n");
    EXPECT_EQ(server.Server().Requests().back().query, "p_type=1");
    server.Server().SetFault(promo::Fault::Http500);
    // The log still holds the message of the first failure. Without clearing it the wait below
    // would end at once, before the second fetch had failed, and the unchanged text would prove
    // nothing.
    Logs().Clear();
    domestic->Show();
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return Logs().Contains("获取数据失败"); }));
    EXPECT_EQ(domestic->txt.Get()->GetText(), policy);
}

// Three companies are clicked but two pages open: `all` has no page, so its click leaves a log
// line with "empty" and opens nothing.
TEST_F(PrivacyGateTest, ThePrivacyButtonOpensTheCompanysPage) {
    std::vector<std::string> opened;
    sea::AppServices::Instance().onOpenUrl = [&](const std::string& url) { opened.push_back(url); };
    for (CompanyType company : {CompanyType::Brisolt, CompanyType::Tovaly, CompanyType::all}) {
        seatest::ResetAdState();
        Make(ADType::Google, [&](MyADManager& m) { m.companyType = company; });
        PrivacyPolicyBtn().Click();
    }
    // The hook sits in a process-wide object and refers to the local `opened`, so it must be
    // removed before this test returns.
    sea::AppServices::Instance().onOpenUrl = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{server.Base() + "/privacy/brisolt.html",
                                                server.Base() + "/privacy/tovaly.html"}));
    EXPECT_TRUE(Logs().Contains("empty"));
}

}  // namespace
