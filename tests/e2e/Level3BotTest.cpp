// "Level3" played by the bot with pointer input only, on the shipped content and with three seeds:
// the gathering on the beach, the building, the victory and the way back to the map.
#include <gtest/gtest.h>

#include <string>

#include "helpers/HeadlessFixture.h"
#include "helpers/Level3Bot.h"
#include "platform/host/EngineHost.h"
#include "shell/AdManagerView.h"
#include "shell/MySceneLoader.h"

namespace {

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seaside::AdManagerView::SetProvider(nullptr);
}

class Level3Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_P(Level3Bot, GathersEverythingOnTheBeach) {
    seatest::HeadlessOptions options;
    options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
    options.seed = GetParam();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Level3"));
    seatest::Level3Bot bot(run);
    ASSERT_TRUE(bot.Gather()) << bot.Failure();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level3Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
