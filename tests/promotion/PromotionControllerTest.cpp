// The domestic and overseas promotion controllers against the local server: what they learn from
// the plugin, what they ask the server, what they offer, and how they open a promoted app.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "localization/MyAppLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/services/SettingsStore.h"
#include "promotion/Canvas_Start_Honor.h"
#include "promotion/Canvas_Start_Honor_overseas.h"
#include "promotion/CountryTable.h"
#include "promotion/PromoServerRun.h"

using namespace seaside;
using seatest::PromoServerRun;

namespace {

// The package name the tests give to the running game, used where a controller has to recognise
// its own entry in a list.
constexpr const char* kSelf = "com.seaside.family.adventure";

// Joins the ad fixture, which supplies the ad manager and the recorded plugin calls, with the
// local promotion server. Tests drive a controller by the calls that the plugin would make and
// then look at requests, lists, logs and plugin calls.
class PromotionControllerTest : public adtest::AdFixture {
  protected:
    PromoServerRun server;

    /// A controller of type T on "PromotionCanvas/<name>", with two empty slots beside it.
    template <class T>
    T* AddController(const char* name) {
        sea::Node* root = GetEngine().ActiveScene()->CreateRoot("PromotionCanvas");
        sea::Node* slot1 = root->CreateChild("Slot1");
        sea::Node* slot2 = root->CreateChild("Slot2");
        sea::Node* node = root->CreateChild(name);
        T* c = node->AddComponent<T>();
        // The slots are set after AddComponent but before any frame is stepped, so they are in
        // place when the controller first updates.
        c->moreGameViewSlot = slot1;
        c->moreGameViewSlot2 = slot2;
        return c;
    }

    /// An ad manager of that channel, past its first frame (its own start-up answers given), its
    /// plugin calls forgotten.
    MyADManager* Manager(ADType channel, const std::function<void(MyADManager&)>& configure = {}) {
        // Two frames let the start-up calls happen before they are cleared, so that Calls() later
        // holds only what the test itself caused.
        MyADManager* m = Make(channel, configure);
        Step(2);
        Plugin().ClearCalls();
        return m;
    }

    bool WaitFor(const std::function<bool()>& done) { return PromoServerRun::StepUntil(*this, done); }
    // Counts all requests to that path since the server started, so expected values add up over
    // the steps of a test.
    size_t Hits(const char* path) { return server.Server().HitCount(path); }
};

TEST(CountryTable, TwoLetterCodesToLanguageRegionCodes) {
    // The codes are not uniform and must be kept as they are: "AF" gives "fa_AF" with an
    // underscore, and "SG" and "RU" give themselves. Lookup is case-sensitive, so "us" falls to
    // "other" like an unknown code.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"CN", "zh-CN"}, {"TW", "zh-TW"}, {"MV", "div-MV"}, {"CB", "en-CB"}, {"US", "en-US"},
                 {"AF", "fa_AF"}, {"SG", "SG"},     {"RU", "RU"},     {"VE", "es-VE"}, {"BN", "ms-BN"},
                 {"XX", "other"}, {"us", "other"},  {"", "other"}};
    for (const Case& c : cases) EXPECT_EQ(CountryTable::CodeFor(c.in), c.out) << c.in;
}

TEST_F(PromotionControllerTest, TheCountrySetsTheLanguageAndARefreshFollowsTheLanguage) {
    // The manager comes first because the controller switches itself off when the channel belongs
    // to the other kind.
    Make(ADType::Google);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    // Without a refresh the country decides: "CN" becomes "zh-CN" and selects Chinese, while the
    // unknown "XX" becomes "other" and selects English.
    c->SetCountry("CN", false);
    EXPECT_EQ(c->_country, "zh-CN");
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::Chinese);
    c->SetCountry("XX", false);
    EXPECT_EQ(c->_country, "other");
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::English);

    c->appBag = kSelf;
    // With a refresh the country code is afterwards derived from the language. "DE" selects
    // English, and English makes _country "en-US", which is also the country that the list request
    // carries.
    c->SetCountry("DE", true);
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::English);
    EXPECT_EQ(c->_country, "en-US");
    EXPECT_TRUE(Logs().Contains(" Receive message: UpdateValue"));
    EXPECT_TRUE(Logs().Contains("SetCountry Start:DE,_country:en-US"));
    ASSERT_TRUE(WaitFor([&] { return Hits("/v1/api/appList") == 1; }));
    EXPECT_EQ(server.Server().Requests()[0].form[0], (std::pair<std::string, std::string>{"country", "en-US"}));
}

