#include <gtest/gtest.h>

#include "platform/tween/AnimationCurve.h"

using namespace sea;

TEST(AnimationCurve, ConstantOutsideTheKeys) {
    AnimationCurve c({{0.2f, 3.0f, 5.0f, 5.0f}, {0.8f, -1.0f, 5.0f, 5.0f}});
    EXPECT_EQ(c.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(c.Evaluate(0.2f), 3.0f);
    EXPECT_EQ(c.Evaluate(0.8f), -1.0f);
    EXPECT_EQ(c.Evaluate(99.0f), -1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurve, HermiteSegments) {
    // Tangents equal to the chord slope reproduce the straight line.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    // Flat tangents: the smooth step 3s^2 - 2s^3.
    AnimationCurve step = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(step.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-6f);
    // Out tangent of the first key shapes the start: h10 = s^3 - 2s^2 + s at s = 0.5 is 0.125.
    AnimationCurve bump({{0, 0, 0, 4}, {1, 0, 0, 0}});
    EXPECT_NEAR(bump.Evaluate(0.5f), 0.125f * 4.0f, 1e-6f);
}

TEST(AnimationCurve, KeysAreSortedAndEaseSpansToTheLastKey) {
    AnimationCurve c;
    c.AddKey({2, 10, 0, 0});
    c.AddKey({0, 0, 0, 0});
    c.AddKey({1, 5, 0, 0});
    ASSERT_EQ(c.Keys().size(), 3u);
    EXPECT_EQ(c.Keys()[1].time, 1.0f);
    EXPECT_EQ(c.EvaluateAsEase(0.5f), 5.0f);  // progress 0.5 -> time 1 of 2
    EXPECT_EQ(c.EvaluateAsEase(1.0f), 10.0f);
}
