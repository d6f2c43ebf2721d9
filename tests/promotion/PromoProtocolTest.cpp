// What goes over the wire to both promotion servers, how their answers are accepted, the icon
// file names, the device key and the installed-app filter.
#include <gtest/gtest.h>

#include <chrono>

#include "helpers/HeadlessFixture.h"
#include "platform/services/SettingsStore.h"
#include "promotion/DeviceKey.h"
#include "promotion/DomesticAppList.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoRequests.h"
#include "promotion/PromoServerRun.h"

using namespace seaside;
using seatest::PromoServerRun;

namespace {

// Base of the tests that compare what the server recorded with what the game meant to send. The
// record holds method, path, query, content type, raw body and decoded form of each request.
class PromoWireTest : public seatest::HeadlessFixture {
  protected:
    PromoServerRun server;

    /// Waits until the server recorded `count` requests.
    bool WaitForRequests(size_t count) {
        // A recorded request has arrived but need not be answered yet, so tests that also look at
        // the answer wait for their callback separately.
        return PromoServerRun::StepUntil(*this, [&] { return server.Server().Requests().size() >= count; });
    }
};

TEST_F(PromoWireTest, DomesticRequestsArePlainGetsWithTheChannelVariant) {
    // In the table only the Oppo and Vivo rows carry a source_id, 3 and 4; for the other channels
    // the query is the bare type.
    struct Case {
        int type;
        ADType channel;
        const char* query;
    } cases[] = {
        {1, ADType::Google, "type=1"},          {2, ADType::Honor, "type=2"},
        {5, ADType::HonorHaiWai, "type=5"},     {1, ADType::Oppo, "type=1&source_id=3"},
        {2, ADType::Oppo, "type=2&source_id=3"}, {5, ADType::Vivo, "type=5&source_id=4"},
        {2, ADType::Tencent, "type=2"},
    };
    std::vector<std::string> bodies;
    // The requests go out together, so neither the order of arrival nor that of the answers is
    // fixed. The checks below therefore search the recorded queries instead of using positions.
    for (const Case& c : cases)
        HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl(PromoRequests::DomesticAppListPath(c.type, c.channel)), "",
                                {}, [&](const std::string& text) { bodies.push_back(text); });
    HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl(PromoRequests::kDomesticPrivacyPath), "", {},
                            [&](const std::string& text) { bodies.push_back(text); });
    // Seven table rows and the privacy request make eight answers.
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return bodies.size() == std::size(cases) + 1; }));

    auto requests = server.Server().Requests();
    // An exact count also catches a request sent twice, which the searches below would not notice.
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    std::vector<std::string> queries;
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.contentType, "text/html;charset=UTF-8");
        EXPECT_EQ(r.body, "");
        queries.push_back(r.path + "?" + r.query);
    }
    for (const Case& c : cases)
        EXPECT_NE(std::find(queries.begin(), queries.end(), std::string("/port/api/appList?") + c.query),
                  queries.end())
            << c.query;
    EXPECT_NE(std::find(queries.begin(), queries.end(), "/port/api/protocal?p_type=1"), queries.end());
    // Each answer has to pass the domestic rule, which shows that the fixtures cover both paths
    // and that the text reaches the callback whole.
    for (const std::string& b : bodies) {
        nlohmann::json doc;
        std::string why;
        EXPECT_TRUE(PromoRequests::Accept(b, true, doc, why)) << why;
    }
}

TEST_F(PromoWireTest, HttpGetAppendsItsDataAfterAQuestionMark) {
    std::string body = "unset";
    // Here the query is passed as the separate data argument, while the test above has it in the
    // URL and passes empty data. Both ways must reach the server as the same kind of query.
    HttpPostAndGet::HttpGet(server.Base() + "/port/api/appList", "type=2&source_id=4", {},
                            [&](const std::string& text) { body = text; });
    ASSERT_TRUE(WaitForRequests(1));
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return body != "unset"; }));
    EXPECT_EQ(server.Server().Requests()[0].query, "type=2&source_id=4");
    EXPECT_NE(body.find("\"success\""), std::string::npos);
}

