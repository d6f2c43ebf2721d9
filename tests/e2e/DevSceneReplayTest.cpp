// The developer scene played by its committed replay: the button is pressed twice and the
// slider dragged to its end; the scroll view is dragged too. The trace shows it in order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(DevSceneReplay, PressesTheButtonAndDragsTheSlider) {
    fs::path dir = fs::temp_directory_path() / ("seaside-devreplay-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bin = std::string(SEASIDE_BINARY_DIR) + "/seaside";
    const std::string replay = std::string(SEASIDE_SOURCE_DIR) + "/content/replays/dev_press_and_slide.jsonl";
    const fs::path trace = dir / "t.jsonl", shot = dir / "shot.png";
    const std::string cmd = bin + " --headless --scene DevScene --seconds 4 --replay " + replay + " --trace " +
                            trace.string() + " --screenshot " + shot.string() + " --data-dir " +
                            (dir / "data").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::vector<std::string> logs;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["kind"] == "log") logs.push_back(j["text"]);
    }
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < logs.size(); ++i)
            if (logs[i] == text) return int(i);
        return -1;
    };
    const int first = at("button pressed 1"), second = at("button pressed 2"), full = at("slider value 1.00");
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(full, second);
    int slides = 0;
    for (auto& l : logs) slides += l.rfind("slider value", 0) == 0;
    EXPECT_GT(slides, 5);  // the value follows the drag, not one jump
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(dir);
}
