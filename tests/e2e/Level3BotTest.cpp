// "Level3" played by the bot with pointer input only, on the shipped content and with three seeds:
// from the map, the gathering on the beach, the second part, the victory and the way back to the map.
#include <gtest/gtest.h>

#include <string>

#include "helpers/HeadlessFixture.h"
#include "helpers/AdTestSupport.h"
#include "helpers/Level3Bot.h"
#include "platform/host/EngineHost.h"
#include "shell/MySceneLoader.h"

namespace {

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds) {
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (run.Host().Scenes().ActiveSceneName() != name) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

class Level3Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_P(Level3Bot, PlaysFromTheMapToTheVictoryAndBack) {
    seatest::HeadlessOptions options;
    options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
    options.seed = GetParam();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Map"));
    run.StepSeconds(2);  // the level buttons pop in
    run.Tap("Canvas/MapView/LevelButtons/2");
    ASSERT_TRUE(StepUntilScene(run, "Level3", 20)) << "still on " << run.Host().Scenes().ActiveSceneName();
    run.StepSeconds(1.5);  // the loader fades back in

    seatest::Level3Bot bot(run);
    ASSERT_TRUE(bot.Gather()) << bot.Failure();
    ASSERT_TRUE(bot.Build()) << bot.Failure();
    ASSERT_TRUE(bot.ToMap()) << bot.Failure();

    // What a player hears along the way, in the order it happens.
    const char* const sounds[] = {"chuxian",       "daojuchuxian", "doudou",  "pop",
                                  "hecai",         "water_plop",   "hecai",   "咔",
                                  "xiaochenggong", "hecai",        "成功通关"};
    size_t at = 0;
    for (const auto& e : run.TraceEvents("sound"))
        if (at < std::size(sounds) && e.value("name", "") == sounds[at]) ++at;
    EXPECT_EQ(at, std::size(sounds)) << "stopped after " << (at ? sounds[at - 1] : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level3Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
