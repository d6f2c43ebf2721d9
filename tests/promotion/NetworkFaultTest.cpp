// The game against a promotion server that misbehaves: for every fault mode the frames keep
// coming while the request hangs, the answer is taken as a failure (never as data), nothing wrong
// is cached, and a redirect to a file is refused. Frame costs are reported, not asserted: the
// benchmark bench_promo_faults measures them in the release build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "helpers/HeadlessFixture.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Sprite.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoRequests.h"
#include "promotion/PromoServerRun.h"
#include "promotion/PromotionServers.h"

using namespace seaside;
using seatest::PromoServerRun;

namespace {

// The server is a member, so it is running before SetUp and stops only after TearDown. Each test
// gets a new fixture object and with it an empty request record, which the checks on Requests()
// rely on.
class NetworkFaultTest : public seatest::HeadlessFixture {
  protected:
    PromoServerRun server;

    // One root node is enough: the tests need an active scene to step and to hang an owner node
    // on. A failed load is fatal here, so the test body does not run without a scene.
    void SetUp() override { ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Root"}]})")); }

    /// Frames stepped while a request was under way, and the dearest of them in microseconds.
    struct Frames {
        int whilePending = 0;
        double worstUs = 0;
    };

    /// Steps until `done`, counting the frames that ran while any request was pending.
    Frames StepWhilePending(const std::function<bool()>& done) {
        Frames f;
        // The observer gets the cost of each frame. It adds the comparison's 0 or 1 to
        // whilePending, so a frame counts once however many requests are open.
        SetFrameObserver([&](double us) {
            f.worstUs = std::max(f.worstUs, us);
            f.whilePending += sea::HttpClient::Instance().PendingCount() > 0;
        });
        // Six seconds leave room above the two-second limits that PromoServerRun sets, so a
        // hanging request ends by its own timeout first. EXPECT, not ASSERT: the function returns
        // a value, and the observer must still be removed after a failure.
        EXPECT_TRUE(PromoServerRun::StepUntil(*this, done, 6));
        // The observer holds a reference to the local f, so it has to go before the function
        // returns.
        SetFrameObserver(nullptr);
        return f;
    }
};

// Sends a domestic GET and an international POST under each fault in turn, waits for both
// callbacks and compares the verdict of Accept with the table. Both kinds are needed because the
// GET callback sees only text, while the POST callback also sees the status and error.
TEST_F(NetworkFaultTest, EveryFaultEndsAsARejectedAnswerWhileTheFramesGoOn) {
    struct Case {
        promo::Fault fault;
        bool domesticAccepted;  // a slow answer is still an answer
        bool hangs;             // the request stays open for a while
    } cases[] = {
        {promo::Fault::Refuse, false, false},       {promo::Fault::Slow, true, true},
        {promo::Fault::Stall, false, true},         {promo::Fault::Truncated, false, false},
        {promo::Fault::Huge, false, false},         {promo::Fault::InvalidJson, false, false},
        {promo::Fault::Http500, false, false},      {promo::Fault::RedirectLoop, false, false},
        {promo::Fault::RedirectFile, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(promo::FaultName(c.fault));
        // A refused connection is produced by having no listener at all, so this case stops the
        // server instead of setting a fault.
        if (c.fault == promo::Fault::Refuse) {
            server.Server().Stop();
        } else {
            // The case after Refuse finds the server stopped. Starting it on its former port keeps
            // the address valid that PromotionServers was given when the fixture was built.
            if (!server.Server().Running()) server.Server().Start(server.Server().Port());
            server.Server().ClearFaults();
            server.Server().SetFault(c.fault);
        }
        // The domestic list, read as the controllers read it.
        bool answered = false, accepted = false;
        // A failed GET still calls back, with text that Accept turns down. That is why answered
        // and accepted are separate: the first shows that the request ended, the second what came
        // of it.
        HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl(PromoRequests::DomesticAppListPath(2, ADType::Honor)), "", {},
                                [&](const std::string& text) {
                                    nlohmann::json doc;
                                    std::string why;
                                    answered = true;
                                    accepted = PromoRequests::Accept(text, true, doc, why);
                                });
        // The international list at the same time.
        sea::HttpResult overseas;
        bool overseasAnswered = false;
        HttpPostAndGet::HttpPost(PromoRequests::InternationalUrl(IntlEndpoint::AppList),
                                 PromoRequests::Fields(IntlEndpoint::AppList, {}, "2"), {},
                                 [&](const sea::HttpResult& r) {
                                     overseas = r;
                                     overseasAnswered = true;
                                 });
        Frames f = StepWhilePending([&] { return answered && overseasAnswered; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(accepted, c.domesticAccepted);
        // For Http500 the table says false, yet the expected international verdict is false ||
        // true, so true: the GET path drops the body of a 500 and the POST path hands it over. For
        // Stall it is false || false.
        nlohmann::json doc;
        std::string why;
        // The international answer's body is read whatever its status: a 500 with a good body counts.
        EXPECT_EQ(PromoRequests::Accept(overseas.body, false, doc, why),
                  c.domesticAccepted || c.fault == promo::Fault::Http500);
        if (c.hangs) {
            // The slow answer takes 400 ms, so more than 20 frames in that time allows each about
            // 19 ms. A request that blocked the frame loop would leave only a few.
            EXPECT_GT(f.whilePending, 20) << "the frames stopped while the request hung";
        }
        // The fault's name is part of the key because a repeated key would overwrite the value of
        // the case before.
        RecordProperty(std::string("worst_frame_us_") + promo::FaultName(c.fault), std::to_string(int(f.worstUs)));
        std::printf("[ fault %-13s ] %d frames while pending, worst %.0f us\n", promo::FaultName(c.fault),
                    f.whilePending, f.worstUs);
    }
}

TEST_F(NetworkFaultTest, ARedirectToAFileIsRefused) {
    server.Server().SetFault(promo::Fault::RedirectFile);
    sea::HttpResult got;
    bool done = false;
    HttpPostAndGet::HttpPost(PromoRequests::InternationalUrl(IntlEndpoint::ProtocolPelloro),
                             PromoRequests::Fields(IntlEndpoint::ProtocolPelloro, {}), {},
                             [&](const sea::HttpResult& r) {
                                 got = r;
                                 done = true;
                             });
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return done; }));
    EXPECT_EQ(got.status, 0);
    EXPECT_TRUE(got.body.empty()) << "nothing of the file reaches the game";
    EXPECT_FALSE(got.error.empty());
    // One recorded request means the redirect was neither retried nor turned into another request
    // to this server.
    EXPECT_EQ(server.Server().Requests().size(), 1u);
}

