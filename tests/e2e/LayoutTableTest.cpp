// Every scene of the game at the four window shapes it must fit (16:9, 4:3, a 20:9 phone held
// sideways, and 9:16 portrait), on the shipped content: the whole 1920 x 1080 design area is on
// screen, the world and the camera-space canvases agree (100 UI units = 1 world unit), and every
// button and draggable or tappable item that would take the pointer lies fully inside the window,
// as do the nodes a scene names as must-see. A PNG of each scene and stage is written to
// build/<preset>/layout/ to look at.
//
// A new scene adds one line to kScenes: its name, the nodes a child must see beside the buttons and
// items found on their own, and (when the scene has later stages worth checking) a function that
// plays it, calling the checkpoint as each stage stands ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/Level1Bot.h"
#include "helpers/Level2Bot.h"
#include "helpers/Level3Bot.h"
#include "helpers/Level4Bot.h"
#include "helpers/PuzzleBot.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Screenshot.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace fs = std::filesystem;

namespace {

using Checkpoint = std::function<void(const std::string& stage)>;

struct SceneCase {
    /// The scene to open.
    const char* scene;
    /// Nodes a child must see at the scene's opening, beside the buttons and items found on their own.
    std::vector<std::string> mustSee = {};
    /// Plays the scene on from its opening, calling the checkpoint at each stage; false with the
    /// reason when the play got stuck. None: only the opening is checked.
    std::function<bool(seatest::HeadlessRun&, const Checkpoint&, std::string& why)> play = {};
};

bool PlayLevel1(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::Level1Bot bot(run, 7);
    bot.SetStageObserver(checkpoint);
    const bool played = bot.FillPile() && bot.Shape() && bot.Decorate();
    why = bot.Failure();
    return played;
}

bool PlayLevel2(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::Level2Bot bot(run);
    bot.SetStageObserver(checkpoint);
    const bool played = bot.Fish() && bot.OpenCampfire() && bot.Campfire();
    why = bot.Failure();
    return played;
}

bool PlayLevel3(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::Level3Bot bot(run);
    bot.SetStageObserver(checkpoint);
    const bool played = bot.Gather() && bot.Build();
    if (played) checkpoint("victory");
    why = bot.Failure();
    return played;
}

bool PlayLevel4(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::Level4Bot bot(run);
    bot.SetStageObserver(checkpoint);
    const bool played = bot.Intro() && bot.Tasks();
    why = bot.Failure();
    return played;
}

// Both outcomes: ten flares caught to the victory, then the part again with only the tutorial
// flare caught, to the failure view.
bool PlayLevel4Flares(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::Level4Bot win(run);
    win.SetStageObserver(checkpoint);
    if (!(win.Match() && win.Sky(10) && win.ToMap())) {
        why = win.Failure();
        return false;
    }
    if (!run.LoadScene("Level4_2Part")) {
        why = "Level4_2Part did not load a second time";
        return false;
    }
    seatest::Level4Bot lose(run);
    lose.SetStageObserver([&](const std::string& stage) {
        if (stage.rfind("failure", 0) == 0) checkpoint(stage);
    });
    const bool played = lose.Match() && lose.Sky(1) && lose.FailAndRestart();
    why = lose.Failure();
    return played;
}

bool PlayPuzzleLab(seatest::HeadlessRun& run, const Checkpoint& checkpoint, std::string& why) {
    seatest::PuzzleBot bot(run, "Canvas/Build/Arm");
    const std::string list = "Canvas/Build/PieceList/Scroll/Viewport/Content/";
    // A piece held in the arm on the foundation: the handle, the knob and the size and turn controls.
    if (!bot.Pull(list + "PostBtn", {0.2f, -2.15f, 0})) {
        why = bot.Failure();
        return false;
    }
    checkpoint("arm");
    if (!bot.Commit()) {
        why = bot.Failure();
        return false;
    }
    for (const char* tab : {"Lists", "Buttons"}) {
        run.Tap(std::string("Canvas/Tabs/") + tab + "Tab");
        run.StepSeconds(1);
        checkpoint(tab);
    }
    run.Tap("TopCanvas/Menu/Gear");
    run.StepSeconds(0.6);
    checkpoint("menu");
    return true;
}

const SceneCase kScenes[] = {
    {"Start", {"Canvas/Title", "Canvas/DetailView/group_panel/Panel", "Canvas/DetailView/group_family/Dad"}},
    {"Map", {"Canvas/TopBar/group_ribbon_moveup/Ribbon"}},
    {"Loading", {"Canvas/Fish", "Canvas/Dots"}},
    {"Level1", {"Canvas/Pile", "Canvas/MeiMei/Body", "Canvas/MeiMei/Head"}, PlayLevel1},
    {"Level2",
     {"Canvas1/Family/Mum", "Canvas1/Family/Girl", "Canvas1/Family/Boy", "Canvas1/Family/Dad", "Canvas1/Barrel",
      "Canvas1/NumView", "Canvas1/RodTip"},
     PlayLevel2},
    {"Level3",
     {"Canvas1/CaiJi/group_board_movedown/Checklist", "Canvas1/Basket", "Canvas1/Bucket", "Canvas1/FlatRock",
      "Canvas1/RakeArea/TrackPath"},
     PlayLevel3},
    {"Level4", {"Canvas/IntroPlot/CharDad", "Canvas/IntroPlot/CharGirl", "Canvas/IntroPlot/Txt1"}, PlayLevel4},
    {"Level4_2Part",
     {"Canvas/IntroPlot/CharDad", "Canvas/IntroPlot/Txt1", "Canvas/HuoChaiView/MatchBox",
      "Canvas/SceneView/Flares/X1", "Canvas/SceneView/Flares/X3"},
     PlayLevel4Flares},
    {"Level5", {"Canvas/Ship", "Canvas/Family"}},
    {"PuzzleLab", {"Canvas/Build/Puzzle/Start", "Canvas/Build/Bin", "Canvas/Build/PieceList"}, PlayPuzzleLab},
};

struct WindowSize {
    int w, h;
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }
void PrintTo(const WindowSize& s, std::ostream* out) { *out << s.w << "x" << s.h; }
const WindowSize kSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}};

