// The row of the publisher's apps on the shipped start screen of a Google build, against the local
// server: it shows what the server offers and a tap opens the app through the plugin; when the
// server misbehaves the row shows nothing broken (no row without a list, no picture that did not
// come), caches nothing, and the start button still leads to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/MyADManager.h"
#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/ShellState.h"
#include "platform/host/EngineHost.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Text.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromoServerRun.h"
#include "promotion/PromotionServers.h"
#include "shell/scenes/ScenesTestContent.h"

namespace fs = std::filesystem;
using seatest::PromoServerRun;

namespace {

const std::string kRow = "Canvas/PromotedApps/Row";

class StartAppsRowTest : public ::testing::Test {
  protected:
    void SetUp() override { seatest::ResetShellState(); }
    void TearDown() override { seatest::ResetShellState(); }

    /// The start scene of the shipped content, its promotion pointed at the server.
    std::unique_ptr<seatest::HeadlessRun> StartScene() {
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        auto run = std::make_unique<seatest::HeadlessRun>(options);
        // The run starts offline, as a command line without an address does.
        seaside::PromotionServers::Use(seaside::PromotionServers::AtBase(server.Base()));
        seaside::DownloadCachesMgr::StartNewRun();
        seaside::MyADManager::SetChannelOverride("Google");
        EXPECT_TRUE(run->Host().Scenes().ReadBuildList());
        EXPECT_TRUE(run->LoadScene("Start"));
        return run;
    }

    static bool Shown(seatest::HeadlessRun& run, const std::string& path) {
        sea::Node* n = run.Find(path);
        return n && n->ActiveInHierarchy();
    }

    static size_t CachedFiles() {
        const fs::path dir = seaside::DownloadCachesMgr::ImagePathName();
        if (!fs::is_directory(dir)) return 0;
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
        return n;
    }

    /// Icon requests the server received.
    size_t IconHits() {
        size_t n = 0;
        for (const auto& q : server.Server().Requests()) n += q.path.rfind("/icons/", 0) == 0;
        return n;
    }

    PromoServerRun server;
};

TEST_F(StartAppsRowTest, TheRowShowsWhatTheServerOffersAndATapOpensTheApp) {
    auto run = StartScene();
    run->Step(2);
    EXPECT_FALSE(Shown(*run, kRow)) << "no row before a list came";
    ASSERT_TRUE(PromoServerRun::StepUntil(*run, [&] { return Shown(*run, kRow + "/App3/Icon"); }, 8));
    const char* names[] = {"Ocean Puzzle", "Happy Farm", "Little Baker"};
    for (int i = 0; i < 3; ++i) {
        const std::string app = kRow + "/App" + std::to_string(i + 1);
        EXPECT_TRUE(Shown(*run, app + "/Icon")) << app;
        EXPECT_EQ(run->Get<sea::Text>(app + "/Name")->GetText(), names[i]);
    }
    EXPECT_EQ(CachedFiles(), 3u);

    run->ClearTrace();
    run->Tap(kRow + "/App2");
    run->Step(3);
    int opened = 0;
    for (const auto& e : run->TraceEvents("plugin")) {
        const std::string name = e.value("name", "");
        if (name == "onApp" || name == "onDownApp") {
            ++opened;
            EXPECT_EQ(e.value("arg", ""), "market://details?id=com.pelloro.happyfarm");
        }
    }
    EXPECT_EQ(opened, 1) << "one tap opens one app";
    EXPECT_EQ(run->Host().Scenes().ActiveSceneName(), "Start") << "the tap reached nothing behind the row";
    ASSERT_TRUE(PromoServerRun::StepUntil(*run, [&] { return server.Server().HitCount("/v1/api/MoreClick") == 1; }));
}

TEST_F(StartAppsRowTest, AMisbehavingServerLeavesNothingBrokenAndTheGameGoesOn) {
    struct Case {
        promo::Fault fault;
        const char* prefix;
        bool rowShown;  // a list came; only its pictures failed
    } cases[] = {
        {promo::Fault::Stall, "", false},          {promo::Fault::Truncated, "", false},
        {promo::Fault::InvalidJson, "", false},    {promo::Fault::RedirectFile, "", false},
        {promo::Fault::NotPicture, "/icons/", true}, {promo::Fault::Stall, "/icons/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(promo::FaultName(c.fault)) + " on '" + c.prefix + "'");
        seatest::ResetShellState();
        server.Server().ClearFaults();
        server.Server().ClearRequests();
        server.Server().SetFault(c.fault, c.prefix);
        auto run = StartScene();
        // Until the list was asked for, each icon too when a list came, and every answer (or its
        // give-up) is in.
        auto settled = [&] {
            return server.Server().HitCount("/v1/api/appList") > 0 && (!c.rowShown || IconHits() == 3) &&
                   sea::HttpClient::Instance().PendingCount() == 0;
        };
        ASSERT_TRUE(PromoServerRun::StepUntil(*run, settled, 12));
        run->Step(2);
        EXPECT_EQ(Shown(*run, kRow), c.rowShown);
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown(*run, kRow + "/App" + std::to_string(i) + "/Icon"));
        EXPECT_EQ(CachedFiles(), 0u);

        run->Tap("Canvas/StartBtn");
        EXPECT_TRUE(scenestest::StepUntilScene(*run, "Map", 20))
            << "still on " << run->Host().Scenes().ActiveSceneName();
    }
}

}  // namespace
