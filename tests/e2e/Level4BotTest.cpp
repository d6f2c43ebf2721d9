// "Level4" and "Level4_2Part" played by the bot with pointer input only, on the shipped content
// and with three seeds (the flares' launch heights and speeds differ each time): from the map's
// Level 4 button every task into the flare part, the match and the fuses, then either ten flares
// tapped and the way to the map, or only the tutorial flare (the others wait for it) and none of
// the rest, and the failure view, whose restart loads the flare part anew.
#include <gtest/gtest.h>

#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level4Bot.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "platform/host/EngineHost.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace {

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

/// Whether the events of `kind` contain `names` in this order (others may come between).
bool InOrder(const seatest::HeadlessRun& run, const char* kind, std::initializer_list<const char*> names,
             std::string& stoppedAfter) {
    auto it = names.begin();
    const char* field = std::string(kind) == "log" ? "text" : "name";
    for (const auto& e : run.TraceEvents(kind))
        if (it != names.end() && e.value(field, "") == *it) stoppedAfter = *it++;
    return it == names.end();
}

class Level4Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
    std::unique_ptr<seatest::HeadlessRun> Run() {
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        options.seed = GetParam();
        auto run = std::make_unique<seatest::HeadlessRun>(options);
        EXPECT_TRUE(run->Host().Scenes().ReadBuildList());
        return run;
    }
};

TEST_P(Level4Bot, DoesEveryTaskFiresTheFlaresAndTapsTenOfThemToTheMap) {
    auto run = Run();
    ASSERT_TRUE(run->LoadScene("Map"));
    seatest::Level4Bot bot(*run);
    ASSERT_TRUE(bot.FromMap()) << bot.Failure();
    ASSERT_TRUE(bot.Intro()) << bot.Failure();
    ASSERT_TRUE(bot.Tasks()) << bot.Failure();
    ASSERT_TRUE(bot.Match()) << bot.Failure();
    ASSERT_TRUE(bot.Sky(10)) << bot.Failure();
    EXPECT_EQ(bot.Taps(), 10) << "every tap burst a flare";
    ASSERT_TRUE(bot.ToMap()) << bot.Failure();

    std::string last;
    EXPECT_TRUE(InOrder(*run, "sound", {"dianji", "shua", "hecai", "pop", "xiaochenggong", "倒面粉", "倒水", "shua",
                                        "火烤", "引信燃烧", "咻", "嘣", "成功通关"}, last))
        << "stopped after " << last;
    EXPECT_TRUE(InOrder(*run, "scene", {"Map", "Level4", "Level4_2Part", "Map"}, last)) << "stopped after " << last;
}

TEST_P(Level4Bot, TapsOnlyTheTutorialFlareAndTheFailureViewsRestartLoadsTheFlarePartAgain) {
    auto run = Run();
    ASSERT_TRUE(run->LoadScene("Level4_2Part"));
    seatest::Level4Bot bot(*run);
    ASSERT_TRUE(bot.Match()) << bot.Failure();
    ASSERT_TRUE(bot.Sky(1)) << bot.Failure();
    ASSERT_TRUE(bot.FailAndRestart()) << bot.Failure();
    EXPECT_TRUE(run->TraceHas("sound", "失败"));
    EXPECT_EQ(run->Get<seaside::Lv4_2GameManager>("Canvas/GameManager")->clickTime, 0) << "a fresh flare part";
    EXPECT_TRUE(run->Find("Canvas/HuoChaiView/MatchHome/Match") != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level4Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
