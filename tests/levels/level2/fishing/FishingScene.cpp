/*
 * Builds the headless world that the fishing tests run in. SetUp fills the test content with a
 * sound bank and small fish, swimmer and splash templates plus the shipped WaterFlower, and Load
 * then assembles one scene as JSON that names those templates by path. The remaining helpers look
 * nodes up by the paths written in that JSON, so a node renamed in Load must be renamed in them
 * too. PlaceFish and HookedFish add fish to the loaded scene, while Sounds and CountNamed measure
 * what happened, from the trace and from the node tree.
 */
#include "FishingScene.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "helpers/TestSounds.h"
#include "platform/core/Engine.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Camera.h"

namespace fishingtest {

namespace {

// SetUp passes the array by its begin and end, so a name can be added here without a count to keep
// in step.
const char* const kSounds[] = {"鱼竿", "yusheng", "doudou", "xiaochenggong", "hecai",
                               "rushui", "rushui_shuihua", "成功通关"};

// A fish on layer "Fish" with a 1 x 0.6 world-unit trigger and its two looks under "Looks".
const char* kFishTemplate = R"({"nodes": [{"name": "Fish", "layer": "Fish", "rect": {"size": [100, 60]},
  "components": [{"type": "FishMove", "moveSpeed": 2}, {"type": "BoxCollider2D", "isTrigger": true, "size": [100, 60]}],
  "children": [{"name": "Looks", "children": [
    {"name": "Swim", "components": [{"type": "KeyframeAnimation", "clips": [
      {"name": "Swim", "length": 0.5, "wrap": "Loop", "tracks": [{"property": "scale", "keys": [[0, [1, 1]], [0.5, [1.1, 1]]]}]}]}]},
    {"name": "Struggle", "components": [{"type": "KeyframeAnimation", "clips": [
      {"name": "Struggle", "length": 0.3, "wrap": "Loop", "tracks": [{"property": "scale", "keys": [[0, [1, 1]], [0.3, [1, 1.2]]]}]}]}]}
  ]}]}]})";

// The same fish with two plain pictures as its looks.
const char* kPictureFishTemplate = R"({"nodes": [{"name": "Fish", "layer": "Fish", "rect": {"size": [100, 60]},
  "components": [{"type": "FishMove", "moveSpeed": 2}, {"type": "BoxCollider2D", "isTrigger": true, "size": [100, 60]}],
  "children": [{"name": "Looks", "children": [
    {"name": "Swim", "components": [{"type": "Image"}]},
    {"name": "Struggle", "components": [{"type": "Image"}]}]}]}]})";

// A background swimmer: no collider on the fish layer.
const char* kSwimmerTemplate = R"({"nodes": [{"name": "Swimmer", "rect": {"size": [200, 100]},
  "components": [{"type": "FishMove", "moveSpeed": 1}]}]})";

// The node starts inactive and its particles neither loop nor play on awake, so a fresh instance
// stays unseen until something switches it on.
const char* kSplashTemplate = R"({"nodes": [{"name": "Splash", "active": false, "rect": {"size": [10, 10]},
  "components": [{"type": "ParticleSystem", "looping": false, "playOnAwake": false, "duration": 0.2}]}]})";

}  // namespace

// Must run before Load: the scene refers to these files without the "templates/" prefix and the
// ".json" ending, so "Fish/Test" there is templates/Fish/Test.json here.
void FishingTest::SetUp() {
    ASSERT_TRUE(seatest::UseSounds(*this, {std::begin(kSounds), std::end(kSounds)}));
    // The flower is read from the source tree, so the tests use the shipped effect. The stream is
    // asserted because a wrong path would otherwise write an empty template and fail much later.
    std::ifstream in(std::string(SEASIDE_SOURCE_DIR) + "/content/templates/Particle/WaterFlower.json");
    ASSERT_TRUE(in);
    std::stringstream flower;
    flower << in.rdbuf();
    WriteContent("templates/Particle/WaterFlower.json", flower.str());
    WriteContent("templates/Fish/Test.json", kFishTemplate);
    WriteContent("templates/Fish/Picture.json", kPictureFishTemplate);
    WriteContent("templates/Fish/Swimmer.json", kSwimmerTemplate);
    WriteContent("templates/Fish/Splash.json", kSplashTemplate);
    // A fixed seed makes the engine's random draws repeat from run to run. Another value can
    // change the outcome of tests that depend on a draw.
    GetEngine().Rng().Seed(7);
}

