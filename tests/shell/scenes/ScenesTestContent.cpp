/*
 * Builds the content folder that the start and map scene tests run on. PrepareScenes clears the
 * class-wide shell state, registers the types, then writes templates, scenes and sounds, and
 * finally sets the build list. Scene documents are put together as JSON text, the map's from five
 * numbered buttons and marks. Later writes replace earlier ones at the same path, so the order
 * inside PrepareScenes matters. The remaining functions give tests the paths of renamed map nodes
 * and step the engine until a wanted scene is active.
 */
#include "shell/scenes/ScenesTestContent.h"

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/register.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"
#include "shell/ShellTestContent.h"
#include "shell/register.h"
#include "shell/register_scenes.h"
#include "ui/register.h"

namespace scenestest {

namespace {

// Buttons and marks at distinct places of a 1920 x 1080 map view.
const float kButtonX[5] = {-600, -300, 0, 300, 600};

// Three component objects without enclosing brackets; the scene text that uses them supplies the
// array around them.
const char* kCanvas = R"({"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
    {"type": "GraphicRaycaster"})";

// Collects four comma-separated lists in one pass, the nodes and the paths that refer to them, and
// then sets them into the scene text.
std::string MapScene() {
    std::string buttons, marks, buttonRefs, markRefs;
    for (int i = 0; i < 5; ++i) {
        // Names count from one while the loop counts from zero: i = 0 gives Level1Btn and Mark1,
        // both at x = -600, the button at y = -200 and the mark at y = 200.
        const std::string n = std::to_string(i + 1), x = std::to_string(kButtonX[i]);
        // The comma goes before an entry, except the first, because JSON allows none after the
        // last.
        if (i) buttons += ",", marks += ",", buttonRefs += ",", markRefs += ",";
        buttons += R"({"name": "Level)" + n + R"(Btn", "rect": {"pos": [)" + x +
                   R"(, -200], "size": [160, 160]}, "components": [{"type": "Image"}, {"type": "Button"}]})";
        marks += R"({"name": "Mark)" + n + R"(", "rect": {"pos": [)" + x +
                 R"(, 200], "size": [120, 120]}, "components": [{"type": "Mark"}, {"type": "Image"}]})";
        // These paths repeat the node names of the scene text below; renaming Buttons, Marks or
        // MapView there means changing them here too.
        buttonRefs += R"("Canvas/MapView/Buttons/Level)" + n + R"(Btn")";
        markRefs += R"("Canvas/MapView/Marks/Mark)" + n + R"(")";
    }
    return R"({"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
        {"name": "Canvas", "components": [)" +
           std::string(kCanvas) + R"(], "children": [
          {"name": "MapView", "rect": {"size": [1920, 1080]},
           "components": [{"type": "ScaleController", "zoomScale": [1.5, 1.5, 1]}],
           "children": [
             {"name": "Buttons", "rect": {"stretch": true}, "children": [)" +
           buttons + R"(]},
             {"name": "Marks", "rect": {"stretch": true}, "children": [)" +
           marks + R"(]},
             {"name": "Player", "rect": {"pos": [0, 0], "size": [80, 80]}}]}]},
        {"name": "MapScene", "components": [{"type": "MapSceneTemplate", "buttons": [)" +
           buttonRefs + R"(], "marks": [)" + markRefs + R"(],
           "playerMark": "Canvas/MapView/Player", "scaleController": "Canvas/MapView",
           "EffectGO": "Fx/Burst"}]}]})";
}

// The sounds these scenes play, with small clips from the built sound bank.
void WriteBank(seatest::HeadlessRun& run) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(SEASIDE_BINARY_DIR) / "content" / "sounds";
    // The error code keeps a failed copy from throwing out of the set-up; the check at the end is
    // on the bank as a whole.
    std::error_code ec;
    fs::create_directories(run.ContentRoot() / "sounds");
    for (const char* clip : {"click_btn.wav", "biaoti.wav", "xiaochenggong.wav"})
        fs::copy_file(built / clip, run.ContentRoot() / "sounds" / clip, fs::copy_options::overwrite_existing,
                      ec);
    // The music entry reuses the click clip, so three files serve four sounds.
    run.WriteContent("sounds/bank.json", R"({"effects": {"click_btn": "click_btn.wav", "biaoti": "biaoti.wav",
        "xiaochenggong": "xiaochenggong.wav"}, "music": {"bgm_start": {"clip": "click_btn.wav"}}})");
    if (!sea::AudioSystem::Instance().LoadBank()) ADD_FAILURE() << "the test sound bank did not load";
}

}  // namespace

// The index counts from zero, so ButtonPath(2) is the button written as Level3Btn. The path does
// not exist in the scene as written, only after the renaming.
std::string ButtonPath(int i) {
    return "Canvas/MapView/Buttons/" + std::to_string(i);
}

std::string MarkPath(int i) {
    return "Canvas/MapView/Marks/" + std::to_string(i);
}

void PrepareScenes(seatest::HeadlessRun& run, const std::string& startScene) {
    shelltest::ResetShellState();
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry lives as long as the process, so a second test finds the platform's UI types
    // already there. Image stands in for the whole group.
    if (!r.Contains("Image")) sea::RegisterUi(r);
    seaside::RegisterShell(r);
    seaside::RegisterUi(r);
    seaside::RegisterShellScenes(r);
    run.WriteContent("templates/MySceneLoader_横屏.json", shelltest::LoaderTemplate("Landscape"));
    run.WriteContent("templates/MySceneLoader_竖屏.json", shelltest::LoaderTemplate("Portrait"));
    run.WriteContent("templates/Fx/Burst.json", R"({"nodes": [{"name": "Burst"}]})");
    // The position in this list is the build index: Start 0, Map 1, Loading 2, then Level1 at 3 up
    // to Level5 at 7.
    std::vector<std::string> build{"Start", "Map", "Loading"};
    for (int i = 1; i <= 5; ++i) build.push_back("Level" + std::to_string(i));
    for (const std::string& s : build)
        run.WriteContent("scenes/" + s + ".json", R"({"nodes": [{"name": ")" + s + R"(Root"}]})");
    // Has to follow the loop above, which has just written a one-node Map; the start scene below
    // is replaced in the same way.
    run.WriteContent("scenes/Map.json", MapScene());
    WriteBank(run);
    if (!startScene.empty()) run.WriteContent("scenes/Start.json", startScene);
    run.Host().Scenes().SetBuildList(build);
    // Drops scene documents read before these writes, so that the next load takes the new text.
    run.Host().Scenes().Loader().ClearCache();
}

// The limit counts engine time, not wall time. The name is checked before the first step, so a
// scene that is already active returns true without a frame passing.
bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds) {
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (run.Host().Scenes().ActiveSceneName() != name) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

std::vector<std::string> ActivatedScenes(const seatest::HeadlessRun& run) {
    return shelltest::ActivatedScenes(run);
}

void ScenesFixture::ResetState() {
    shelltest::ResetShellState();
}

}  // namespace scenestest