TEST_F(PromotionControllerTest, ALanguageThePlayerChoseOutlivesTheCountry) {
    // The language button stored Chinese in an earlier run; this run's country is the US.
    MyAppLanguage::Set(MyAppLanguageType::Chinese);
    // The mark, beyond the stored language, is what SetCountry respects. With it "US" leaves
    // Chinese in place, and the refresh then turns _country into "zh-CN".
    MyAppLanguage::MarkChosenByPlayer();
    Make(ADType::Google);  // applies the country "US" as it is created
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    c->SetCountry("US", true);
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::Chinese);
    EXPECT_TRUE(Logs().Contains("SetCountry keeps the language the player chose"));
    EXPECT_EQ(c->_country, "zh-CN");  // the refresh still follows the app language
}

TEST_F(PromotionControllerTest, SetParaStoresCodeAndPackageAsksForTheListAndChecksTheCode) {
    Manager(ADType::Google);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    c->SetPara("");
    EXPECT_EQ(c->appCode, "");
    // Without a "|" the whole text is the app code. The code is checked with the server, but with
    // no package known no list is requested.
    c->SetPara("B01");
    EXPECT_EQ(c->appCode, "B01");
    EXPECT_EQ(c->appBag, "");
    ASSERT_TRUE(WaitFor([&] { return Hits("/v1/api/checkCode") == 1; }));
    EXPECT_EQ(Hits("/v1/api/appList"), 0u);

    // Keeps the coming list request clear of the one-second limit between such requests.
    StepSeconds(1.1);
    c->SetPara(std::string("B01|") + kSelf);
    EXPECT_EQ(c->appBag, kSelf);
    ASSERT_TRUE(WaitFor([&] { return Hits("/v1/api/checkCode") == 2 && Hits("/v1/api/appList") == 1; }));
    auto requests = server.Server().Requests();
    // Two checkCode requests are recorded by now, and the first had no package. Searching from the
    // end finds the newer one.
    auto check = std::find_if(requests.rbegin(), requests.rend(), [](auto& r) { return r.path == "/v1/api/checkCode"; });
    EXPECT_EQ(check->form, (std::vector<std::pair<std::string, std::string>>{{"app_code", "B01"}, {"app_bag", kSelf}}));
    auto list = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.path == "/v1/api/appList"; });
    EXPECT_EQ(list->form, (std::vector<std::pair<std::string, std::string>>{
                              {"country", "en-US"}, {"id", "2"}, {"limit", "1000"}}));  // Google + Pelloro, "US"
}

TEST_F(PromotionControllerTest, TheListIdFollowsChannelAndCompany) {
    // On Google the company picks the id: Pelloro 2, Tovaly 11, and both Brisolt and all 10. The
    // HonorHaiWai and Tencent rows give 3 for two different companies.
    struct Case {
        ADType channel;
        CompanyType company;
        const char* id;
    } cases[] = {{ADType::Google, CompanyType::Pelloro, "2"}, {ADType::Google, CompanyType::Tovaly, "11"},
                 {ADType::Google, CompanyType::Brisolt, "10"}, {ADType::Google, CompanyType::all, "10"},
                 {ADType::HonorHaiWai, CompanyType::Tovaly, "3"}, {ADType::Tencent, CompanyType::Pelloro, "3"}};
    for (const Case& c : cases) {
        // The ad state is reset before each Make, so the id is read from this row's manager and
        // not from the one before.
        seatest::ResetAdState();
        Make(c.channel, [&](MyADManager& m) { m.companyType = c.company; });
        EXPECT_EQ(Canvas_Start_Honor_overseas::AppListId(), c.id);
    }
}

TEST_F(PromotionControllerTest, OneListRequestASecondAndTheNewestAnswerWins) {
    Manager(ADType::Google);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    c->appBag = kSelf;
    c->_country = "en-US";
    c->GetAppList();
    StepSeconds(0.5);
    // Half a second after the first request this one falls under the limit and is ignored, which
    // is why the server counts a single hit.
    c->GetAppList();
    ASSERT_TRUE(WaitFor([&] { return Logs().Contains("ADS GetAppList ShowItem"); }));
    EXPECT_EQ(Hits("/v1/api/appList"), 1u);

    // A slow answer is dropped when a newer request starts.
    server.Server().SetFault(promo::Fault::Slow);
    // Clearing the log matters: the line from the first list would satisfy the wait below at once
    // and spoil the count.
    Logs().Clear();
    StepSeconds(1.1);
    c->GetAppList();
    // The slow request has to be at the server before the next one starts, or there would be no
    // older answer to drop.
    ASSERT_TRUE(WaitFor([&] { return Hits("/v1/api/appList") == 2; }));
    StepSeconds(1.1);
    c->GetAppList();
    ASSERT_TRUE(WaitFor([&] { return Logs().Contains("ADS GetAppList ShowItem"); }));
    // Thirty further frames give the older answer time to turn up wrongly. The count of exact log
    // lines must still be 1.
    Step(30);
    size_t shown = 0;
    for (const auto& l : Logs().Lines()) shown += l == "ADS GetAppList ShowItem";
    EXPECT_EQ(shown, 1u);
}