// The extra fields are bare JSON members with no leading or trailing comma. The separator is added
// only when there are some: a managerFields of "x": 1 ends the manager object with "Transition",
// "x": 1}, while an empty string leaves no stray comma that would break the JSON.
bool FishingTest::Load(const std::string& managerFields, const std::string& rodFields) {
    const std::string msep = managerFields.empty() ? "" : ", ";
    const std::string rsep = rodFields.empty() ? "" : ", ";
    // The raw string is cut at two places, at the end of the Lv2GameManager object and at the end
    // of the FishingCtrl object, to let the extra fields in. Components refer to each other by
    // node path, such as "Canvas/Rod/Hook". Rect positions are in UI units, so Left at -900 is
    // world x -9 and Water at 120 is world y 1.2.
    const std::string json = R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {"size": [1920, 1080]}, "components": [
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
       "children": [
        {"name": "Left", "rect": {"pos": [-900, -200]}},
        {"name": "Right", "rect": {"pos": [900, -200]}},
        {"name": "Top", "rect": {"pos": [0, -100]}},
        {"name": "Bottom", "rect": {"pos": [0, -300]}},
        {"name": "Fish", "rect": {"size": [1920, 1080]}},
        {"name": "BG", "rect": {"size": [1920, 1080]}},
        {"name": "Rod", "rect": {"pos": [0, 300], "size": [20, 20]}, "children": [
          {"name": "Hook", "rect": {"size": [20, 20]}, "children": [{"name": "Content", "rect": {"size": [10, 10]}}]},
          {"name": "Line", "components": [{"type": "LineRenderer", "useWorldSpace": false}]}]},
        {"name": "Barrel", "rect": {"pos": [700, 300], "size": [150, 150]}},
        {"name": "NumView", "rect": {"pos": [-800, 450], "size": [200, 100]},
         "components": [{"type": "ViewItemDisplay", "HideAtStart": false, "ShowAtStart": true}],
         "children": [{"name": "Count", "rect": {"size": [200, 100]}, "components": [{"type": "Text", "text": "?"}]}]},
        {"name": "Victory", "rect": {"size": [800, 500]},
         "components": [{"type": "ViewDisplay"}, {"type": "VictoryView"}],
         "children": [{"name": "Panel", "rect": {"size": [800, 500]}, "components": [{"type": "Image"}]}]},
        {"name": "Water", "rect": {"pos": [0, 120], "size": [1920, 20]},
         "components": [{"type": "SeaSurface"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1920, 20]}]},
        {"name": "Effects", "components": [{"type": "ParticleManager", "particleArray": ["Particle/WaterFlower"]}]},
        {"name": "Manager", "components": [
          {"type": "Lv2GameManager", "fishTemplates": ["Fish/Test"], "BGTemplates": ["Fish/Swimmer"],
           "leftPoint": "Canvas/Left", "rightPoint": "Canvas/Right", "TopPoint": "Canvas/Top",
           "BottomPoint": "Canvas/Bottom", "fishParent": "Canvas/Fish", "BGParent": "Canvas/BG",
           "numView": "Canvas/NumView", "smallVictoryView": "Canvas/Victory",
           "screenTransition": "Transition")" + msep + managerFields + R"(},
          {"type": "FishingCtrl", "yuGou": "Canvas/Rod/Hook", "yuGouRoot": "Canvas/Rod",
           "yuGouContent": "Canvas/Rod/Hook/Content", "barrel": "Canvas/Barrel", "barrelEffect": "Fish/Splash",
           "line": "Canvas/Rod/Line", "fishCountText": "Canvas/NumView/Count", "yuGouSpeed": 9)" +
                             rsep + rodFields + R"(}]}
       ]},
      {"name": "Canvas2", "active": false, "rect": {"size": [1920, 1080]}, "components": [
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}]},
      {"name": "Transition", "components": [{"type": "BlackScreenTransition", "canvasOld": "Canvas", "canvasNew": "Canvas2"}]}
    ]})";
    // A scene that fails to load returns before any frame is stepped. After the step the result is
    // still false if either component cannot be found.
    if (!LoadSceneJson(json)) return false;
    Step();
    return Manager() && Rod();
}

// The manager and the rod share one node, so the two lookups differ only in the component type.
seaside::Lv2GameManager* FishingTest::Manager() { return Get<seaside::Lv2GameManager>("Canvas/Manager"); }

seaside::FishingCtrl* FishingTest::Rod() { return Get<seaside::FishingCtrl>("Canvas/Manager"); }

// Needs a loaded scene, since it goes through the main camera. World (0, 0) is the middle of the
// screen, pixel (640, 360), and one world unit spans 1280 / 19.2, about 66.7 pixels.
sea::Vec2 FishingTest::Pixel(sea::Vec2 world) const {
    return sea::Camera::Main()->WorldToScreen({world.x, world.y, 0});
}

// Call after Load, which creates the parent. The result is null when the template gives no node,
// and also when its root has no FishMove.
seaside::FishMove* FishingTest::PlaceFish(sea::Vec2 world, const std::string& templatePath) {
    sea::Node* fish = sea::InstantiateTemplate(templatePath, Find("Canvas/Fish"), {world.x, world.y, 0});
    return fish ? fish->GetComponent<seaside::FishMove>() : nullptr;
}

// The fish is caught first and then moved under the hook's content. The zero local position puts
// it exactly on that node, whatever place it was created at.
seaside::FishMove* FishingTest::HookedFish() {
    seaside::FishMove* fish = PlaceFish({0, 3});
    if (!fish) return nullptr;
    fish->BeCatched();
    fish->GetNode().SetParent(Find("Canvas/Rod/Hook/Content"), false);
    fish->GetNode().SetLocalPosition({0, 0, 0});
    return fish;
}

// Names must match in full. An event without a name reads as an empty string, so it does not count
// towards a real sound.
int FishingTest::Sounds(const std::string& name) const {
    int n = 0;
    for (const auto& e : TraceEvents("sound")) n += e.value("name", "") == name;
    return n;
}

// The root itself is not counted, but every level below it is. From "Canvas" the prefix "Fish"
// also counts the parent node "Canvas/Fish", so pass that node as root to count only what lies
// under it.
int FishingTest::CountNamed(const sea::Node& root, const std::string& prefix) {
    int n = 0;
    for (const auto& child : root.Children()) {
        // A node being destroyed can still be listed among the children. Skipping it leaves out
        // its whole subtree too.
        if (child->IsDestroying()) continue;
        // Searching backwards from position 0 can match only at the start of the name, and the
        // comparison adds 1 or 0.
        n += child->Name().rfind(prefix, 0) == 0;
        n += CountNamed(*child, prefix);
    }
    return n;
}

}  // namespace fishingtest
