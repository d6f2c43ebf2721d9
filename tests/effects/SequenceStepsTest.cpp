/*
 * Checks components that act as steps of a UIInteractiveManager sequence: a slide across the
 * screen, a particle drop and a move along a path. LoadStep puts the component under test first in
 * the sequence with two waiting items behind it, and the tests follow currentIndex while time is
 * stepped. It must go from 0 to 1 when the step is done and then stay there. Sounds and log lines
 * are read from the trace, so a test that loops over cases clears the trace between them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EffectsFixture.h"
#include "effects/MoveOutScreen.h"
#include "platform/audio/AudioSystem.h"
#include "ui/UIInteractiveManager.h"

using effectstest::EffectsTest;

namespace {

class SequenceStepsTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The two slide sounds, so that playing them is traced.
        std::string bank = R"({"effects": {)";
        for (const char* name : {"chuxian", "daojuchuxian"}) {
            std::ifstream in(std::string(SEASIDE_BINARY_DIR) + "/content/sounds/" + name + ".wav",
                             std::ios::binary);
            std::stringstream clip;
            clip << in.rdbuf();
            WriteContent(std::string("sounds/") + name + ".wav", clip.str());
            // The comma depends on the last character: after the opening brace none is needed,
            // after a finished entry one is.
            bank += std::string(bank.back() == '{' ? "" : ", ") + "\"" + name + "\": {\"clips\": [\"" + name +
                    ".wav\"]}";
        }
        WriteContent("sounds/bank.json", bank + R"(}, "music": {}})");
        // The bank is loaded last because the clips and bank.json must already be in the content.
        ASSERT_TRUE(sea::AudioSystem::Instance().LoadBank());
    }
    // A prop whose sequence has one step on a child node, then a second step that waits.
    bool LoadStep(const std::string& step) {
        // The step text goes into a components array, so it may hold several components separated
        // by commas. Wait2 gives a mistaken second advance somewhere to go: the index would become
        // 2 instead of staying at 1.
        return LoadCanvasScene(R"({"name": "Prop", "rect": {"pos": [100, 50], "size": [100, 100]},
            "components": [{"type": "UIInteractiveManager"}], "children": [
              {"name": "Step", "rect": {"pos": [0, 0], "size": [100, 100]}, "components": [)" +
                               step + R"(]},
              {"name": "Wait", "components": [{"type": "UIInteractiveItem"}]},
              {"name": "Wait2", "components": [{"type": "UIInteractiveItem"}]}]})");
    }
};

}  // namespace

TEST_F(SequenceStepsTest, MoveOutScreenSlidesByOneAndAHalfScreenWidthsThenAdvancesOnce) {
    struct Case {
        const char* direction;
        bool isOut;
        // Direction of travel for the outward cases, in world axes: Up is expected to lower y and
        // Down to raise it. The inward cases end at the starting position and don't use these.
        float dx, dy;
        const char* sound;
    } cases[] = {
        {"Left", true, -1, 0, "chuxian"},       {"Right", true, 1, 0, "chuxian"},
        {"Up", true, 0, -1, "chuxian"},         {"Down", true, 0, 1, "chuxian"},
        {"Left", false, -1, 0, "daojuchuxian"}, {"Right", false, 1, 0, "daojuchuxian"},
        {"Up", false, 0, -1, "daojuchuxian"},   {"Down", false, 0, 1, "daojuchuxian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + (c.isOut ? " out" : " in"));
        ClearTrace();
        ASSERT_TRUE(LoadStep(std::string(R"({"type": "MoveOutScreen", "direction": ")") + c.direction +
                             R"(", "isOut": )" + (c.isOut ? "true" : "false") + "}"));
        sea::Node* step = Find("Canvas/Prop/Step");
        // Read before the first frame, while the step is still where the scene placed it.
        const sea::Vec3 p = step->Position();
        // One and a half widths of 1920 canvas units at 0.01 world units each: 28.8.
        const float offset = 1.5f * 1920 * 0.01f;
        Step(1);  // the manager starts the step on its first frame
        auto* manager = Get<seaside::UIInteractiveManager>("Canvas/Prop");
        EXPECT_EQ(manager->currentIndex, 0);
        EXPECT_TRUE(TraceHas("log", "MoveOutScreen"));
        EXPECT_TRUE(TraceHas("sound", c.sound));
        StepSeconds(1.05);
        const sea::Vec3 end = c.isOut ? sea::Vec3{p.x + c.dx * offset, p.y + c.dy * offset, p.z} : p;
        EXPECT_NEAR(step->Position().x, end.x, 1e-3f);
        EXPECT_NEAR(step->Position().y, end.y, 1e-3f);
        EXPECT_EQ(manager->currentIndex, 1);  // advanced exactly once
        // Another second leaves room for a late second advance.
        StepSeconds(1.0);
        EXPECT_EQ(manager->currentIndex, 1);
    }
}

TEST_F(SequenceStepsTest, ParticleDisplayDropsTheEffectBesideItsNodeAndAdvancesAtOnce) {
    ASSERT_TRUE(LoadStep(R"({"type": "ParticleDisplay", "effectTemplate": "Particle/Star"})"));
    Step(1);
    auto* manager = Get<seaside::UIInteractiveManager>("Canvas/Prop");
    EXPECT_EQ(manager->currentIndex, 1);
    // The path shows that the effect becomes a sibling of Step under Prop, not its child.
    sea::Ref<sea::Node> fx(Find("Canvas/Prop/Star(Clone)"));
    ASSERT_TRUE(fx);
    EXPECT_NEAR(fx->Position().x, Find("Canvas/Prop/Step")->Position().x, 1e-4f);
    StepSeconds(10.1);
    EXPECT_FALSE(fx);
}

TEST_F(SequenceStepsTest, PathMoveAdvancesOncePerRunWhicheverTriggerComesFirst) {
    struct Case {
        // The path itself lasts 1 s and may signal completion; PathMove also has a timer of its
        // own. With a duration of -1 and no completion signal the advance still comes at 1 s, the
        // length of the path.
        bool raiseComplete;
        float duration;
        double advanceAt;
        // Counts completion signals, not advances: in the last case the timer advances at 0.5 s
        // and the path still logs its finish at 1 s.
        int finishLogs;
    } cases[] = {
        {true, -1, 1.0, 1}, {false, -1, 1.0, 0}, {true, 2, 1.0, 1}, {false, 2, 2.0, 0}, {true, 0.5, 0.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.raiseComplete) + " " + std::to_string(c.duration));
        Logs().Clear();
        ASSERT_TRUE(LoadStep(
            std::string(R"({"type": "PathAnimation", "duration": 1, "raiseComplete": )") +
            (c.raiseComplete ? "true" : "false") +
            R"(, "wayPoints": [[0, 0, 0], [2, 0, 0], [2, 2, 0]]}, {"type": "PathMove", "duration": )" +
            std::to_string(c.duration) + "}"));
        sea::Node* step = Find("Canvas/Prop/Step");
        auto* manager = Get<seaside::UIInteractiveManager>("Canvas/Prop");
        Step(1);
        EXPECT_EQ(manager->currentIndex, 0);
        // The two checks bracket the expected moment, from about 0.1 s before it to 0.05 s after.
        StepSeconds(c.advanceAt - 0.1);
        EXPECT_EQ(manager->currentIndex, 0);
        StepSeconds(0.15);
        EXPECT_EQ(manager->currentIndex, 1);
        StepSeconds(2.0);
        EXPECT_EQ(manager->currentIndex, 1);  // the later trigger does not advance again
        // The node reaches the last way point even when the sequence advanced halfway along the
        // path.
        EXPECT_NEAR(step->Position().x, 2.0f, 1e-3f);
        EXPECT_NEAR(step->Position().y, 2.0f, 1e-3f);
        int logs = 0;
        // An event without a text field reads as an empty string and is not counted.
        for (const auto& e : TraceEvents("log")) logs += e.value("text", "") == "dopath finish";
        EXPECT_EQ(logs, c.finishLogs);
        ClearTrace();
    }
}
