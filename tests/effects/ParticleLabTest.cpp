/*
 * Plays the whole developer scene as a smoke test: the three effects must appear, the cloud must
 * drift and the trail must descend. ParticleLab prepares the content and loads the scene, and the
 * test steps it once without drawing. When an environment variable names a folder, a second run
 * with drawing on saves screenshots for inspection by eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EffectsFixture.h"
#include "effects/register.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/register_sequences.h"

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the PNG bytes unchanged on every platform. A file that cannot be opened
    // gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Effects, clouds, breathing and the trail of the developer scene, drawn when `draw` is set.
class ParticleLab : public seatest::HeadlessRun {
  public:
    // This is a run object, not a test fixture, so one test can create two of them with different
    // draw settings; it therefore repeats the registration and template copying of
    // EffectsTest::SetUp.
    explicit ParticleLab(bool draw) : seatest::HeadlessRun(Options(draw)) {
        seaside::RegisterSequences(sea::TypeRegistry::Instance());
        seaside::RegisterEffects(sea::TypeRegistry::Instance());
        for (const char* path : effectstest::kEffectPaths)
            WriteContent(std::string("templates/") + path + ".json",
                         ReadFile(std::string(SEASIDE_SOURCE_DIR) + "/content/templates/" + path + ".json"));
        // The art is read from the build directory, while the templates come from the source tree.
        for (const char* art : {"cloud.png", "boy.png"})
            WriteContent(std::string("art/") + art,
                         ReadFile(std::string(SEASIDE_BINARY_DIR) + "/content/art/" + art));
    }
    bool Load() {
        // Kept beside the tests until the app registers the effect types; then under content/scenes.
        const std::string source = SEASIDE_SOURCE_DIR;
        const std::string scene = std::filesystem::exists(source + "/content/scenes/ParticleLab.json")
                                      ? source + "/content/scenes/ParticleLab.json"
                                      : source + "/tests/effects/ParticleLab.json";
        return LoadSceneJson(ReadFile(scene), "ParticleLab");
    }

  private:
    // Static because its result is passed to the base constructor, before this object's own part
    // exists.
    static seatest::HeadlessOptions Options(bool draw) {
        seatest::HeadlessOptions o;
        o.width = 1280;
        o.height = 720;
        o.draw = draw;
        return o;
    }
};

int Named(const sea::Node& parent, const std::string& name) {
    int n = 0;
    // Only direct children with exactly this name count, and those already being destroyed do not.
    for (auto& c : parent.Children()) n += c->Name() == name && !c->IsDestroying();
    return n;
}

}  // namespace

TEST(ParticleLabScene, ShowsEveryEffectInTurnWhileTheSceneMoves) {
    {
        // The inner block ends this run before the drawn one is created.
        ParticleLab lab(false);
        ASSERT_TRUE(lab.Load());
        sea::Node* canvas = lab.Find("Canvas");
        const float cloudX = lab.Find("Canvas/Cloud")->Position().x;
        const float slotY = lab.Find("Canvas/Trail/Slot")->Position().y;
        lab.StepSeconds(1.5);
        // Exactly one clone each: 1.5 s is late enough for all three to have been shown and too
        // early for any to be repeated.
        for (const char* name : {"Star", "SmallSuccess", "WaterFlower"})
            EXPECT_EQ(Named(*canvas, std::string(name) + "(Clone)"), 1) << name;
        EXPECT_GT(lab.Find("Canvas/Cloud")->Position().x, cloudX);
        EXPECT_LT(lab.Find("Canvas/Trail/Slot")->Position().y, slotY);
        EXPECT_FALSE(lab.Logs().Contains("don't have particle"));
    }

    // Set SEASIDE_EFFECTS_SHOTS to a folder to look at the scene at a few times.
    if (const char* dir = std::getenv("SEASIDE_EFFECTS_SHOTS")) {
        ParticleLab drawn(true);
        ASSERT_TRUE(drawn.Load());
        double at = 0;
        for (double t : {0.15, 0.5, 0.8, 1.0, 1.4, 2.2}) {
            // StepSeconds takes a duration, so the time already played is subtracted: going from
            // 0.15 to 0.5 advances 0.35 s.
            drawn.StepSeconds(t - at);
            at = t;
            std::ostringstream file;
            // The name carries hundredths of a second, so the picture at 0.15 s becomes
            // lab_15.png.
            file << dir << "/lab_" << int(t * 100) << ".png";
            EXPECT_TRUE(drawn.Host().Screenshot(file.str())) << file.str();
        }
    }
}
