/*
 * Checks that the move animation floats a node evenly around the position it was loaded at, on
 * either axis or both. Local positions are sampled over many frames and their extremes compared
 * with centre plus and minus offset; stopping must freeze the node, and replaying must not shift
 * the centre.
 */
#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "ui/UIMoveAnim.h"

namespace animtest {
namespace {

using seaside::UIMoveAnim;

class MoveAnimTest : public AnimFixture {};

TEST_F(MoveAnimTest, FloatsBetweenCentrePlusAndMinusOffsetStartingAsConfigured) {
    struct Case {
        const char* name;
        const char* fields;
        bool vertical;
        float centre, offset;
        bool firstUp;  // whether the moving coordinate first grows
    };
    // The horizontal rows set OffsetY to 0 because the component floats vertically by default,
    // which would break the check on the still axis. Around y 100 an offset of 25 gives 75 to 125.
    const Case cases[] = {
        {"up first", R"("OffsetY": 25)", true, 100, 25, true},
        {"down first", R"("OffsetY": 25, "StartTop": false)", true, 100, 25, false},
        {"left first", R"("OffsetY": 0, "OffsetX": 10)", false, 50, 10, true},
        {"right first", R"("OffsetY": 0, "OffsetX": 10, "StartLeft": false)", false, 50, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadNode(std::string(R"({"type": "UIMoveAnim", )") + c.fields + "}", 50, 100));
        sea::Node* n = N();
        const bool v = c.vertical;
        auto read = [n, v] { return v ? n->LocalPosition().y : n->LocalPosition().x; };
        auto other = [n, v] { return v ? n->LocalPosition().x : n->LocalPosition().y; };
        const float otherAtStart = other();
        auto first = SampleFor(0.5, read);
        // Half a second in, the side of the centre the node is on tells which way it set off.
        EXPECT_EQ(first.back().v > c.centre, c.firstUp);
        auto s = SampleFor(25, read);
        EXPECT_NEAR(MaxOf(s), c.centre + c.offset, 0.01f);
        EXPECT_NEAR(MinOf(s), c.centre - c.offset, 0.01f);
        EXPECT_EQ(other(), otherAtStart) << "the other axis stays still";
    }
}

TEST_F(MoveAnimTest, StopEndsBothAxes) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIMoveAnim", "OffsetX": 10, "timeMin": 1, "timeMax": 2})", 50, 100));
    StepSeconds(0.7);
    sea::Node* n = N();
    const sea::Vec3 at = n->LocalPosition();
    // Both axes must be off centre before Stop, or holding still afterwards would prove nothing.
    EXPECT_NE(at.x, 50.0f);
    EXPECT_NE(at.y, 100.0f);
    Get<UIMoveAnim>("Canvas/N")->Stop();
    StepSeconds(10);
    EXPECT_EQ(n->LocalPosition().x, at.x);
    EXPECT_EQ(n->LocalPosition().y, at.y);
    EXPECT_EQ(TweensOn(*n), 0u);
}

TEST_F(MoveAnimTest, PlayingAgainMidFloatKeepsTheCentre) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIMoveAnim", "timeMin": 1, "timeMax": 1})", 0, 100));
    auto* a = Get<UIMoveAnim>("Canvas/N");
    sea::Node* n = N();
    // Each leg lasts 1 s, so a replay every 0.6 s cuts into a running one. Taking the current
    // height as the new centre would make the bounds drift.
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.6);
        a->Play();
        EXPECT_EQ(TweensOn(*n), 1u) << "the running leg is replaced";
    }
    // The bounds still come from the loaded height: 100 + 25 and 100 - 25.
    EXPECT_EQ(a->startY, 125.0f);
    EXPECT_EQ(a->endY, 75.0f);
    auto s = SampleFor(6, [n] { return n->LocalPosition().y; });
    EXPECT_NEAR(MaxOf(s), 125.0f, 0.01f);
    EXPECT_NEAR(MinOf(s), 75.0f, 0.01f);
    a->Stop();
}

}  // namespace
}  // namespace animtest