TEST_F(NetworkFaultTest, HangingIconsLeaveNothingInTheCache) {
    for (promo::Fault fault : {promo::Fault::Stall, promo::Fault::Huge, promo::Fault::RedirectLoop}) {
        SCOPED_TRACE(promo::FaultName(fault));
        server.Server().ClearFaults();
        // The fault is limited to paths under /icons/, the only ones this test asks for.
        server.Server().SetFault(fault, "/icons/");
        // The fault's name makes the URL different in each pass, and the cache file name is
        // derived from the URL, so no pass can be served or spoiled by the one before.
        const std::string url = server.Base() + "/icons/hang_" + promo::FaultName(fault) + ".png";
        int calls = 0;
        // Starts as true so that the later EXPECT_FALSE proves the callback passed false, not
        // merely that nothing was written.
        bool loaded = true;
        DownloadCachesMgr::Instance()->LoadImage(url, [&](std::shared_ptr<sea::Sprite>, bool ok) {
            ++calls;
            loaded = ok;
        });
        StepWhilePending([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(std::filesystem::exists(DownloadCachesMgr::ImagePathName() / DownloadCachesMgr::StrToMD5(url)));
    }
}

TEST_F(NetworkFaultTest, ACancelledRequestDeliversNothing) {
    // The 400 ms delay opens a gap between the server recording a request and answering it. Both
    // ways of dropping a request are tried inside that gap: Cancel by id, and destroying the node
    // that owns it.
    server.Server().SetFault(promo::Fault::Slow);
    bool called = false;
    auto id = HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl(PromoRequests::kDomesticPrivacyPath), "", {},
                                      [&](const std::string&) { called = true; });
    sea::Node* owner = GetEngine().ActiveScene()->CreateRoot("Owner");
    HttpPostAndGet::HttpPost(PromoRequests::InternationalUrl(IntlEndpoint::AppList),
                             PromoRequests::Fields(IntlEndpoint::AppList, {}, "2"), owner->GetHandle(),
                             [&](const sea::HttpResult&) { called = true; });
    // Both requests must have reached the server first, otherwise the test would show only that
    // unsent requests bring no answer.
    ASSERT_TRUE(PromoServerRun::StepUntil(*this, [&] { return server.Server().Requests().size() == 2; }));
    EXPECT_TRUE(HttpPostAndGet::Cancel(id));
    // The second call returns false because the id no longer names a pending request.
    EXPECT_FALSE(HttpPostAndGet::Cancel(id));
    GetEngine().Destroy(*owner);
    // Long enough for the slow answers to have come.
    PromoServerRun::StepUntil(*this, [&] { return sea::HttpClient::Instance().PendingCount() == 0; });
    // 600 ms is longer than the 400 ms delay, so a late answer would fall inside this wait. Frames
    // go on being stepped meanwhile, which gives a wrongly kept callback the chance to run.
    const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    PromoServerRun::StepUntil(*this, [&] { return std::chrono::steady_clock::now() > wait; }, 2);
    EXPECT_FALSE(called);
}

TEST_F(NetworkFaultTest, WithoutAServerNothingIsSent) {
    // The local server keeps running but is no longer the configured one, so its empty request
    // record at the end proves that nothing was sent.
    PromotionServers::Use(PromotionServers::Offline());
    EXPECT_EQ(PromoRequests::DomesticUrl("/port/api/appList?type=2"), "");
    EXPECT_EQ(PromoRequests::InternationalUrl(IntlEndpoint::AppList), "");
    // Starting from "unset" tells a callback that delivered empty text from one that never ran.
    std::string text = "unset";
    HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl("/port/api/appList?type=2"), "", {},
                            [&](const std::string& t) { text = t; });
    Step(2);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Logs().Contains("no server is configured"));
    EXPECT_TRUE(server.Server().Requests().empty());
}

}  // namespace
