// Bags that pull their litter in, and a prop that splits when it is cut.
#include <gtest/gtest.h>

#include "PropsFixture.h"
#include "helpers/BuiltSounds.h"
#include "helpers/CallProbe.h"
#include "interaction/TriggerActivation.h"
#include "levels/props/LaJiPack.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"

namespace propstest {
namespace {

using seatest::CallProbe;

// Sets off props through their trigger relays and checks that each reports to a probe node once,
// however often it is triggered. In the first test two bags pull in litter placed at different
// distances, and the manager above them reports only when both are done. In the second a cut prop
// waits, turns its halves apart, fades them and then reports. Later triggers are sent on purpose,
// followed by a wait long enough for a second report to appear.
TEST_F(PropsTest, TheBagsReportOnceTheLastOneHasPulledItsLitterIn) {
    ASSERT_TRUE(Load(R"({"name": "Bags", "components": [{"type": "LaJiPackManager",
          "finishMessage": {"TargetGO": "Canvas/Done"}}], "children": [
          {"name": "Bag0", "rect": {"pos": [-300, 0], "size": [100, 100]}, "components": [{"type": "LaJiPack"}],
            "children": [{"name": "Bottle", "rect": {"pos": [-400, 200], "size": [50, 50]}}]},
          {"name": "Bag1", "rect": {"pos": [300, 0], "size": [100, 100]}, "components": [{"type": "LaJiPack"}],
            "children": [{"name": "Can", "rect": {"pos": [200, 100], "size": [50, 50]}},
              {"name": "Peel", "rect": {"pos": [300, -200], "size": [50, 50]}},
              {"name": "Cup", "rect": {"pos": [-100, 300], "size": [50, 50]}}]}]},
        {"name": "Done", "components": [{"type": "CallProbe"}]})"));
    // The scene gives the bag no collider, so it must have been added during the load, with its
    // size taken from the bag's 100 by 100 rectangle.
    auto* box = Find("Canvas/Bags/Bag0")->GetComponent<sea::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (sea::Vec2{100, 100}));
    // The relay is missing from the scene text as well, and the lookup gives null if nothing added
    // one, hence the check before its first use.
    auto relay = [this](const char* bag) { return Find(std::string("Canvas/Bags/") + bag)->GetComponent<seaside::TriggerActivation>(); };
    ASSERT_NE(relay("Bag0"), nullptr);
    ClearTrace();
    relay("Bag0")->Activation(Find("Canvas/Done"));
    // The layer changes within the activation itself, before any frame has passed.
    EXPECT_EQ(Find("Canvas/Bags/Bag0")->Layer(), sea::Layers::NameToLayer("UI"));
    StepSeconds(1.1);
    EXPECT_TRUE(Get<seaside::LaJiPack>("Canvas/Bags/Bag0")->IsFinish);
    // The bottle began at x = -400 inside its bag, so 0 means it has been drawn to the middle.
    EXPECT_NEAR(Find("Canvas/Bags/Bag0/Bottle")->LocalPosition().x, 0, 0.01f);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 0) << "the second bag is still empty";
    relay("Bag1")->Activation(Find("Canvas/Done"));
    // The second bag finishes between 0.9 s and 1.1 s after its activation, and only then does the
    // manager report.
    StepSeconds(0.9);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 1) << "three arrivals, one report";
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 1);
    // Triggers a bag that is already done, then waits longer than a full pull takes, so that a
    // repeated report would have time to arrive.
    relay("Bag1")->Activation(Find("Canvas/Done"));
    StepSeconds(1.2);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 1);
}

TEST_F(PropsTest, ACutPropSwitchesItsColliderOffSplitsAfterASecondAndAHalfAndReportsOnce) {
    ASSERT_TRUE(Load(R"({"name": "Box", "rect": {"size": [300, 200]},
        "components": [{"type": "CutOpen", "left": "Canvas/Box/Left", "right": "Canvas/Box/Right",
          "finishMessage": {"TargetGO": "Canvas/Done"}}],
        "children": [{"name": "Left", "rect": {"pos": [-75, 0], "size": [150, 200]}, "components": [{"type": "Image"}]},
          {"name": "Right", "rect": {"pos": [75, 0], "size": [150, 200]}, "components": [{"type": "Image"}]},
          {"name": "Line", "rect": {"size": [40, 200]}, "components": [{"type": "TriggerActivation"},
            {"type": "BoxCollider2D", "isTrigger": true, "size": [40, 200]}]}]},
        {"name": "Done", "components": [{"type": "CallProbe"}]})"));
    auto* line = Get<seaside::TriggerActivation>("Canvas/Box/Line");
    const double cut = Now();
    line->Activation(Find("Canvas/Done"));
    EXPECT_FALSE(Find("Canvas/Box/Line")->GetComponent<sea::BoxCollider2D>()->Enabled());
    // The halves are still unturned shortly before the 1.5 s delay is over.
    StepSeconds(1.45);
    EXPECT_NEAR(WorldZ("Canvas/Box/Left"), 0, 0.01f);
    // By 2.02 s the half-second split is complete: the halves stand at 60 and -60 degrees, and the
    // left one has moved from x = -75 to -25.
    StepSeconds(cut + 2.02 - Now());
    EXPECT_NEAR(WorldZ("Canvas/Box/Left"), 60, 0.5f);
    EXPECT_NEAR(WorldZ("Canvas/Box/Right"), -60, 0.5f);
    EXPECT_NEAR(Find("Canvas/Box/Left")->LocalPosition().x, -25, 0.5f);
    EXPECT_NEAR(Find("Canvas/Box/Right")->LocalPosition().y, -25, 0.5f);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 0);
    line->Activation(Find("Canvas/Done"));  // a late hit of the relay
    // Reaches 2.54 s after the cut, when another half second of fading is over and the report has
    // been made.
    StepSeconds(0.52);
    EXPECT_LT(Alpha("Canvas/Box/Right"), 0.01f);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 1);
    // A run begun by the late hit at 2.02 s would report about 2.5 s later, near 4.52 s. This wait
    // goes on to about 5.04 s, so it would be seen.
    StepSeconds(2.5);
    EXPECT_EQ(CallProbe::Count("Done.Play"), 1);
}

}  // namespace
}  // namespace propstest
