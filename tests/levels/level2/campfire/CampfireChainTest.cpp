/*
 * Runs the campfire manager by calling its operations by name, as the scene's steps would, and
 * checks what each call starts. Play opens the first building step, and each finish call opens the
 * next one, until the last starts the fish stage. A step counts as started when its panel blocks
 * raycasts and its items pulse. The second test gives the manager no references at all and expects
 * one log line for each thing it could not start or show.
 */
#include <string>
#include <vector>

#include "CampfireFixture.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "levels/level2/Lv2_2GameManager.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace campfiretest {
namespace {

using seaside::RepeatedlyDragItemToChange;

// A building step: a panel whose items pulse while the step waits for them.
std::string BuildingStep(const std::string& name) {
    // `name` is used both for the panel and in the DragItemParent path, so the pulse finds its own
    // Items node. The panel must stay directly under the canvas for that path to hold.
    return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup"}, {"type": "ViewDisplay"},
        {"type": "RepeatedlyDragItemToChange", "DragItemParent": "Canvas/)" +
           name + R"(/Items"}],
        "children": [{"name": "Items", "children": [{"name": "A"}, {"name": "B"}]}]})";
}

// The campfire manager with its three steps, the stone outline (no canvas group of its own) and
// a fish stage that answers "Play" on two components.
const std::string kCampfire =
    BuildingStep("Shitou") + ", " + BuildingStep("Mutou1") + ", " + BuildingStep("Mutou2") + R"(,
    {"name": "ShitouXu"},
    {"name": "Yu", "components": [{"type": "CallRecorder"}, {"type": "CallRecorder"}]},
    {"name": "Level", "components": [{"type": "Lv2_2GameManager", "shitou": "Canvas/Shitou",
        "mutou1": "Canvas/Mutou1", "mutou2": "Canvas/Mutou2", "shitouXu": "Canvas/ShitouXu", "yu": "Canvas/Yu"}]})";

class CampfireChainTest : public CampfireFixture {
  protected:
    // Reads the group's flag and not the items' scales, so it is true right after the call, before
    // a frame has moved anything.
    bool Pulsing(const std::string& step) {
        return Get<RepeatedlyDragItemToChange>("Canvas/" + step)->isAnimPlaying;
    }
    // A shown panel takes pointer input; a panel hidden at the start lets it through.
    bool Shown(const std::string& step) { return Get<sea::CanvasGroup>("Canvas/" + step)->BlocksRaycasts(); }
    // Keeps the lines that are exactly an operation's name, in the order they were logged. Other
    // output in between does not disturb the comparison.
    std::vector<std::string> StepLogs() const {
        std::vector<std::string> out;
        for (const auto& line : logs->Lines())
            if (line == "Play" || line == "ShiTouFinish" || line == "MuTouFinish" || line == "MuTou2Finish")
                out.push_back(line);
        return out;
    }
};

TEST_F(CampfireChainTest, EachStepStartsTheNextAndTheBuiltFireStartsTheFish) {
    ASSERT_TRUE(Load(kCampfire));
    Step();
    Call("Canvas/Level", "Lv2_2GameManager", "Play");
    EXPECT_TRUE(Pulsing("Shitou"));
    EXPECT_FALSE(Pulsing("Mutou1"));
    EXPECT_TRUE(Shown("Shitou"));
    EXPECT_FALSE(Shown("Mutou1"));

    Call("Canvas/Level", "Lv2_2GameManager", "ShiTouFinish");
    EXPECT_TRUE(Pulsing("Mutou1"));
    EXPECT_TRUE(Shown("Mutou1"));
    // The step after next must still be closed; a manager that opened all panels at once would
    // pass the checks above.
    EXPECT_FALSE(Pulsing("Mutou2"));
    EXPECT_FALSE(Shown("Mutou2"));
    // Looks at the stone outline twice: after 0.1 s it must be partly faded, which rules out a
    // sudden switch, and after 0.22 s in total it must be gone. A longer fade would break the
    // second check.
    StepSeconds(0.1);
    EXPECT_GT(Alpha("Canvas/ShitouXu"), 0.0f);
    EXPECT_LT(Alpha("Canvas/ShitouXu"), 1.0f);
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(Alpha("Canvas/ShitouXu"), 0.0f);

    Call("Canvas/Level", "Lv2_2GameManager", "MuTouFinish");
    EXPECT_TRUE(Pulsing("Mutou2"));
    EXPECT_TRUE(Shown("Mutou2"));
    EXPECT_EQ(Calls("Yu.Play"), 0);
    Call("Canvas/Level", "Lv2_2GameManager", "MuTou2Finish");
    // One start gives two calls because Yu carries two CallRecorders, so "Play" has to reach both
    // components and not stop at the first.
    EXPECT_EQ(Calls("Yu.Play"), 2);
    EXPECT_EQ(StepLogs(), (std::vector<std::string>{"Play", "ShiTouFinish", "MuTouFinish", "MuTou2Finish"}));
}

TEST_F(CampfireChainTest, AMissingStepOrVictoryViewIsLoggedAndSkipped) {
    // With no fields set, every reference the manager would use is empty. The calls must go
    // through and leave one line each.
    ASSERT_TRUE(Load(R"({"name": "Level", "components": [{"type": "Lv2_2GameManager"}]})"));
    Step();
    Call("Canvas/Level", "Lv2_2GameManager", "Play");
    Call("Canvas/Level", "Lv2_2GameManager", "MuTou2Finish");
    Call("Canvas/Level", "Lv2_2GameManager", "Finish");
    // Waits before counting, so that a log line Finish causes with a delay of up to 2.1 s is
    // included.
    StepSeconds(2.1);
    EXPECT_EQ(LogCount("Lv2_2GameManager Level: no shitou step to start"), 1);
    EXPECT_EQ(LogCount("Lv2_2GameManager Level: no yu to start the fish stage"), 1);
    EXPECT_EQ(LogCount("Lv2_2GameManager Level: no victoryView to show"), 1);
}

}  // namespace
}  // namespace campfiretest
