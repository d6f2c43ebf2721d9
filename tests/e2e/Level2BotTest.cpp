// "Level2" from its first frame to the map, played by the bot with pointer input only, on the
// shipped content and with three seeds (the fish, their sides and lanes differ each time).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level2Bot.h"
#include "levels/level2/FishingCtrl.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/host/EngineHost.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace {

/// The topmost UI node under the map button's centre: the button itself, or whatever covers it.
std::string TopNodeOverTheMapButton(seatest::HeadlessRun& run) {
    const auto hits = sea::UiRaycaster::RaycastAll(sea::ScreenPoints::NodeCentre(*run.Find("TopCanvas/BackBtn")));
    return hits.empty() ? "" : hits.front().node->Path();
}

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class Level2Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_P(Level2Bot, PlaysFromTheFirstTapToTheMap) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    options.seed = GetParam();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Level2"));

    seatest::Level2Bot bot(run);
    EXPECT_EQ(TopNodeOverTheMapButton(run), "TopCanvas/BackBtn");
    ASSERT_TRUE(bot.Fish()) << bot.Failure();
    // A panel that dims the scene covers the corner button too, and takes its taps.
    EXPECT_EQ(TopNodeOverTheMapButton(run).rfind("Canvas1/SmallVictory/", 0), 0u) << TopNodeOverTheMapButton(run);
    EXPECT_GT(run.Get<seaside::FishingCtrl>("Canvas1/FishingManager")->fishCount, 15);
    EXPECT_LE(bot.Throws(), 25) << "aimed throws mostly catch";
    ASSERT_TRUE(bot.OpenCampfire()) << bot.Failure();
    ASSERT_TRUE(bot.Campfire()) << bot.Failure();
    EXPECT_EQ(TopNodeOverTheMapButton(run).rfind("Canvas2/Victory2/", 0), 0u) << TopNodeOverTheMapButton(run);
    ASSERT_TRUE(bot.ToMap()) << bot.Failure();

    // What a player hears along the way, in the order it happens.
    const char* const sounds[] = {"鱼竿", "yusheng", "rushui_shuihua", "rushui", "成功通关", "hecai", "成功通关"};
    size_t at = 0;
    for (const auto& e : run.TraceEvents("sound"))
        if (at < std::size(sounds) && e.value("name", "") == sounds[at]) ++at;
    EXPECT_EQ(at, std::size(sounds)) << "stopped after " << (at ? sounds[at - 1] : "nothing");
    const char* const steps[] = {"Play", "ShiTouFinish", "MuTouFinish", "MuTou2Finish", "CreateYuChuan finish"};
    at = 0;
    for (const auto& e : run.TraceEvents("log"))
        if (at < std::size(steps) && e.value("text", "") == steps[at]) ++at;
    EXPECT_EQ(at, std::size(steps)) << "the campfire stages ran out of order";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level2Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
