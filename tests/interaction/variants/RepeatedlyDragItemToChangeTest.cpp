// The pulsing highlight of a group's items: one pulse per item, added quiet, settled at scale 1
// for good after a stop, and an item's own pulse keeps its scales.
#include "VariantScene.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "platform/core/Engine.h"
#include "ui/UIScaleAnim.h"

namespace varianttest {
namespace {

using seaside::RepeatedlyDragItemToChange;
using seaside::UIScaleAnim;

class RepeatedlyDragItemToChangeTest : public VariantTest {
  protected:
    bool LoadGroup() {
        SceneParts p;
        p.extraNodes = R"({"name": "Group", "components": [{"type": "RepeatedlyDragItemToChange",
                            "DragItemParent": "Canvas/Group"}],
           "children": [
             {"name": "Plain", "rect": {"size": [50, 50]}},
             {"name": "Own", "rect": {"size": [50, 50]}, "components": [{"type": "UIScaleAnim",
               "scaleMin": [0.7, 0.7, 1], "scaleMax": [1.3, 1.3, 1], "autoStart": false}]},
             {"name": "Auto", "rect": {"size": [50, 50]}, "components": [{"type": "UIScaleAnim"}]}]})";
        if (!Load(p)) return false;
        StepSeconds(0.3);  // the self-starting pulse is under way
        group = Get<RepeatedlyDragItemToChange>("Canvas/Group");
        return group != nullptr;
    }
    UIScaleAnim* Pulse(const std::string& child) { return Get<UIScaleAnim>("Canvas/Group/" + child); }
    void ExpectAllAtRest() {
        for (const char* child : {"Plain", "Own", "Auto"}) {
            const sea::Vec3 s = Find(std::string("Canvas/Group/") + child)->LocalScale();
            EXPECT_NEAR(s.x, 1, 1e-4) << child;
            EXPECT_NEAR(s.y, 1, 1e-4) << child;
        }
    }
    RepeatedlyDragItemToChange* group = nullptr;
};

TEST_F(RepeatedlyDragItemToChangeTest, PlayAddsOneQuietPulseAndKeepsAnItemsOwnScales) {
    ASSERT_TRUE(LoadGroup());
    group->AnimPlay();
    EXPECT_TRUE(group->isAnimPlaying);
    UIScaleAnim* added = Pulse("Plain");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->autoStart);
    EXPECT_TRUE(added->isPlaying);
    EXPECT_EQ(added->scaleMax, (sea::Vec3{1.1f, 1.1f, 1}));
    EXPECT_EQ(added->scaleMin, (sea::Vec3{0.9f, 0.9f, 1}));
    EXPECT_EQ(Pulse("Own")->scaleMax, (sea::Vec3{1.3f, 1.3f, 1}));
    EXPECT_TRUE(Pulse("Own")->isPlaying);
    StepSeconds(0.6);
    EXPECT_GT(Find("Canvas/Group/Own")->LocalScale().x, 1.05f);  // swinging towards its own 1.3

    // A second play while playing changes nothing: a pulse stopped meanwhile stays stopped.
    Pulse("Own")->Stop();
    group->AnimPlay();
    EXPECT_FALSE(Pulse("Own")->isPlaying);
    EXPECT_EQ(Find("Canvas/Group/Plain")->GetComponents<UIScaleAnim>().size(), 1u);
}

TEST_F(RepeatedlyDragItemToChangeTest, AfterAStopEveryItemSettlesAtOneAndStaysThere) {
    struct Case {
        const char* name;
        double playSeconds;  // how long the pulse ran before the stop
    };
    const Case cases[] = {{"stopped in the frame it started", 0.0}, {"stopped after some legs", 2.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadGroup());
        group->AnimPlay();
        if (c.playSeconds > 0) StepSeconds(c.playSeconds);
        group->AnimStop();
        EXPECT_FALSE(group->isAnimPlaying);
        // Checked off the half-periods of a 1 s leg chain, where a pulse left running would also be at 1.
        StepSeconds(1.3);
        ExpectAllAtRest();
        StepSeconds(2.4);  // no leg chain left behind starts again
        ExpectAllAtRest();
        for (const char* child : {"Plain", "Own", "Auto"}) EXPECT_FALSE(Pulse(child)->isPlaying) << child;
    }
}

TEST_F(RepeatedlyDragItemToChangeTest, StopWhileNotPlayingLeavesThePulsesAlone) {
    ASSERT_TRUE(LoadGroup());
    Pulse("Own")->Play();
    group->AnimStop();
    EXPECT_TRUE(Pulse("Own")->isPlaying);
    // Items that went away meanwhile are skipped.
    group->AnimPlay();
    sea::Engine::Get().Destroy(*Find("Canvas/Group/Plain"));
    Step();
    group->AnimStop();
    StepSeconds(1.5);
    EXPECT_NEAR(Find("Canvas/Group/Own")->LocalScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace varianttest
