// The ad manager in the shipped game, per store channel: the start-up sequence in the trace of the
// binary, the settings it writes, the road from the start screen through the map to level 2 on
// every channel with no loading screen held longer than its time, and the stand-in's ads on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/MyADManager.h"
#include "e2e/RunSeaside.h"
#include "helpers/AdTestSupport.h"
#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/input/Input.h"
#include "platform/services/DesktopPlugin.h"
#include "platform/services/PluginBridge.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Screenshot.h"
#include "shell/MySceneLoader.h"
#include "shell/scenes/ScenesTestContent.h"

namespace fs = std::filesystem;

namespace {

using seatest::RunSeaside;

std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> Names(const std::vector<nlohmann::json>& events, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.value("kind", "") == kind) out.push_back(e.value("name", ""));
    return out;
}

/// Whether `wanted` appears in `names` in this order (others may sit between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const auto& n : names)
        if (at < wanted.size() && n == wanted[at]) ++at;
    return at == wanted.size();
}

class AdChannelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("seaside-ads-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Reset();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        Reset();
    }
    static void Reset() {
        seaside::MySceneLoader::SceneLoaderInstance.Reset();
        seaside::MySceneLoader::lastSceneName.clear();
        seatest::ResetAdState();
    }
    fs::path dir_;
};

