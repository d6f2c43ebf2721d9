// "Level1" from the map and back, played by the bot with pointer input only, on the shipped
// content and with three seeds (the styles and decorations chosen differ each time): the castle
// shows the styles chosen and the decorations placed.
#include <gtest/gtest.h>

#include <string>

#include "effects/ChangeDisplayManager.h"
#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level1Bot.h"
#include "helpers/ShellState.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "platform/host/EngineHost.h"
#include "ui/ViewItemDisplay.h"

namespace {

class Level1Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override { seatest::ResetShellState(); }
    void TearDown() override { seatest::ResetShellState(); }
};

TEST_P(Level1Bot, PlaysFromTheMapToTheVictoryAndBack) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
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

class Level1DecorationHint : public ::testing::Test {
  protected:
    void SetUp() override { seatest::ResetShellState(); }
    void TearDown() override { seatest::ResetShellState(); }
};

// While nothing stands on the castle, the hand slides from the list to the castle again and
// again; once a decoration stands there it stays away.
TEST_F(Level1DecorationHint, TheHandShowsThePullUntilADecorationStands) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Level1"));
    seatest::Level1Bot bot(run, 7);
    ASSERT_TRUE(bot.FillPile()) << bot.Failure();
    ASSERT_TRUE(bot.Shape()) << bot.Failure();
    auto* list = run.Get<seaside::ViewItemDisplay>("Canvas/DecoList");
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 600 && !list->isShowing(); ++i) run.Step();
    ASSERT_TRUE(list->isShowing());

    sea::Node* hand = run.Find("TopCanvas/Guide/Hand");
    sea::Node* castle = run.Find("Canvas/Castle");
    sea::Node* entries = run.Find("Canvas/DecoList/Viewport/Content");
    ASSERT_TRUE(hand && castle && entries);
    // Counts the slides that start at the list: frames where the hand newly shows near it.
    const auto slidesFromTheList = [&](double seconds) {
        int slides = 0;
        bool was = hand->ActiveInHierarchy();
        for (int i = 0; i < int(seconds * 60); ++i) {
            run.Step();
            const bool now = hand->ActiveInHierarchy();
            const float fromList = std::abs(hand->Position().x - entries->Position().x);
            const float fromCastle = std::abs(hand->Position().x - castle->Position().x);
            if (now && !was && fromList < fromCastle) ++slides;
            was = now;
        }
        return slides;
    };
    EXPECT_GE(slidesFromTheList(8), 2);

    ASSERT_TRUE(bot.PlaceDecoration("Star", {0, 290})) << bot.Failure();
    EXPECT_EQ(slidesFromTheList(8), 0);
}

}  // namespace
