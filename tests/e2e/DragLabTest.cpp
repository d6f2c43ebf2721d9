// The drag lab played by its committed replay: a tap on the shell wakes the fish, the fish is
// carried to the basket and then to the dolphin, each target answers once, and the success
// sequence cheers with stars. The trace shows it in that order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sounds and log lines of a trace file, in order, as "sound:NAME" and "log:TEXT".
std::vector<std::string> ReadTrace(const fs::path& trace) {
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["kind"] == "sound") events.push_back("sound:" + j["name"].get<std::string>());
        if (j["kind"] == "log") events.push_back("log:" + j["text"].get<std::string>());
    }
    return events;
}

// Index of the first `wanted` at or after `from`, or -1.
int Find(const std::vector<std::string>& events, const std::string& wanted, int from) {
    for (size_t i = size_t(std::max(from, 0)); i < events.size(); ++i)
        if (events[i] == wanted) return int(i);
    return -1;
}

}  // namespace

TEST(DragLabReplay, CarriesTheFishToBothTargetsAndCheers) {
    fs::path dir = fs::temp_directory_path() / ("seaside-draglab-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bin = std::string(SEASIDE_BINARY_DIR) + "/seaside";
    const std::string replay = std::string(SEASIDE_SOURCE_DIR) + "/content/replays/draglab.jsonl";
    const fs::path trace = dir / "t.jsonl";
    const std::string cmd = bin + " --headless --scene DragLab --seconds 18 --replay " + replay +
                            " --trace " + trace.string() + " --data-dir " + (dir / "data").string() + " > " +
                            (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    const std::vector<std::string> ev = ReadTrace(trace);

    // The story in order; each step is searched after the previous one.
    const std::vector<std::string> story = {
        "log:Pointer down",    "sound:拿物品",   "sound:bubble",        // first pick-up
        "sound:hecai",                                                  // the basket answers
        "log:Pointer down",    "sound:拿物品",   "sound:bubble",        // second pick-up
        "sound:hecai",                                                  // the dolphin answers
        "log:count = 0",                                                // no target left: home
        "log:PlayNextSuccess", "sound:成功通关", "sound:xiaochenggong"  // success with stars
    };
    int at = 0;
    for (const std::string& step : story) {
        const int found = Find(ev, step, at);
        ASSERT_GE(found, 0) << "missing in order: " << step;
        at = found + 1;
    }
    // Each target answers exactly once and the success runs once.
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "sound:hecai"), 2);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "sound:成功通关"), 1);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "log:count = 0"), 1);
    // The intro ran start, tap, pause and wake-up before the first pick-up, and its last step
    // (waiting for the press on the fish) ended with that press.
    const int firstPress = Find(ev, "log:Pointer down", 0);
    EXPECT_EQ(std::count(ev.begin(), ev.begin() + firstPress, "log:PlayNextIntro"), 4);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "log:PlayNextIntro"), 5);
    fs::remove_all(dir);
}
