/*
 * Builds the JSON scene the variant tests share, loads it and plays the pointer input that drags
 * its item about. Probes, and listeners that tests add, write what happens into one process-wide
 * record, which SetUp and Load empty so that a test counts its own calls. SetUp has to register
 * the probe type before a scene naming it is loaded, and it routes the tutorial guide into the
 * fixture until TearDown unlinks it. A test calls Load first, then CarryTo to press and move, and
 * after that Rub, which relies on the button still being down.
 */
#include "VariantScene.h"

#include <algorithm>

#include "helpers/CanvasScene.h"
#include "interaction/DragGuideLink.h"
#include "platform/reflect/TypeRegistry.h"

namespace varianttest {

namespace {
// Receives messages and scene-event calls and writes them into the record.
class VariantProbe : public sea::Component {
  public:
    void Play() { Record().push_back("msg"); }
    // Adds the node's name, so that probes placed on several slots can be told apart.
    void ShowGuide() { Record().push_back("guide:" + GetNode().Name()); }
    void Note(const std::string& text) { Record().push_back(text); }
};

// Joins two JSON lists and leaves out the comma when either side is empty, since a stray comma
// would spoil the array.
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + ", " + b;
}
}  // namespace

std::vector<std::string>& Record() {
    // Created on first use and handed out by reference, so probes, listeners and tests all work on
    // the same lines.
    static std::vector<std::string> lines;
    return lines;
}

int Count(const std::string& line) {
    return static_cast<int>(std::count(Record().begin(), Record().end(), line));
}

std::string Scene(const SceneParts& p) {
    const std::string dragItem = R"({"type": "DragItem", "AutoPlay": true)" +
                                 (p.itemFields.empty() ? std::string() : ", " + p.itemFields) + "}";
    const std::string extra = p.extraNodes.empty() ? "" : ",\n" + p.extraNodes;
    return seatest::CanvasScene(R"(
         {"name": "Shelf", "rect": {"pos": [-400, 0], "size": [300, 300]},
          "children": [
            {"name": "Item", "rect": {"pos": [0, 0], "size": [100, 100]},
             "components": [)" +
           Join(Join(R"({"type": "Image"})", dragItem), p.itemComponents) + R"(]}]},
         {"name": "Slot", "rect": {"pos": [400, 0], "size": [80, 80]}, "components": [)" +
           p.slotComponents + R"(]},
         {"name": "Slot2", "rect": {"pos": [400, 300], "size": [80, 80]}, "components": [)" +
           p.slot2Components + R"(]},
         {"name": "Probe", "components": [{"type": "VariantProbe"}]})" +
           extra + R"(
    )");
}

void VariantTest::SetUp() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry outlives a single test while SetUp runs before each one, so the probe is added
    // the first time and found afterwards.
    if (!r.Find("VariantProbe"))
        r.Add<VariantProbe, sea::Component>("VariantProbe")
            .Method("Play", &VariantProbe::Play)
            .Method("ShowGuide", &VariantProbe::ShowGuide)
            .Method("Note", &VariantProbe::Note);
    Record().clear();
    seaside::DragItem::oneItemDraging = false;
    // These callbacks capture the fixture, so TearDown must replace them before it is destroyed.
    seaside::DragGuideLink::Link({[this](sea::Vec3 p) { guideAt.push_back(p); },
                                  [this](sea::Vec3 p) { guideAt.push_back(p); }, [this] { ++guideEnds; }});
}

void VariantTest::TearDown() {
    seaside::DragGuideLink::Link({});
}

bool VariantTest::Load(const SceneParts& parts) {
    // Dropped first, so that a failed load leaves Item() null and not pointing at the previous
    // scene's item.
    item_ = {};
    Record().clear();
    if (!LoadSceneJson(Scene(parts))) return false;
    if (sea::Node* n = Find("Canvas/Shelf/Item")) item_ = n->GetComponent<seaside::DragItem>();
    Step();
    return item_.Alive();
}

seaside::DragItem* VariantTest::Item() {
    return item_.Get();
}

void VariantTest::CarryTo(sea::Vec2 to, int frames) {
    // Uses the item's current path, because the item may have changed its parent since loading.
    const sea::Vec2 from = Aim(Item()->GetNode().Path());
    Press(from);
    // Counts from 1 to `frames`, so the last move ends exactly on `to`; `frames` must be at least
    // 1.
    for (int k = 1; k <= frames; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / float(frames)));
}

void VariantTest::Rub(sea::Vec2 centre, double seconds, float amplitude) {
    // Rounded to the nearest frame at 60 per second: 1.0 s gives 60 moves, 0.3 s gives 18.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int k = 0; k < frames; ++k) Move(centre + sea::Vec2{(k % 2 == 0) ? amplitude : -amplitude, 0});
}

}  // namespace varianttest
