/*
 * Gives the pointer-follow tests a scene built from JSON and one shared record of what happened in
 * it. SetUp registers the probe types before any scene is loaded, because scene data refers to
 * them and their methods by name. LoadCanvas then places a probe beside the canvas, and each
 * message it receives goes through Note into the static record, which Count searches. SetUp also
 * empties that record, since it outlives both scenes and tests.
 */
#include "FollowScene.h"

#include <fstream>
#include <sstream>

#include "helpers/CanvasScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/TypeRegistry.h"

namespace followtest {

namespace {

// Receives the messages the controls send (scene data names the method).
class FollowProbe : public sea::Component {
  public:
    void Play() { Note("Play"); }
    void Action() { Note("Action"); }
    void Cancel() { Note("Cancel"); }
    void In() { Note("In"); }
    void Out() { Note("Out"); }
    // The sender's name becomes part of the record, so Count needs the whole text, such as
    // "Hit:Sponge"; a null sender is noted as "Hit:?".
    void Hit(sea::Node* by) { Note("Hit:" + (by ? by->Name() : std::string("?"))); }
    static void Note(const std::string& what) {
        FollowTest::Record().push_back({what, sea::Engine::Get().Time().Time()});
    }
};

// Stands for a person who can change clothes.
class ClothesProbe : public sea::Component {
  public:
    void ChangeClothes(int id) { FollowProbe::Note("ChangeClothes:" + std::to_string(id)); }
};

}  // namespace

std::vector<Received>& FollowTest::Record() {
    // One list serves all probes and survives LoadCanvas, so a test that loads several scenes must
    // clear it between cases.
    static std::vector<Received> lines;
    return lines;
}

int FollowTest::Count(const std::string& what) {
    int n = 0;
    for (const Received& r : Record()) n += r.what == what;
    return n;
}

void FollowTest::SetUp() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry is a process-wide singleton, so from the second test on the types are already
    // there and must not be added again.
    if (!r.Find("FollowProbe"))
        r.Add<FollowProbe, sea::Component>("FollowProbe")
            .Method("Play", &FollowProbe::Play)
            .Method("Action", &FollowProbe::Action)
            .Method("Cancel", &FollowProbe::Cancel)
            .Method("In", &FollowProbe::In)
            .Method("Out", &FollowProbe::Out)
            .Method("Hit", &FollowProbe::Hit);
    if (!r.Find("ClothesProbe"))
        r.Add<ClothesProbe, sea::Component>("ClothesProbe")
            .Method("ChangeClothes", &ClothesProbe::ChangeClothes);
    sea::Layers::Add("People");
    Record().clear();
}

bool FollowTest::LoadCanvas(const std::string& canvasChildren, const std::string& roots) {
    const std::string probe = R"({"name": "Probe", "components": [{"type": "FollowProbe"}]})";
    // The separator is added only with extra roots; a trailing comma would make the JSON invalid.
    const bool ok = LoadSceneJson(seatest::CanvasScene(canvasChildren, roots.empty() ? probe : probe + ", " + roots,
                                                       true));
    if (!ok) {
        std::string lines;
        for (const auto& e : TraceEvents("log")) lines += e.value("text", "") + "\n";
        // The failure is not fatal here, so callers must assert the returned value before they use
        // the scene.
        ADD_FAILURE() << "the scene did not load:\n" << lines;
    }
    return ok;
}

void FollowTest::UseRubSound() {
    std::ifstream in(std::string(SEASIDE_BINARY_DIR) + "/content/sounds/rub.wav", std::ios::binary);
    std::stringstream clip;
    clip << in.rdbuf();
    // The clip and the bank have to be written before LoadBank runs.
    WriteContent("sounds/rub.wav", clip.str());
    WriteContent("sounds/bank.json",
                 R"({"effects": {"rub": {"clips": ["rub.wav"], "loop": true}}, "music": {}})");
    ASSERT_TRUE(sea::AudioSystem::Instance().LoadBank());
}

sea::Vec2 FollowTest::Px(sea::Vec3 world) {
    return sea::ScreenPoints::WorldToScreen(world);
}

int FollowTest::LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& e : TraceEvents("log")) n += e.value("text", "") == text;
    return n;
}

double FollowTest::Now() {
    return GetEngine().Time().Time();
}

}  // namespace followtest
