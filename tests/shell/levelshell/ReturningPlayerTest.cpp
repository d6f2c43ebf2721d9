// Two runs of the game on one data folder: the first, the real binary with a scripted tap,
// chooses level 4 on the map; the second, booted here on the same folder, opens the map with the
// player's marker already on level 4's mark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Registration.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/register.h"
#include "platform/widgets/register.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace fs = std::filesystem;

namespace {

// The loader instance, the last scene name and the ad state are class-wide, so they outlive a
// test. They are cleared before and after it, or a scene left open by another test in the same
// process would show up here.
void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

// Gives the test a private folder under the system's temporary directory. The process id in its
// name keeps test binaries that run at the same time apart.
class ReturningPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetShell();
        dir_ = fs::temp_directory_path() / ("seaside-returning-" + std::to_string(getpid()));
        // Process ids are reused. A folder left by an earlier run could already hold a save with
        // level 4 chosen, and the test would then pass without its first run doing anything.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        ResetShell();
        // With an error code remove_all does not throw, so a file that cannot be deleted does not
        // fail a finished test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// The two runs share no memory: the choice can reach the second one only through the data folder
// on disk.
TEST_F(ReturningPlayerTest, TheSecondRunsMapShowsTheMarkerOnTheLevelChosenInTheFirst) {
    const std::string content = std::string(SEASIDE_BINARY_DIR) + "/content";
    const fs::path data = dir_ / "data";
    const fs::path replay = dir_ / "choose_level4.jsonl";
    // The unnamed stream closes its file at the end of this statement, so the script is complete
    // on disk before the child process reads it. Button 3 counts from zero and is level 4; the tap
    // at 2.5 seconds leaves 1.5 of the 4 seconds for the choice to take effect.
    std::ofstream(replay) << R"({"at": 2.5, "tap": "Canvas/MapView/LevelButtons/3"})"
                          << "\n";
    const std::string cmd = std::string(SEASIDE_BINARY_DIR) +
                            "/seaside --headless --scene Map --seconds 4 --replay " + replay.string() +
                            " --data-dir " + data.string() + " > " + (dir_ / "run1.log").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the first run failed; see " << (dir_ / "run1.log");

    sea::HostOptions h;
    h.contentRoot = content;
    // Must be the folder passed to the first run as --data-dir.
    h.dataDir = data.string();
    h.keepTraceEvents = true;
    h.echoLog = false;
    sea::EngineHost host(h);
    seaside::RegisterAllTypes();
    sea::RegisterUi(sea::TypeRegistry::Instance());
    sea::RegisterWidgets(sea::TypeRegistry::Instance());
    seaside::AppOptions app;
    app.headless = true;
    seaside::InstallModules(host, app);
    ASSERT_TRUE(host.Boot());
    ASSERT_TRUE(host.Scenes().ReadBuildList());
    ASSERT_TRUE(host.Scenes().LoadNow("Map"));
    for (int i = 0; i < 3; ++i) host.Step();

    sea::Engine& engine = host.GetEngine();
    sea::Node* mark = engine.FindNode("Canvas/MapView/Marks/3");
    ASSERT_NE(mark, nullptr);
    sea::Node* marker = engine.FindNode("Canvas/MapView/Marks/3/PlayerMark");
    ASSERT_NE(marker, nullptr) << "the marker is not on level 4's mark";
    EXPECT_EQ(marker->Parent(), mark);

    // Level 4's mark lies under the title ribbon: the family marker is drawn above it, never behind.
    sea::DrawList list;
    list.Collect(sea::Camera::MainView());
    // The position in the list is the drawing order, so the larger index lies on top. Both start
    // at -1 and are checked before the comparison: a ribbon that was never drawn would otherwise
    // let any drawn marker pass.
    int markerAt = -1, ribbonAt = -1;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        const sea::Node& n = list.Items()[i].renderable->GetNode();
        if (&n == marker) markerAt = int(i);
        if (n.Path() == "Canvas/TopBar/group_ribbon_moveup/Ribbon") ribbonAt = int(i);
    }
    ASSERT_GE(markerAt, 0);
    ASSERT_GE(ribbonAt, 0);
    EXPECT_GT(markerAt, ribbonAt);
}

}  // namespace