TEST_F(AdChannelsTest, AGoogleStartRunsItsStartUpInTheTrace) {
    const fs::path trace = dir_ / "t.jsonl";
    const seatest::BinaryRun r = RunSeaside("--headless --scene Start --channel Google --seconds 4 --trace " + trace.string() +
                                " --data-dir " + (dir_ / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto events = ReadTrace(trace);
    const auto calls = Names(events, "plugin");
    EXPECT_TRUE(InOrder(calls, {"IsBannerReady", "showOpen", "GetPara", "UMengStart", "ChangeLanguage_en", "ShowBanner"}))
        << ::testing::PrintToString(calls);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetCountry"), 0);  // Google takes "US" itself
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetAppList"), 0);   // and has no app list
    const auto answers = Names(events, "answer");
    EXPECT_TRUE(InOrder(answers, {"onOpenSuccess", "SetHuaWeiPara", "getBannerHeight", "onOpenEnd"}))
        << ::testing::PrintToString(answers);
    for (const auto& e : events) {
        if (e.value("kind", "") != "answer") continue;
        EXPECT_EQ(e.value("node", ""), "MyADManager");
    }
}

TEST_F(AdChannelsTest, AnOppoStartAsksForPermissionOnceAndRemembersIt) {
    const std::string data = " --data-dir " + (dir_ / "data").string();
    const fs::path trace = dir_ / "t.jsonl";
    seatest::BinaryRun r = RunSeaside("--headless --scene Start --channel Oppo --seconds 2 --trace " + trace.string() + data);
    ASSERT_EQ(r.code, 0) << r.output;
    auto calls = Names(ReadTrace(trace), "plugin");
    EXPECT_TRUE(InOrder(calls, {"IsBannerReady", "showAuthority", "UMengStart", "GetPara", "GetAppList", "showOpen"}))
        << ::testing::PrintToString(calls);
    {
        sea::SettingsStore store(dir_ / "data" / "persistent");
        EXPECT_EQ(store.GetInt("权限获取", -1), 1);
    }
    r = RunSeaside("--headless --scene Start --channel Oppo --seconds 2 --trace " + trace.string() + data);
    ASSERT_EQ(r.code, 0) << r.output;
    calls = Names(ReadTrace(trace), "plugin");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showAuthority"), 0);
    EXPECT_TRUE(InOrder(calls, {"UMengStart", "showOpen"}));
}

// Other components of the start scene read the ad manager when they are created, so it comes first:
// its root is the scene's first node, and it is live before the second root is created.
TEST_F(AdChannelsTest, TheAdManagerIsTheFirstThingTheStartSceneCreates) {
    std::ifstream in(std::string(SEASIDE_SOURCE_DIR) + "/content/scenes/Start.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json& first = doc["nodes"][0];
    ASSERT_EQ(first["children"][0]["name"], "MyADManager");
    EXPECT_EQ(first["children"][0]["components"][0]["type"], "MyADManager");
    EXPECT_EQ(first["children"][0]["components"].size(), 1u);  // alone on the node the plugin answers
    bool sawScaler = false;
    for (const auto& c : first["components"]) sawScaler = sawScaler || c["type"] == "CanvasScaler";
    EXPECT_TRUE(sawScaler) << "the banner height is read from the root's canvas scaler";
}

TEST_F(AdChannelsTest, AnUnknownChannelIsABadArgument) {
    const seatest::BinaryRun r = RunSeaside("--headless --scene Start --channel Nokia --frames 1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("--channel needs Google, Tencent, Honor, HonorHaiWai, Oppo or Vivo, not 'Nokia'"),
              std::string::npos)
        << r.output;
}

/// Seconds from the time a scene became active to the time another did, from the trace.
double SceneGap(const seatest::HeadlessRun& run, const std::string& from, const std::string& to) {
    double start = -1;
    for (const auto& e : run.TraceEvents("scene")) {
        if (e.value("name", "") == from && start < 0) start = e.value("t", 0.0);
        if (e.value("name", "") == to && start >= 0) return e.value("t", 0.0) - start;
    }
    return -1;
}

TEST_F(AdChannelsTest, EveryChannelPlaysFromTheStartScreenToLevel2WithoutALongLoadingScreen) {
    // The native-ad screen holds the map's load for its 4 s count, the generic one for 1.5 s; with
    // the fades around them no load of the map may take longer than this (the trap was 999 s).
    constexpr double kLongestMapLoad = 4 + 1 + 0.5;
    for (const char* channel : {"Google", "Tencent", "Honor", "HonorHaiWai", "Oppo", "Vivo"}) {
        SCOPED_TRACE(channel);
        Reset();
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        seatest::HeadlessRun run(options);
        seaside::MyADManager::SetChannelOverride(channel);
        ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
        ASSERT_TRUE(run.LoadScene("Start"));
        run.StepSeconds(1);
        run.Tap("Canvas/StartBtn");
        ASSERT_TRUE(scenestest::StepUntilScene(run, "Map", 20)) << "still on " << run.Host().Scenes().ActiveSceneName();
        const double mapLoad = SceneGap(run, "Loading", "Map");
        EXPECT_GT(mapLoad, 0);
        EXPECT_LE(mapLoad, kLongestMapLoad);
        run.StepSeconds(2);
        run.Tap("Canvas/MapView/LevelButtons/1");
        ASSERT_TRUE(scenestest::StepUntilScene(run, "Level2", 20)) << "still on " << run.Host().Scenes().ActiveSceneName();
        seaside::MyADManager* ad = seaside::MyADManager::Instance.Get();
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(sea::EnumNames<seaside::ADType>::entries[size_t(int(ad->aDType) + 1)].first, std::string(channel));
        EXPECT_FALSE(ad->isNativeADShowing);
        EXPECT_FALSE(run.Find("MySceneLoader_横屏(Clone)/yuanSheng")->ActiveSelf());
    }
}

// The stand-in's ads drawn over the start screen as the game asks for them: the opening splash,
// the banner strip, and a rewarded "video" asked for by the desktop form of the five-finger hold.
// The pictures go to build/<preset>/ads/ to look at.
TEST_F(AdChannelsTest, TheStandInsAdsAppearWhereTheGameAsksForThem) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    options.draw = true;
    seatest::HeadlessRun run(options);
    sea::DesktopPluginConfig config = sea::DesktopPluginConfig::ForChannel("Google", false, true);
    config.rewardVideoSeconds = 2;
    auto plugin = std::make_unique<sea::DesktopPlugin>(config);
    sea::DesktopPlugin* standIn = plugin.get();
    sea::PluginBridge::Instance().Install(std::move(plugin));
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Start"));
    const fs::path shots = fs::path(SEASIDE_BINARY_DIR) / "ads";
    fs::create_directories(shots);
    const std::string views = sea::DesktopPluginOverlay::kRootName;

    run.StepSeconds(1);
    EXPECT_TRUE(standIn->OpenAdShowing());
    EXPECT_NE(run.Find(views + "/Splash"), nullptr);
    EXPECT_NE(run.Find(views + "/Banner"), nullptr);
    sea::Screenshot::Capture((shots / "start_open_ad.png").string());

    run.StepSeconds(3);
    EXPECT_EQ(run.Find(views + "/Splash"), nullptr);
    EXPECT_TRUE(standIn->BannerShowing());
    sea::Screenshot::Capture((shots / "start_banner.png").string());

    sea::Input::InjectKey("R", true);
    run.StepSeconds(5.1);
    sea::Input::InjectKey("R", false);
    run.StepSeconds(0.5);
    EXPECT_TRUE(standIn->RewardShowing());
    EXPECT_NE(run.Find(views + "/Reward"), nullptr);
    sea::Screenshot::Capture((shots / "start_reward_video.png").string());
    run.StepSeconds(2);
    EXPECT_FALSE(standIn->RewardShowing());
    EXPECT_TRUE(run.TraceHas("answer", "RewardFinish"));

    run.Tap("Canvas/StartBtn");
    ASSERT_TRUE(scenestest::StepUntilScene(run, "Loading", 10));
    run.StepSeconds(1.5);
    EXPECT_TRUE(standIn->NativeShowing());
    sea::Screenshot::Capture((shots / "map_native_loading.png").string());
    ASSERT_TRUE(scenestest::StepUntilScene(run, "Map", 10));
    EXPECT_FALSE(standIn->NativeShowing());
}

}  // namespace