TEST_F(PromotionControllerTest, TheOverseasListOffersNeitherInstalledAppsNorThisApp) {
    Manager(ADType::Google);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    c->appBag = kSelf;
    c->_country = "en-US";
    // The doubled comma yields an empty entry, which is dropped, so two names remain.
    c->SetAppList("com.pelloro.dinodig,,com.other.app");
    EXPECT_EQ(c->appNameList, (std::vector<std::string>{"com.pelloro.dinodig", "com.other.app"}));
    ASSERT_TRUE(WaitFor([&] { return c->appInfoNum > 0; }));
    // appInfoNum counts the entries the server sent, appInfos those on offer. Of six, the
    // installed dinodig and this app itself are left out, which leaves four.
    EXPECT_EQ(c->appInfoNum, 6);
    std::vector<std::string> offered;
    for (const auto& app : c->appInfos) offered.push_back(app["app_bag"]);
    EXPECT_EQ(offered, (std::vector<std::string>{"com.pelloro.oceanpuzzle", "com.pelloro.happyfarm",
                                                 "com.pelloro.littlebaker", "com.pelloro.starpainter"}));
    // The tag is read from this app's own entry, although that entry is not offered.
    EXPECT_EQ(c->ios_id, "1");  // this app's own tag
    ASSERT_NE(c->GetAppDataList(), nullptr);
    EXPECT_NE(c->GetRandomAppData(), nullptr);

    // Rejected answers leave the lists as they were.
    c->ShowItem(R"({"status":"ok","data":{"apps":[]}})");
    // The status is accepted here, but the entry has no package. The lists must survive this as
    // well as a wrong status and text that is not JSON.
    c->ShowItem(R"({"status":200,"data":{"apps":[{"app_name":"no package"}]}})");
    c->ShowItem("{broken");
    EXPECT_TRUE(Logs().Contains("获取数据失败 catch:"));
    EXPECT_EQ(c->appInfos.size(), 4u);
    EXPECT_EQ(c->appInfoNum, 6);
}

TEST_F(PromotionControllerTest, OpeningAPromotedAppGoesThroughThePluginAndIsReported) {
    Manager(ADType::Google);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    // The tag chooses the plugin call: with "1" the link goes to onApp, with "2" to onDownApp.
    // DownloadGame is static and takes the tag from the active controller.
    c->ios_id = "1";
    Canvas_Start_Honor_overseas::DownloadGame("market://details?id=com.pelloro.happyfarm");
    c->ios_id = "2";
    Canvas_Start_Honor_overseas::DownloadGame("market://details?id=com.pelloro.dinodig");
    Step(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onApp(market://details?id=com.pelloro.happyfarm)",
                                                 "onDownApp(market://details?id=com.pelloro.dinodig)"}));
    // Both openings are reported, whichever plugin call was used.
    ASSERT_TRUE(WaitFor([&] { return Hits("/v1/api/MoreClick") == 2; }));
}

