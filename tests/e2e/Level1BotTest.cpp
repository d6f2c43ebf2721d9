// "Level1" from the map and back, played by the bot with pointer input only, on the shipped
// content and with three seeds (the styles and decorations chosen differ each time): the castle
// shows the styles chosen and the decorations placed.
#include <gtest/gtest.h>

#include <string>

#include "effects/ChangeDisplayManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level1Bot.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "platform/host/EngineHost.h"
#include "shell/MySceneLoader.h"

namespace {

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class Level1Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_P(Level1Bot, PlaysFromTheMapToTheVictoryAndBack) {
    seatest::HeadlessOptions options;
    options.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
    options.seed = GetParam();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Map"));

    seatest::Level1Bot bot(run, GetParam());
    ASSERT_TRUE(bot.FromMap()) << bot.Failure();
    ASSERT_TRUE(bot.FillPile()) << bot.Failure();
    ASSERT_TRUE(bot.Shape()) << bot.Failure();
    // The castle looks like the styles chosen.
    const char* const displays[] = {"Canvas/Castle/Base", "Canvas/Castle/Towers", "Canvas/Castle/Top"};
    ASSERT_EQ(bot.Choices().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(run.Get<seaside::ChangeDisplayManager>(displays[i])->GetActiveName(), bot.Choices()[i]) << displays[i];
    ASSERT_TRUE(bot.Decorate()) << bot.Failure();
    // The decorations placed are there.
    sea::Node* factory = run.Get<seaside::PuzzleCtrl>("Canvas/Puzzle")->factoryArea.Get();
    ASSERT_NE(factory, nullptr);
    int standing = 0;
    for (const auto& piece : factory->Children()) standing += piece->ActiveInHierarchy() && !piece->IsDestroying();
    EXPECT_GE(standing, bot.Decorations());
    ASSERT_TRUE(bot.ToMap()) << bot.Failure();

    // What a player hears along the way, in the order it happens.
    const char* const sounds[] = {"倒沙", "xiaochenggong", "淋浴水声", "xiaochenggong", "shua", "xiaochenggong",
                                  "笑声", "成功通关"};
    size_t at = 0;
    for (const auto& e : run.TraceEvents("sound"))
        if (at < std::size(sounds) && e.value("name", "") == sounds[at]) ++at;
    EXPECT_EQ(at, std::size(sounds)) << "stopped after " << (at ? sounds[at - 1] : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level1Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
