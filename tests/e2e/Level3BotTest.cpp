// "Level3" played by the bot with pointer input only, on the shipped content and with three seeds:
// from the map, the gathering on the beach, the hut built on the building site, the victory and the
// way back to the map; then a second run on the same data folder finds the hut rebuilt.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level3Bot.h"
#include "helpers/ShellState.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/host/EngineHost.h"

namespace fs = std::filesystem;

namespace {

bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds) {
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (run.Host().Scenes().ActiveSceneName() != name) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

// From the map into the level, as a child taps its button.
bool OpenFromTheMap(seatest::HeadlessRun& run) {
    if (!run.Host().Scenes().ReadBuildList() || !run.LoadScene("Map")) return false;
    run.StepSeconds(2);  // the level buttons pop in
    run.Tap("Canvas/MapView/LevelButtons/2");
    if (!StepUntilScene(run, "Level3", 20)) return false;
    run.StepSeconds(1.5);  // the loader fades back in
    return true;
}

struct Placed {
    std::string key;
    sea::Vec3 position, angles, scale;
};

// The pieces standing on the building site, in their order there.
std::vector<Placed> Structure(seatest::HeadlessRun& run) {
    std::vector<Placed> out;
    sea::Node* factory = run.Find("Canvas2/Site/Factory");
    if (!factory) return out;
    for (const auto& c : factory->Children())
        if (auto* p = c->GetComponent<seaside::PuzzleItem>(); p && !p->IsDeleting() && c->ActiveSelf())
            out.push_back({p->key, c->LocalPosition(), c->LocalEuler(), c->LocalScale()});
    return out;
}

class Level3Bot : public ::testing::TestWithParam<uint32_t> {
  protected:
    void SetUp() override {
        seatest::ResetShellState();
        dataDir = fs::temp_directory_path() / ("seaside-level3bot-" + std::to_string(GetParam()) + "-" +
                                               std::to_string(::getpid()));
        fs::remove_all(dataDir);
    }
    void TearDown() override {
        seatest::ResetShellState();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    seatest::HeadlessOptions Options() const {
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        options.seed = GetParam();
        options.dataDir = dataDir.string();
        return options;
    }
    fs::path dataDir;
};

TEST_P(Level3Bot, PlaysFromTheMapToTheVictoryAndBackAndTheHutStaysBuilt) {
    std::vector<Placed> built;
    {
        seatest::HeadlessRun run(Options());
        ASSERT_TRUE(OpenFromTheMap(run)) << "still on " << run.Host().Scenes().ActiveSceneName();
        seatest::Level3Bot bot(run);
        bot.SetStageObserver([&](const std::string& stage) {
            if (stage == "built") built = Structure(run);
        });
        ASSERT_TRUE(bot.Gather()) << bot.Failure();
        ASSERT_TRUE(bot.Build()) << bot.Failure();
        ASSERT_TRUE(bot.ToMap()) << bot.Failure();

        // What a player hears along the way, in the order it happens.
        const char* const sounds[] = {"chuxian", "daojuchuxian", "doudou", "pop", "hecai", "water_plop",
                                      "hecai",   "咔",           "xiaochenggong", "hecai", "chuxian",
                                      "笑声",    "成功通关"};
        size_t at = 0;
        for (const auto& e : run.TraceEvents("sound"))
            if (at < std::size(sounds) && e.value("name", "") == sounds[at]) ++at;
        EXPECT_EQ(at, std::size(sounds)) << "stopped after " << (at ? sounds[at - 1] : "nothing");
    }
    ASSERT_EQ(built.size(), std::size(seatest::Level3Bot::kHut)) << "a piece of the hut did not stay";

    // The same family comes back: once the gathering is done, the site shows the hut as it was left.
    seatest::ResetShellState();
    seatest::HeadlessRun again(Options());
    ASSERT_TRUE(OpenFromTheMap(again));
    seatest::Level3Bot bot(again);
    ASSERT_TRUE(bot.Gather()) << bot.Failure();
    const std::vector<Placed> shown = Structure(again);
    ASSERT_EQ(shown.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(built[i].key);
        EXPECT_EQ(shown[i].key, built[i].key);
        EXPECT_LT(sea::Vec3::Distance(shown[i].position, built[i].position), 0.01f);
        EXPECT_LT(sea::Vec3::Distance(shown[i].scale, built[i].scale), 0.001f);
        const sea::Vec3 turn = shown[i].angles - built[i].angles;
        for (float d : {turn.x, turn.y, turn.z}) EXPECT_NEAR(std::remainder(d, 360.0f), 0.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level3Bot, ::testing::Values(7u, 2024u, 31337u));

}  // namespace
