/*
 * Builds the site on which the puzzle tests run and gives them pointer gestures and counters.
 * SetUp registers the probe, loads sounds and writes the piece templates; LoadSite then fills two
 * markers in the scene text and loads it, and after that the lookups and gestures have something
 * to work on. Pieces come and go under the factory node, which is read afresh at each call. Sounds
 * and log lines are counted from the recorded trace.
 */
#include "PuzzleScene.h"

#include "helpers/CanvasScene.h"
#include "helpers/TestSounds.h"
#include "interaction/puzzle/OperatingArmCtrl.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Engine.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"

namespace puzzletest {

namespace {

// Target of the controller's finish message. It sits outside the fixture and stores engine time in
// the fixture's static list, which is why Finishes is public.
class FinishProbe : public sea::Component {
  public:
    void Victory() { PuzzleTest::Finishes().push_back(sea::Engine::Get().Time().Time()); }
};

// Image and trigger box get the same size, so the tests can work out contacts from the edges of
// the rectangle. The name doubles as the item's key.
std::string Piece(const char* name, int w, int h) {
    return R"({"nodes": [{"name": ")" + std::string(name) + R"(", "rect": {"size": [)" + std::to_string(w) + ", " +
           std::to_string(h) + R"(]},
        "components": [{"type": "Image"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [)" +
           std::to_string(w) + ", " + std::to_string(h) + R"(]},
                       {"type": "CanvasGroup"}, {"type": "PuzzleItem", "key": ")" + name + R"("}]}]})";
}