TEST_F(PromoWireTest, InternationalRequestsArePostedFormsWithTheirFieldsInOrder) {
    // A value with every character that needs encoding in a form.
    PromoIdentity who{"en-US", "B&1 =+é", "com.pub.self", "3944551234567891", "77"};
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Fields is a vector of pairs because the order in the body is checked too. Paths are compared
    // with their case: AdvertFetch and Advert post the same fields and differ only in
    // "/v1/api/advert" against "/v1/api/Advert".
    struct Case {
        IntlEndpoint endpoint;
        const char* path;
        Fields fields;
    } cases[] = {
        {IntlEndpoint::AppList, "/v1/api/appList", {{"country", "en-US"}, {"id", "2"}, {"limit", "1000"}}},
        {IntlEndpoint::AdvertFetch, "/v1/api/advert",
         {{"country", "en-US"}, {"app_code", "B&1 =+é"}, {"mac_ip", "3944551234567891"}}},
        {IntlEndpoint::Advert, "/v1/api/Advert",
         {{"country", "en-US"}, {"app_code", "B&1 =+é"}, {"mac_ip", "3944551234567891"}}},
        {IntlEndpoint::AdvertSuccess, "/v1/api/AdvertSuccess",
         {{"country", "en-US"}, {"app_code", "B&1 =+é"}, {"mac_ip", "3944551234567891"}, {"advert_id", "77"}}},
        {IntlEndpoint::Click, "/v1/api/Click", {{"country", "en-US"}, {"app_code", "B&1 =+é"}, {"advert_id", "77"}}},
        {IntlEndpoint::MoreClick, "/v1/api/MoreClick", {{"country", "en-US"}, {"app_code", "B&1 =+é"}}},
        {IntlEndpoint::CommentClick, "/v1/api/CommentClick", {{"country", "en-US"}, {"app_code", "B&1 =+é"}}},
        {IntlEndpoint::Protocol, "/v1/api/Protocol", {{"country", "en-US"}}},
        {IntlEndpoint::CheckCode, "/v1/api/checkCode", {{"app_code", "B&1 =+é"}, {"app_bag", "com.pub.self"}}},
        {IntlEndpoint::ProtocolPelloro, "/v1/api/protocolPelloro", {{"country", "en-US"}}},
        {IntlEndpoint::ProtocolTovaly, "/v1/api/protocolTovaly", {{"country", "en-US"}}},
    };
    // Counts only answers with status 200, so the final wait fails if any of the eleven endpoints
    // is unknown to the server.
    int answered = 0;
    // One at a time, so the server's record is in the order of the table.
    for (const Case& c : cases) {
        // The size before sending is the baseline: waiting for one more makes back() the request
        // of this row. Sending the next row earlier could let two requests swap places.
        const size_t before = server.Server().Requests().size();
        HttpPostAndGet::HttpPost(PromoRequests::InternationalUrl(c.endpoint), PromoRequests::Fields(c.endpoint, who, "2"),
                                 {}, [&](const sea::HttpResult& r) { answered += r.status == 200; });
        ASSERT_TRUE(WaitForRequests(before + 1)) << c.path;
        const auto r = server.Server().Requests().back();
        EXPECT_EQ(r.method, "POST") << c.path;
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.query, "");
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded") << c.path;
        // The form is the server's decoded view, so comparing it with the raw values checks that
        // encoding and decoding cancel out, in order and without extra fields.
        EXPECT_EQ(r.form, c.fields) << c.path;
    }
    // Index 2 in the check below is the Advert row. Its app code "B&1 =+é" becomes B, %26, 1, +
    // for the space, %3D, %2B, and %C3%A9 for the two UTF-8 bytes of é.
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return answered == int(std::size(cases)); }));
    // The encoding itself: unreserved kept, space as "+", everything else %XX upper-case.
    EXPECT_EQ(server.Server().Requests()[2].body, "country=en-US&app_code=B%261+%3D%2B%C3%A9&mac_ip=3944551234567891");
}

TEST_F(PromoWireTest, ReportsLogTheirErrorCodeAndBody) {
    // Report takes no callback, so the log is the only place where its outcome shows. The test
    // waits for the line with the answer's body, which comes last.
    HttpPostAndGet::Report(PromoRequests::InternationalUrl(IntlEndpoint::MoreClick),
                           PromoRequests::Fields(IntlEndpoint::MoreClick, {}));
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return Logs().Contains("{\"status\":200"); }));
    const auto& lines = Logs().Lines();
    auto body = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("{\"status\":200") != std::string::npos; });
    ASSERT_NE(body, lines.end());
    // Error and code are logged ahead of the body, so at least two lines must precede it; this
    // also makes body - 1 valid.
    ASSERT_GE(body - lines.begin(), 2);
    EXPECT_NE((body - 1)->find("200"), std::string::npos);  // the code, after the (empty) error
    // A default identity still sends its fields: country falls back to "zh-CN", and the empty
    // app_code is posted and not left out.
    EXPECT_EQ(server.Server().Requests()[0].form,
              (std::vector<std::pair<std::string, std::string>>{{"country", "zh-CN"}, {"app_code", ""}}));
}

