/*
 * Drives click feedback components with a simulated pointer and checks the accepted-click event,
 * the sound, the short disabling of the button, the squash and the particle burst. SetUp provides
 * the sound and writes the particle templates first, because the scene from Load names those
 * templates. After loading, the tests step 0.2 s so that Init has run before the first press.
 * Clicks and sounds are compared as running totals within a test, while bursts are counted from
 * the nodes present at that moment.
 */
#include <string>
#include <vector>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "platform/core/Node.h"
#include "platform/widgets/Button.h"
#include "ui/MyButtonClickAnim.h"

namespace {

using seaside::MyButtonClickAnim;

class ClickFeedbackTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(seatest::UseSounds(*this, {"ok"}));
        WriteContent("templates/Particle/Star.json", R"({"nodes": [{"name": "Star"}]})");
        WriteContent("templates/Particle/SmallSuccess.json", R"({"nodes": [{"name": "SmallSuccess"}]})");
    }
    // A button "Canvas/Btn" with the given feedback component (type and extra fields), plus a
    // squash target "Canvas/Face" and a particle manager that knows "Star" and "SmallSuccess".
    bool Load(const std::string& type, const std::string& fields, bool withButton = true,
              float nodeScale = 1) {
        const std::string s = std::to_string(nodeScale);
        // The fields text is pasted straight after the type string, so it must be empty or start
        // with a comma, or the JSON breaks.
        return LoadSceneJson(seatest::CanvasScene(
            R"({"name": "Btn", "rect": {"size": [200, 200]}, "scale": [)" + s + ", " + s + R"(, 1],
                "components": [{"type": "Image"})" +
                std::string(withButton ? R"(, {"type": "Button"})" : "") + R"(, {"type": ")" + type +
                R"(")" + fields + R"(}]},
              {"name": "Face", "rect": {"pos": [500, 0], "size": [100, 100]}},
              {"name": "ParticleManager", "components": [{"type": "ParticleManager",
                 "particleArray": ["Particle/Star", "Particle/SmallSuccess"]}]})",
            "", true));
    }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const auto& e : TraceEvents("sound"))
            if (e["name"] == name) ++n;
        return n;
    }
    int Effects() {
        int n = 0;
        // Bursts are looked for among the direct children of the canvas, by substring, so a suffix
        // on the spawned name does not matter. The ParticleManager node does not match.
        for (const auto& c : Find("Canvas")->Children())
            if (c->Name().find("Star") != std::string::npos || c->Name().find("SmallSuccess") != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(ClickFeedbackTest, AClickWithinHalfASecondOfTheLastAcceptedOneIsIgnoredButStillDisablesTheButton) {
    ASSERT_TRUE(Load("MyButtonClickAnim", R"(, "particleName": "")"));
    StepSeconds(0.2);  // Init runs 0.1 s after the first frame
    int accepted = 0;
    // This is the feedback component's own event, not the Button's, and it stays silent for
    // ignored clicks.
    Get<MyButtonClickAnim>("Canvas/Btn")->onClick.AddListener([&] { ++accepted; });
    auto* button = Get<sea::Button>("Canvas/Btn");
    const struct {
        double wait;  // before the tap
        // The lock runs from the last accepted tap. The second tap comes about 0.33 s after the
        // first and is dropped; the third is just as close to the second but 0.66 s after the
        // first, so it passes.
        int accepted;
    } taps[] = {{0, 1}, {0.09, 1}, {0.09, 2}};  // about 0, 0.33 and 0.66 s
    for (const auto& t : taps) {
        StepSeconds(t.wait);
        Tap("Canvas/Btn");
        EXPECT_EQ(accepted, t.accepted);
        EXPECT_EQ(Sounds("ok"), t.accepted);
        EXPECT_FALSE(button->Interactable());  // every click disables, the ignored one too
        StepSeconds(0.21);
        EXPECT_TRUE(button->Interactable());
    }
}

TEST_F(ClickFeedbackTest, EachVariantSquashesItsNodeAndChoosesItsParticles) {
    const struct {
        const char* type;
        const char* fields;
        float nodeScale;
        const char* scaled;  // the node that is squashed
        // Absolute local scales, not factors: MyButtonClickAnim_AD on a node of scale 2 goes to 2
        // x 1.3 = 2.6 and rests at 2, and with useScale false it stays at 2 throughout.
        float pressed, rest;
        // SmallSuccess gives no burst even when named outright. The lower-case "star" row still
        // expects a node named "Star", so that lookup must not depend on case.
        int effects;
    } cases[] = {
        {"MyButtonClickAnim", "", 1, "Canvas/Btn", 0.7f, 1, 0},  // "SmallSuccess" by default: no burst
        {"MyButtonClickAnim", R"(, "particleName": "Star", "scaleTran": "Canvas/Face")", 1, "Canvas/Face", 0.7f, 1, 1},
        {"MyButtonClickAnim", R"(, "scaleValue1": 0.5, "scaleValue2": 1.2)", 1, "Canvas/Btn", 0.5f, 1.2f, 0},
        {"MyButtonClickAnim2", R"(, "particleName": "SmallSuccess")", 1, "Canvas/Btn", 1.3f, 1, 0},
        {"MyButtonClickAnim2", R"(, "particleName": "Star")", 1, "Canvas/Btn", 1.3f, 1, 1},
        {"MyButtonClickAnimAD", "", 1, "Canvas/Btn", 1.3f, 1, 0},
        {"MyButtonClickAnimAD", R"(, "particleName": "star")", 1, "Canvas/Btn", 1.3f, 1, 1},
        {"MyButtonClickAnim_AD", "", 2, "Canvas/Btn", 2.6f, 2, 0},
        {"MyButtonClickAnim_AD", R"(, "useScale": false)", 2, "Canvas/Btn", 2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.fields);
        ASSERT_TRUE(Load(c.type, c.fields, true, c.nodeScale));
        StepSeconds(0.2);
        Tap("Canvas/Btn");
        EXPECT_EQ(Effects(), c.effects);
        StepSeconds(0.15);  // the squash nears its first scale in 0.2 s ...
        // The tolerance is loose because the squash is still under way. The later checks come at
        // least 0.35 s after the tap, past the 0.3 s both moves take together, so they can be
        // tight.
        EXPECT_NEAR(Find(c.scaled)->LocalScale().x, c.pressed, 0.03f);
        StepSeconds(0.2);  // ... and reaches the rest scale 0.1 s later
        EXPECT_NEAR(Find(c.scaled)->LocalScale().x, c.rest, 1e-4f);
        EXPECT_NEAR(Find(c.scaled)->LocalScale().y, c.rest, 1e-4f);
    }
}

TEST_F(ClickFeedbackTest, APressLetGoOutsideTheButtonIsNoClickAndLeavesTheNextTapFree) {
    ASSERT_TRUE(Load("MyButtonClickAnim", R"(, "particleName": "Star")"));
    StepSeconds(0.2);
    int accepted = 0;
    Get<MyButtonClickAnim>("Canvas/Btn")->onClick.AddListener([&] { ++accepted; });
    Press("Canvas/Btn");
    Move("Canvas/Face");  // the finger slides off the button ...
    Release("Canvas/Face");  // ... and lets go outside it
    // 0.3 s is shorter than the half-second lock, so if the abandoned press had counted as a
    // click, the tap below would be ignored and the final checks would fail.
    StepSeconds(0.3);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Sounds("ok"), 0);
    EXPECT_EQ(Effects(), 0);
    EXPECT_FLOAT_EQ(Find("Canvas/Btn")->LocalScale().x, 1);
    EXPECT_TRUE(Get<sea::Button>("Canvas/Btn")->Interactable());
    Tap("Canvas/Btn");  // no lock was taken by the cancelled press
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(Sounds("ok"), 1);
}

TEST_F(ClickFeedbackTest, ANodeWithoutAButtonHearsPressesThroughARelayAndIsNeverDisabled) {
    ASSERT_TRUE(Load("MyButtonClickAnim", R"(, "particleName": "Star")", false));
    StepSeconds(0.2);
    int accepted = 0;
    Get<MyButtonClickAnim>("Canvas/Btn")->onClick.AddListener([&] { ++accepted; });
    Press("Canvas/Btn");  // a press is enough: the relay hears pointer-down
    EXPECT_EQ(accepted, 1);
    Release("Canvas/Btn");
    EXPECT_EQ(Find("Canvas/Btn")->GetComponent<sea::Button>(), nullptr);
    EXPECT_EQ(Effects(), 1);
    StepSeconds(0.1);
    Tap("Canvas/Btn");
    EXPECT_EQ(accepted, 1);  // locked
    // By the next tap about 0.6 s have passed since the accepted press, which is beyond the lock.
    StepSeconds(0.5);
    Tap("Canvas/Btn");
    EXPECT_EQ(accepted, 2);
}

TEST_F(ClickFeedbackTest, AParticleNameWithoutAParticleManagerOnlySkipsTheBurst) {
    // The scene is written out here because Load would add a ParticleManager; without one, the
    // sound and the squash must still run.
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(
        R"({"name": "Btn", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"},
            {"type": "MyButtonClickAnimAD", "particleName": "Star"}]})",
        "", true)));
    StepSeconds(0.2);
    Tap("Canvas/Btn");
    EXPECT_EQ(Sounds("ok"), 1);
    StepSeconds(0.1);
    EXPECT_GT(Find("Canvas/Btn")->LocalScale().x, 1.1f);
}

}  // namespace