// CTRL and ARMTYPE are markers that LoadSite replaces. No comma stands before CTRL, so extra
// controller fields must bring their own leading comma, as in ", \"field\": 1"; an empty string
// leaves valid JSON.
const char* kSite = R"(
  {"name": "Puzzle", "rect": {"size": [10, 10]},
   "components": [{"type": "PuzzleCtrl", "operatingArmCtrl": "Canvas/Arm", "factoryArea": "Canvas/Puzzle/Factory",
                   "nextBtn": "Canvas/Next", "classBtn": "Canvas/List",
                   "finishMessage": {"TargetGO": "Probe", "MessageName": "Victory"} CTRL}],
   "children": [
     {"name": "Start", "rect": {"pos": [0, -400], "size": [600, 100]},
      "components": [{"type": "PuzzleStartArea"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [600, 100]}]},
     {"name": "Factory", "rect": {"size": [10, 10]}}]},
  {"name": "Next", "rect": {"pos": [800, 400], "size": [150, 150]},
   "components": [{"type": "Image"}, {"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}]},
  {"name": "List", "rect": {"pos": [-800, 0], "size": [200, 600]},
   "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}],
   "children": [{"name": "PlankBtn", "rect": {"pos": [0, 200], "size": [160, 100]},
                 "components": [{"type": "Image"}, {"type": "PuzzleItemCreater", "prefab": "Lv3/Plank"}]}]},
  {"name": "Bin", "rect": {"pos": [800, -400], "size": [160, 160]},
   "components": [{"type": "Image"}, {"type": "TrashCan"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [160, 160]}]},
  {"name": "Arm", "rect": {"stretch": true},
   "components": [{"type": "ViewItemDisplay", "displayAnimType": "ARMTYPE"},
                  {"type": "OperatingArmCtrl", "hand": "Canvas/Arm/Hand", "bg": "Canvas/Arm/BG",
                   "content": "Canvas/Arm/Hand/Content", "scaleSlider": "Canvas/Arm/Slider",
                   "scaleAddBtn": "Canvas/Arm/Add", "scaleReduceBtn": "Canvas/Arm/Reduce",
                   "rotateBtn": "Canvas/Arm/Hand/Knob", "rotateRightBtn": "Canvas/Arm/TurnRight",
                   "rotateLeftBtn": "Canvas/Arm/TurnLeft", "centerPos": "Canvas/Arm/CenterPos"}],
   "children": [
     {"name": "BG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
     {"name": "Hand", "rect": {"size": [60, 60]}, "components": [{"type": "Image"}],
      "children": [{"name": "Content", "rect": {"size": [10, 10]}},
                   {"name": "Knob", "rect": {"pos": [0, -150], "size": [60, 60]},
                    "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "RotateBtn", "Center": "Canvas/Arm/Hand"}]}]},
     {"name": "Slider", "rect": {"pos": [0, 450], "size": [600, 40]},
      "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "Slider", "value": 0.5}]},
     {"name": "Add", "rect": {"pos": [400, 450], "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Reduce", "rect": {"pos": [-400, 450], "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "TurnRight", "rect": {"pos": [600, 450], "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "TurnLeft", "rect": {"pos": [-600, 450], "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "CenterPos", "rect": {"pos": [0, 100], "size": [10, 10]}}]},
  {"name": "ParticleManager", "components": [{"type": "ParticleManager", "particleArray": ["Particle/Star"]}]})";

}  // namespace

std::vector<double>& PuzzleTest::Finishes() {
    static std::vector<double> times;
    return times;
}

// The registry outlives a single test, so the probe is added just once. The list of finish times
// is static as well and is cleared here, or a test would see the times of the one before.
void PuzzleTest::SetUp() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    if (!r.Find("FinishProbe")) r.Add<FinishProbe, sea::Component>("FinishProbe").Method("Victory", &FinishProbe::Victory);
    ASSERT_TRUE(seatest::UseSounds(*this, {"chuxian", "daojuchuxian", "笑声", "doudou"}));
    WriteContent("templates/Lv3/Plank.json", Piece("Plank", 200, 60));
    WriteContent("templates/Lv3/Block.json", Piece("Block", 100, 100));
    WriteContent("templates/Particle/Star.json", R"({"nodes": [{"name": "Star", "rect": {"size": [10, 10]}}]})");
    Finishes().clear();
}

bool PuzzleTest::LoadSite(const std::string& ctrlFields, const std::string& armDisplay) {
    std::string site = kSite;
    // find is case-sensitive and takes the first match, so "PuzzleCtrl" is passed over. If a
    // marker were missing from the text, replace would throw out_of_range.
    site.replace(site.find("CTRL"), 4, ctrlFields);
    site.replace(site.find("ARMTYPE"), 7, armDisplay);
    const bool ok = LoadSceneJson(
        seatest::CanvasScene(site, R"({"name": "Probe", "components": [{"type": "FinishProbe"}]})", true));
    // The log texts go into the failure message, since a bare false would not tell which part of
    // the scene was refused.
    if (!ok) {
        std::string lines;
        for (const auto& e : TraceEvents("log")) lines += e.value("text", "") + "\n";
        ADD_FAILURE() << "the site did not load:\n" << lines;
        return false;
    }
    Step(2);
    return true;
}

seaside::PuzzleCtrl* PuzzleTest::Ctrl() { return Get<seaside::PuzzleCtrl>("Canvas/Puzzle"); }
seaside::OperatingArmCtrl* PuzzleTest::Arm() { return Get<seaside::OperatingArmCtrl>("Canvas/Arm"); }

std::vector<seaside::PuzzleItem*> PuzzleTest::Pieces() {
    std::vector<seaside::PuzzleItem*> out;
    // Stars land under the same node but carry no PuzzleItem, so they are skipped. Fetch the list
    // again after stepping, as vanished pieces leave dangling pointers.
    for (const auto& c : Find("Canvas/Puzzle/Factory")->Children())
        if (auto* p = c->GetComponent<seaside::PuzzleItem>()) out.push_back(p);
    return out;
}

// Takes UI units, unlike Place: {0, -330} is 3.3 world units below the centre. Returns null if the
// template cannot be made.
seaside::PuzzleItem* PuzzleTest::AddPiece(const std::string& key, sea::Vec2 at, float angle) {
    sea::Node* made = sea::InstantiateTemplate("Lv3/" + key, Find("Canvas/Puzzle/Factory"));
    if (!made) return nullptr;
    made->SetLocalPosition({at.x, at.y, 0});
    made->SetLocalEuler({0, 0, angle});
    made->SetLocalScale({1, 1, 1});
    return made->GetComponent<seaside::PuzzleItem>();
}

// The start point is read before the press, which makes the original inactive. The release repeats
// the last move's point and so adds no motion. If the copy touches nothing there, the placing is
// already over on return.
void PuzzleTest::Place(seaside::PuzzleItem* piece, sea::Vec3 by) {
    const sea::Vec3 from = piece->GetNode().Position();
    Press(Px(from));  // a press on a placed piece hands it to the arm
    for (int i = 1; i <= 6; ++i) Move(Px(from + by * (float(i) / 6)));
    Release(Px(from + by));
    Step();
}

void PuzzleTest::EndPlacing() {
    Tap(sea::Vec2{40, 700});  // the background, away from every control
    Step();
}

sea::Vec2 PuzzleTest::Px(sea::Vec3 world) { return sea::ScreenPoints::WorldToScreen(world); }

int PuzzleTest::Sounds(const std::string& name) const {
    int n = 0;
    // Compares whole names: "daojuchuxian" contains "chuxian" and must not count as it.
    for (const auto& e : TraceEvents("sound")) n += e["name"] == name;
    return n;
}

int PuzzleTest::LogCount(const std::string& fragment) const {
    int n = 0;
    // Counts log entries, not occurrences: an entry with the fragment twice adds one. Case
    // matters.
    for (const auto& e : TraceEvents("log")) n += e.value("text", "").find(fragment) != std::string::npos;
    return n;
}

}  // namespace puzzletest