TEST(PromoAcceptance, StatusDecidesWhichAnswersAreUsed) {
    // Domestic answers need the exact text "success"; international ones need 200 as text or as a
    // number, so 200.0 passes and 201 does not. Neither side accepts the other's value, and case
    // counts: "Success" is refused.
    struct Case {
        const char* text;
        bool domestic;
        bool accepted;
    } cases[] = {
        {R"({"status":"success","data":{}})", true, true},
        {R"({"status":"200","data":{}})", false, true},
        {R"({"status":200,"data":{}})", false, true},
        {R"({"status":200.0})", false, true},
        {R"({"status":"ok"})", false, false},
        {R"({"status":"Success"})", true, false},
        {R"({"status":"success"})", false, false},
        {R"({"status":"200"})", true, false},
        {R"({"status":201})", false, false},
        {R"({"status":true})", true, false},
        {R"({"status":null})", true, false},
        {R"({"data":{}})", true, false},
        {R"(["status","success"])", true, false},
        {R"("success")", true, false},
        {"", true, false},
        {"{not json", false, false},
        {"\xEF\xBB\xBF{\"status\":\"success\"}", true, true},  // a leading byte-order mark is skipped
    };
    for (const Case& c : cases) {
        // Both are new for each row, so a reason found in why comes from this call and not from an
        // earlier refusal.
        nlohmann::json doc;
        std::string why;
        EXPECT_EQ(PromoRequests::Accept(c.text, c.domestic, doc, why), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
    // Deeply nested answers are refused before the library recurses on them.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The nested text is 200,000 characters long and well formed, so only its depth speaks against
    // it; the reason must say so.
    nlohmann::json doc;
    std::string why;
    EXPECT_FALSE(PromoRequests::ParseAnswer(deep, doc, why));
    EXPECT_NE(why.find("deep"), std::string::npos) << why;
    // 2u << 20 is 2,097,152 spaces, and with "{}" the text is 2,097,154 characters. Leading spaces
    // are valid JSON, so the refusal comes from the length and not from the syntax.
    EXPECT_FALSE(PromoRequests::ParseAnswer(std::string(2u << 20, ' ') + "{}", doc, why));
}

TEST(PromoAcceptance, MembersReadAsText) {
    // Text is passed through and whole numbers are written without a fraction, so 11.0 reads "11".
    // 2.5 has no whole form and gives no value, the same result as for a missing member or one of
    // another type.
    auto doc = nlohmann::json::parse(R"({"s":"x","i":3,"f":2.5,"w":11.0,"b":true,"n":null,"o":{},"a":[]})");
    EXPECT_EQ(PromoRequests::MemberText(doc, "s"), "x");
    EXPECT_EQ(PromoRequests::MemberText(doc, "i"), "3");
    EXPECT_EQ(PromoRequests::MemberText(doc, "w"), "11");
    for (const char* k : {"f", "b", "n", "o", "a", "missing"}) EXPECT_FALSE(PromoRequests::MemberText(doc, k)) << k;
}

TEST(PromoMd5, NamesAreTheMd5OfTheUtf32Text) {
    // The digest is taken over four bytes per character, so "a" is hashed as four bytes and its
    // name differs from the usual MD5 of the single byte. A change of encoding would give cached
    // icons other names, and they would no longer be found.
    struct Case {
        const char* text;
        const char* md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "332ce785e973574a1c5fdaf3eee3f083"},
        {"http://127.0.0.1:8080/icons/a.png", "2f908795915c0050105d555e670d3b69"},
        {"https://example.com/图标.png", "ec4fcab2acab7ed9b0f8e478b1225841"},
        {"https://e.com/😀.png", "0f890c30bed2404aa8c53b61c58e07a7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DownloadCachesMgr::StrToMD5(c.text), c.md5) << c.text;
        // The file name is the bare digest, without the extension of the URL.
        EXPECT_EQ(DownloadCachesMgr::GetFileName(c.text), c.md5);
    }
}

TEST(PromoDeviceKey, DigitsOfTheMillisecondsSince1900LocalTime) {
    using namespace std::chrono;
    // 2025-01-01 00:00:00.123456 UTC, one hour ahead locally.
    const system_clock::time_point t{microseconds(1735689600123456LL)};
    // 25567 is the number of days from 1900 to 1970, 70 * 365 plus 17 leap days. With the hour of
    // local offset the sum is 3944682000123, and the remaining 456 microseconds are appended as
    // digits, giving "3944682000123456".
    const long long ms1900 = (1735689600123LL + 3600'000LL) + 25567LL * 86400'000LL;
    EXPECT_EQ(DeviceKey::Make(t, 3600), std::to_string(ms1900) + "456");
    // No fraction: no digits added; trailing zeros of the fraction dropped.
    EXPECT_EQ(DeviceKey::Make(system_clock::time_point{microseconds(1000)}, 0), std::to_string(25567LL * 86400'000LL + 1));
    // 1500 microseconds are 1 ms and a fraction of 500; without its trailing zeros that leaves
    // "5", so the key is "22089888000015".
    EXPECT_EQ(DeviceKey::Make(system_clock::time_point{microseconds(1500)}, 0),
              std::to_string(25567LL * 86400'000LL + 1) + "5");
    const std::string now = DeviceKey::MakeNow();
    // Thirteen digits are the milliseconds alone. The fraction may add up to three or, when it is
    // zero, nothing, so only a lower bound can be checked.
    EXPECT_GE(now.size(), 13u);
    EXPECT_EQ(now.find_first_not_of("0123456789"), std::string::npos) << now;
}

class PromoDeviceKeyStore : public seatest::HeadlessFixture {};

TEST_F(PromoDeviceKeyStore, MadeOnceAndKept) {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    // A key left in the store would make the first Get a plain read, and the creation would go
    // untested.
    ASSERT_FALSE(store.HasKey("TSAD_MacIp"));
    const std::string key = DeviceKey::Get();
    EXPECT_EQ(store.GetString("TSAD_MacIp"), key);
    // The second call has to return the stored key; making a new one would give a different time.
    EXPECT_EQ(DeviceKey::Get(), key);
    // A key written with a decimal comma (by an older build, in some locales) is made again.
    store.SetString("TSAD_MacIp", "3944551234567,891");
    const std::string fresh = DeviceKey::Get();
    EXPECT_EQ(fresh.find_first_not_of("0123456789"), std::string::npos);
    // The replacement must also be written back, or the unusable key would be found again at the
    // next start.
    EXPECT_EQ(store.GetString("TSAD_MacIp"), fresh);
}

TEST(PromoInstalledFilter, LeavesOutInstalledPackagesInServerOrder) {
    // The capture has to exist before the filter runs, since the checks below read the lines that
    // it logs.
    sea::LogCapture logs;
    auto app = [](const char* name, const char* link) { return DomesticAppData{name, "", link, "0"}; };
    std::vector<DomesticAppData> apps{app("A", "market://details?id=com.a"), app("B", "com.b"),
                                      app("C", "x=y=com.c"), app("D", "market://details?id=com.d")};
    // The package is what follows the first "=" in the link: "x=y=com.c" gives "y=com.c", and a
    // link without "=" is taken whole.
    EXPECT_EQ(apps[2].Package(), "y=com.c");
    EXPECT_EQ(apps[1].Package(), "com.b");
    // C stays although "com.c" is installed, because its package reads "y=com.c" and the
    // comparison is exact. A and B go, and the rest keep their order.
    auto kept = DomesticAppList::WithoutInstalled(apps, {"com.a", "com.b", "com.c"});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].app_name, "C");
    EXPECT_EQ(kept[1].app_name, "D");
    EXPECT_TRUE(logs.Contains("GetJsonDataList 排除已经安装的app：com.a"));
    EXPECT_TRUE(logs.Contains("GetJsonDataList 排除已经安装的app：com.b"));
    EXPECT_FALSE(logs.Contains("没有获取到本地安装的appNameList"));
    // An empty list of installed packages filters nothing, so all four remain, and the log says
    // that no list was available.
    EXPECT_EQ(DomesticAppList::WithoutInstalled(apps, {}).size(), 4u);
    EXPECT_TRUE(logs.Contains("GetJsonDataList 没有获取到本地安装的appNameList"));
}

TEST(PromoDomesticList, EveryEntryNeedsItsFourMembers) {
    // The entry already in the list shows two things: a successful parse replaces the contents, so
    // the size is 1 and not 2, and a failed one leaves them alone.
    std::vector<DomesticAppData> apps{{"kept", "", "", ""}};
    std::string why;
    auto good = nlohmann::json::parse(
        R"({"status":"success","data":{"num":1,"apps":[{"app_name":"A","app_image":"i","app_link":"l=p","is_recommend":1}]}})");
    ASSERT_TRUE(DomesticAppList::Parse(good, apps, why)) << why;
    ASSERT_EQ(apps.size(), 1u);
    // The server sent the number 1; it is kept as text.
    EXPECT_EQ(apps[0].is_recommend, "1");
    auto missing = nlohmann::json::parse(
        R"({"status":"success","data":{"apps":[{"app_name":"A","app_image":"i","app_link":"l"}]}})");
    // The entry lacks only is_recommend, and the reason names that member.
    EXPECT_FALSE(DomesticAppList::Parse(missing, apps, why));
    EXPECT_NE(why.find("is_recommend"), std::string::npos);
    EXPECT_EQ(apps[0].app_name, "A");  // left as it was
    // An object where the array of apps belongs is refused, as is an array in place of data on the
    // next line.
    EXPECT_FALSE(DomesticAppList::Parse(nlohmann::json::parse(R"({"data":{"apps":{}}})"), apps, why));
    EXPECT_FALSE(DomesticAppList::Parse(nlohmann::json::parse(R"({"data":[]})"), apps, why));
}

}  // namespace
