// From the start screen to level 2 as a child plays it: press the start button, reach the map,
// press the level-2 button, reach level 2. Once with scripted input in this process, and once
// through the binary with the committed replay.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level4Bot.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace fs = std::filesystem;

namespace {

// Loading stands here twice because both changes pass through it. The list is compared exactly, so
// an extra or missing scene fails too.
const std::vector<std::string> kScenesInOrder{"Start", "Loading", "Map", "Loading", "Level2"};

/// The names of `kind` events in trace order, each kept once (at its first occurrence).
std::vector<std::string> FirstOccurrences(const std::vector<nlohmann::json>& events,
                                          const std::string& kind) {
    // A name keeps the place where it was first heard: a, b, a gives a, b, so a later repeat
    // cannot upset or satisfy an order check.
    std::vector<std::string> out;
    for (const auto& e : events) {
        if (e.value("kind", "") != kind) continue;
        const std::string name = e.value("name", "");
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

// Keeps repeats, unlike FirstOccurrences, since the expected list holds Loading twice.
std::vector<std::string> Scenes(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.value("kind", "") == "scene") out.push_back(e.value("name", ""));
    return out;
}

/// Whether `wanted` appears in `names` in this order (other names may sit between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    // `at` counts the wanted names matched so far and moves on only at the next one due: names a,
    // x, b with wanted a, b take it through 1, 1, 2, which is a match. An empty `wanted` matches
    // too.
    size_t at = 0;
    for (const auto& n : names)
        if (at < wanted.size() && n == wanted[at]) ++at;
    return at == wanted.size();
}

// The loader instance and the last scene name are static and outlive a HeadlessRun, so a run would
// otherwise start with what the one before it left.
void ResetLoader() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class StartToLevel2Test : public ::testing::Test {
  protected:
    void SetUp() override { ResetLoader(); }
    void TearDown() override { ResetLoader(); }
};

// Returns true without stepping when the scene is already active, and false once the time is used
// up.
bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds) {
    // The limit counts engine time, which moves with the steps, not the time the test itself
    // takes.
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (run.Host().Scenes().ActiveSceneName() != name) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

TEST_F(StartToLevel2Test, ScriptedTapsLeadFromTheStartScreenToLevel2) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Start"));
    run.StepSeconds(1);
    run.Tap("Canvas/StartBtn");
    ASSERT_TRUE(StepUntilScene(run, "Map", 20)) << "still on " << run.Host().Scenes().ActiveSceneName();
    run.StepSeconds(2);  // the level buttons pop in
    run.Tap("Canvas/MapView/LevelButtons/1");
    ASSERT_TRUE(StepUntilScene(run, "Level2", 20)) << "still on " << run.Host().Scenes().ActiveSceneName();

    // Read only once Level2 is active, so the trace covers the whole way there.
    const auto events = run.TraceEvents();
    EXPECT_EQ(Scenes(events), kScenesInOrder);
    EXPECT_TRUE(InOrder(FirstOccurrences(events, "sound"), {"biaoti", "xiaochenggong", "click_btn"}));
    EXPECT_TRUE(run.TraceHas("music", "bgm_start"));
}

TEST_F(StartToLevel2Test, EveryLevelSceneLeadsBackToTheMap) {
    for (const char* level : {"Level1", "Level2", "Level3", "Level4", "Level4_2Part", "Level5"}) {
        // SetUp runs once for the test, not once per level, so the loop has to clear the static
        // loader state itself before each new run.
        ResetLoader();
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        seatest::HeadlessRun run(options);
        ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
        ASSERT_TRUE(run.LoadScene(level)) << level;
        run.Step(2);
        // The finished levels keep their shared buttons on a top canvas; Level 4's opening
        // dialogue covers them until it is over.
        const std::string name = level;
        const bool fourth = name == "Level4" || name == "Level4_2Part";
        if (fourth) {
            seatest::Level4Bot bot(run);
            ASSERT_TRUE(bot.Intro()) << level << ": " << bot.Failure();
        }
        // Only Level5 comes out false here and has its button under Canvas.
        const bool finished = name == "Level1" || name == "Level2" || name == "Level3" || fourth;
        run.Tap(finished ? "TopCanvas/BackBtn" : "Canvas/BackBtn");
        // An EXPECT, so a level that stays put is reported and the next one is still tried; the
        // ASSERTs above end the whole test.
        EXPECT_TRUE(StepUntilScene(run, "Map", 10))
            << level << " is still on " << run.Host().Scenes().ActiveSceneName();
    }
}

struct Result {
    int code;
    std::string output;
};

// The code stays -1 when the pipe cannot be opened or the process is ended by a signal.
Result RunSeaside(const std::string& args) {
    const std::string cmd = std::string(SEASIDE_BINARY_DIR) + "/seaside " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The game runs in a process of its own here, so the test can judge it only by its exit code, its
// output and the trace file it writes.
TEST_F(StartToLevel2Test, TheCommittedReplayReachesLevel2AtEveryWindowShape) {
    for (const char* size : {"1280x720", "720x1280", "2400x1080"}) {
        SCOPED_TRACE(size);
        // The process id keeps test processes that run side by side apart. The three sizes share
        // the folder, so it is emptied before each run and no old trace can be read by mistake.
        const fs::path dir = fs::temp_directory_path() / ("seaside-start-level2-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path trace = dir / "trace.jsonl";
        const std::string replay = std::string(SEASIDE_SOURCE_DIR) + "/content/replays/start_to_level2.jsonl";
        const Result r = RunSeaside("--headless --scene Start --seconds 14 --size " + std::string(size) +
                                    " --replay " + replay + " --trace " + trace.string() + " --data-dir " +
                                    (dir / "data").string());
        ASSERT_EQ(r.code, 0) << r.output;

        std::vector<nlohmann::json> events;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        EXPECT_EQ(Scenes(events), kScenesInOrder);
        EXPECT_TRUE(InOrder(FirstOccurrences(events, "sound"), {"biaoti", "xiaochenggong", "click_btn"}));
        // The run shows where it touched: both taps, by node path, at points inside the window.
        std::vector<std::string> paths;
        // stoi stops at the first character that is no digit, so "1280x720" gives w = 1280, and
        // parsing from behind the x gives h = 720.
        const int w = std::stoi(size), h = std::stoi(std::strchr(size, 'x') + 1);
        for (const auto& e : events) {
            if (e.value("kind", "") != "input") continue;
            EXPECT_EQ(e.value("action", ""), "tap");
            // A missing coordinate reads as -1 and so fails the range check below.
            const double x = e.value("x", -1.0), y = e.value("y", -1.0);
            EXPECT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << e.dump();
            paths.push_back(e.value("path", ""));
        }
        // Exact equality: two touches, in this order, and no others.
        EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/StartBtn", "Canvas/MapView/LevelButtons/1"}));
        fs::remove_all(dir);
    }
}

}  // namespace
