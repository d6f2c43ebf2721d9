/*
 * Checks the endless spin: its speed and direction, its hold on the angle after Stop, and its
 * claim on the node's other placement tweens. TurnOver adds up the turn frame by frame, so a jump
 * or a stall fails at the frame where it happens instead of averaging out.
 */
#include <cmath>

#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "ui/UIRotate.h"

namespace animtest {
namespace {

using seaside::UIRotate;

class RotateAnimTest : public AnimFixture {
  protected:
    // The turn (degrees, unwrapped) over `seconds`; also fails when a frame's turn is not
    // `perFrame`.
    double TurnOver(double seconds, float perFrame) {
        double total = 0;
        float last = N()->LocalEuler().z;
        const double end = Now() + seconds - 1e-9;
        while (Now() < end) {
            Step();
            const float z = N()->LocalEuler().z;
            // The remainder brings the difference into -180 to 180, so crossing the wrap is not
            // read as almost a full turn: from -179 to 176 is 355, which becomes -5.
            float d = std::remainder(z - last, 360.0f);
            EXPECT_NEAR(d, perFrame, 0.02f) << "at t = " << Now();
            total += d;
            last = z;
        }
        return total;
    }
};

TEST_F(RotateAnimTest, TurnsClockwiseByOffsetPerDurationEndlessly) {
    struct Case {
        const char* name;
        const char* fields;
        float restartWith;  // SetSpeedAndRestart argument, 0 for none
        double degreesPerSecond;
    };
    // Speed is the offset divided by the duration, with the sign turned round: 45 over 0.5 s is
    // -90 degrees per second. A restart argument replaces the offset, so 90 over the default 0.1 s
    // gives -900, and -60 spins the other way.
    const Case cases[] = {
        {"defaults", "", 0, -300},
        {"slow", R"(, "m_duration": 0.5, "offsetZ": 45)", 0, -90},
        {"restarted faster", "", 90, -900},
        {"backwards", "", -60, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadCanvas(std::string(R"({"name": "N", "rotation": [0, 0, 10], "components": [{"type": "UIRotate")") +
                               c.fields + "}]}"));
        Step(3);
        if (c.restartWith != 0) Get<UIRotate>("Canvas/N")->SetSpeedAndRestart(c.restartWith);
        // The default -300 degrees per second comes to -5 per frame at 60 frames per second.
        const float perFrame = float(c.degreesPerSecond / 60.0);
        Step();  // the restarted spin's first frame
        EXPECT_NEAR(TurnOver(10, perFrame), c.degreesPerSecond * 10, 0.5);
        EXPECT_NEAR(N()->LocalEuler().x, 0, 1e-3);
        EXPECT_NEAR(N()->LocalEuler().y, 0, 1e-3);
    }
}

TEST_F(RotateAnimTest, StopHoldsTheAngleAndPlayDropsOtherPlacementTweens) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIRotate", "AutoStart": false})"));
    StepSeconds(0.5);
    sea::Node* n = N();
    EXPECT_EQ(n->LocalEuler().z, 0.0f);

    // A spin takes over the node's placement: a scale tween there is dropped where it stands.
    sea::NodeTweens::DoScale(*n, 2.0f, 1.0f);
    StepSeconds(0.5);
    const float scale = n->LocalScale().x;
    auto* r = Get<UIRotate>("Canvas/N");
    r->PlayAnim();
    StepSeconds(1);
    // An unchanged scale shows the tween was neither left running nor completed, as either would
    // have moved it on towards 2.
    EXPECT_EQ(n->LocalScale().x, scale);
    EXPECT_EQ(TweensOn(*n), 1u);

    r->Stop();
    const float z = n->LocalEuler().z;
    StepSeconds(1);
    EXPECT_EQ(n->LocalEuler().z, z);
    EXPECT_EQ(TweensOn(*n), 0u);
}

}  // namespace
}  // namespace animtest