TEST_F(PromotionControllerTest, TheDomesticFetchReadsTheTopListThenTheSecond) {
    Manager(ADType::Oppo);
    auto* c = AddController<Canvas_Start_Honor>("Canvas_Start_Honor");
    c->SetPara("com.pelloro.happyfarm");  // its own entry downloads directly
    // Handing over the installed apps starts the fetch: type 2 fills the top list, and its answer
    // leads to type 5 for the second. Oppo adds source_id=3 to both.
    c->SetAppList("com.pelloro.oceanpuzzle,com.pelloro.dinodig");
    // The second list is filled last, so once it has entries both answers have been handled and
    // both lists can be read.
    ASSERT_TRUE(WaitFor([&] { return !c->subAppDataList.empty(); }));
    auto requests = server.Server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].query, "type=2&source_id=3");
    EXPECT_EQ(requests[1].query, "type=5&source_id=3");
    std::vector<std::string> top, sub;
    for (const auto& a : c->topAppDataList) top.push_back(a.Package());
    for (const auto& a : c->subAppDataList) sub.push_back(a.Package());
    EXPECT_EQ(top, (std::vector<std::string>{"com.pelloro.happyfarm", "com.seaside.family.adventure"}));
    EXPECT_EQ(sub, (std::vector<std::string>{"com.pelloro.littlebaker", "com.pelloro.starpainter",
                                             "com.pelloro.bubblebath"}));
    EXPECT_EQ(c->ios_id, "2");
    EXPECT_TRUE(Logs().Contains("GetJsonDataList 排除已经安装的app：com.pelloro.oceanpuzzle"));
    // Asked for three, it returns three, the last two being different apps. Asked for two, it
    // returns nothing.
    auto three = c->GetRandomAppData(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NE(three[1].app_link, three[2].app_link);
    EXPECT_TRUE(c->GetRandomAppData(2).empty());

    // Calls made during the fetch are forgotten, so that the comparison below holds only the two
    // openings.
    Plugin().ClearCalls();
    Canvas_Start_Honor::DownloadGame("market://details?id=com.pelloro.starpainter");
    // With "0" the link goes to onApp, whereas the "2" learned from the list sent it to onDownApp.
    c->ios_id = "0";
    Canvas_Start_Honor::DownloadGame("market://details?id=com.pelloro.starpainter");
    Step(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onDownApp(market://details?id=com.pelloro.starpainter)",
                                                 "onApp(market://details?id=com.pelloro.starpainter)"}));
}

TEST_F(PromotionControllerTest, ARejectedTopListEndsTheDomesticFetch) {
    Manager(ADType::Vivo);
    auto* c = AddController<Canvas_Start_Honor>("Canvas_Start_Honor");
    server.Server().SetFault(promo::Fault::InvalidJson);
    // An empty list of installed apps still starts the fetch, so the fault has to be set before
    // this call.
    c->SetAppList("");
    ASSERT_TRUE(WaitFor([&] { return Logs().Contains("获取moreGameList数据 失败"); }));
    // The failure is logged already; thirty more frames would show a request for the second list
    // if one were still made.
    Step(30);
    EXPECT_EQ(server.Server().Requests().size(), 1u);
    EXPECT_EQ(server.Server().Requests()[0].query, "type=2&source_id=4");
    EXPECT_TRUE(c->topAppDataList.empty());
    EXPECT_EQ(c->GetRandomAppData(), nullptr);
}

TEST_F(PromotionControllerTest, BannersWaitForOpenScreensAndSkipListedScenes) {
    Manager(ADType::HonorHaiWai);
    auto* c = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    Step();  // the first frame lower-cases the lists
    // Scene names are compared in lower case, and the controller lowers its lists only in its
    // first frame. A list set after that must be given in lower case, so the name is lowered here.
    // The cast keeps tolower defined for bytes above 127.
    std::string scene = GetEngine().ActiveScene()->Name();
    for (char& ch : scene) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    c->sceneNameList_NoBanner = {scene};
    EXPECT_FALSE(c->IsCanShowBanner()) << "the test scene is listed";
    c->sceneNameList_NoBanner = {"map"};
    EXPECT_TRUE(c->IsCanShowBanner());
    // The current scene is not listed any more, so the child under the second slot is the only
    // thing left to hold the banner back.
    c->moreGameViewSlot2.Get()->CreateChild("OpenScreen");
    EXPECT_FALSE(c->IsCanShowBanner());
}

// Honor belongs to the domestic controller and Google to the overseas one. The wrong kind
// deactivates its own node, and PromotionController::Overseas() does not return it.
TEST_F(PromotionControllerTest, AControllerOfTheOtherKindSwitchesItselfOff) {
    Make(ADType::Honor);
    auto* overseas = AddController<Canvas_Start_Honor_overseas>("Canvas_Start_Honor_overseas");
    EXPECT_FALSE(overseas->GetNode().ActiveInHierarchy());
    EXPECT_EQ(PromotionController::Overseas(), nullptr);
    // Without the reset the Honor manager would remain, and the second half would not test the
    // Google channel.
    seatest::ResetAdState();
    Make(ADType::Google);
    auto* domestic = AddController<Canvas_Start_Honor>("Canvas_Start_Honor");
    EXPECT_FALSE(domestic->GetNode().ActiveInHierarchy());
}

}  // namespace