std::string Describe(const sea::Rect& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ") " << std::lround(r.w) << "x" << std::lround(r.h);
    return s.str();
}

bool Inside(const sea::Rect& r, const WindowSize& size) {
    constexpr float kSlack = 0.5f;  // rounding of the layout, in pixels
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= float(size.w) + kSlack &&
           r.y + r.h <= float(size.h) + kSlack;
}

constexpr unsigned kTouchHandlers = sea::PointerHandler::Down | sea::PointerHandler::Click |
                                    sea::PointerHandler::BeginDrag | sea::PointerHandler::Drag;

/// What breaks the layout rule in the scene as it stands, one line each.
std::vector<std::string> LayoutProblems(const seatest::HeadlessRun& run, const WindowSize& size,
                                        const std::vector<std::string>& mustSee) {
    std::vector<std::string> problems;
    sea::DrawList list;
    list.Collect(sea::Camera::MainView());
    std::vector<const sea::Node*> canvases;
    for (const sea::DrawItem& item : list.Items()) {
        if (item.rank == 0) continue;
        const sea::Node& node = item.renderable->GetNode();
        sea::Canvas* canvas = sea::Canvas::Of(node);
        sea::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
        if (root && std::find(canvases.begin(), canvases.end(), &root->GetNode()) == canvases.end())
            canvases.push_back(&root->GetNode());

        sea::Graphic* graphic = item.renderable->AsGraphic();
        if (!graphic || !graphic->RaycastTarget() || !item.blocksRaycasts) continue;
        sea::Node* handler = sea::EventSystem::FindHandler(&graphic->GetNode(), kTouchHandlers);
        if (!handler) continue;
        // Things that fly (moved by a rigid body, like the flares of Level 4) cross the window's edges
        // by design.
        if (handler->GetComponentInParent<sea::Rigidbody2D>()) continue;
        sea::Rect r = sea::ScreenPoints::ScreenBounds(node);
        // Only the part inside its clip can be touched (a list entry scrolled out of its viewport,
        // a page of a table beside the one shown): what is clipped away is not aimed at.
        if (item.clip >= 0) {
            const sea::Rect c = list.Clips()[size_t(item.clip)];
            const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
            const float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
            if (x1 <= x0 || y1 <= y0) continue;
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        // A catcher over the whole window (a shade, a tap-anywhere area) is not a thing to aim at.
        if (r.w >= 0.99f * float(size.w) || r.h >= 0.99f * float(size.h)) continue;
        if (!Inside(r, size))
            problems.push_back("touchable '" + node.Path() + "' (handled by '" + handler->Path() + "') at " +
                               Describe(r) + " leaves the window");
    }
    for (const sea::Node* node : canvases) {
        auto* scaler = node->GetComponent<sea::CanvasScaler>();
        auto* canvas = node->GetComponent<sea::Canvas>();
        if (scaler && scaler->Enabled() && scaler->GetScaleMode() == sea::ScaleMode::ScaleWithScreenSize) {
            const sea::Vec2 ref = scaler->ReferenceResolution(), rect = node->RectSize();
            if (rect.x < ref.x - 0.5f || rect.y < ref.y - 0.5f)
                problems.push_back("canvas '" + node->Path() + "' is " + std::to_string(int(rect.x)) + "x" +
                                   std::to_string(int(rect.y)) + " units: its design area is cut");
        }
        if (canvas && canvas->GetRenderMode() == sea::RenderMode::ScreenSpaceCamera &&
            std::fabs(node->LossyScale().x - 0.01f) > 1e-5f)
            problems.push_back("canvas '" + node->Path() + "' has " + std::to_string(node->LossyScale().x) +
                               " world units per UI unit, not 0.01: it and the world disagree");
    }
    for (const std::string& path : mustSee) {
        const sea::Node* node = run.Find(path);
        if (!node || !node->ActiveInHierarchy()) {
            problems.push_back("must-see '" + path + "' is not shown");
            continue;
        }
        const sea::Rect r = sea::ScreenPoints::ScreenBounds(*node);
        if (!Inside(r, size)) problems.push_back("must-see '" + path + "' at " + Describe(r) + " leaves the window");
    }
    return problems;
}

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class LayoutTable : public ::testing::TestWithParam<std::tuple<SceneCase, WindowSize>> {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_P(LayoutTable, EverythingAChildMustSeeOrTouchIsInsideTheWindow) {
    const auto& [scene, size] = GetParam();
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    options.width = size.w;
    options.height = size.h;
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene(scene.scene));
    ASSERT_EQ(sea::Screen::Width(), size.w);

    const fs::path shots = fs::path(SEASIDE_BINARY_DIR) / "layout";
    fs::create_directories(shots);
    const std::string sizeName = std::to_string(size.w) + "x" + std::to_string(size.h);
    auto check = [&](const std::string& stage, const std::vector<std::string>& mustSee) {
        const std::string name = std::string(scene.scene) + (stage.empty() ? "" : "-" + stage);
        sea::Screenshot::Capture((shots / (name + "_" + sizeName + ".png")).string());
        for (const std::string& problem : LayoutProblems(run, size, mustSee))
            ADD_FAILURE() << name << " at " << sizeName << ": " << problem;
    };

    run.StepSeconds(3);  // the opening views have come in
    check("", scene.mustSee);
    if (scene.play) {
        std::string why;
        EXPECT_TRUE(scene.play(run, [&](const std::string& stage) { check(stage, {}); }, why))
            << scene.scene << " at " << sizeName << " could not be played on: " << why;
    }
}

std::string CaseName(const ::testing::TestParamInfo<LayoutTable::ParamType>& info) {
    const auto& [scene, size] = info.param;
    return std::string(scene.scene) + "_" + std::to_string(size.w) + "x" + std::to_string(size.h);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutTable, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kSizes)),
                         CaseName);

}  // namespace
