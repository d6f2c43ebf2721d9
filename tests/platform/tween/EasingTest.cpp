/*
 * Checks the easing functions against one table that pairs each easing with its expected shape.
 * The table drives the tests for completeness, end values, finite results, symmetry, direction and
 * lookup by name, so a new easing is covered by them once it has a row. A few hand-picked values
 * then pin down single curves, and the last test covers progress outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Easing.h"

using namespace sea;

namespace {

enum Shape { Monotonic, Overshoots };  // Back, Elastic, Bounce and Flash turn back or leave [0, 1]

struct EaseCase {
    Ease ease;
    Shape shape;
};

// Every easing, with the families that are documented as not monotonic.
const EaseCase kAll[] = {
    {Ease::Linear, Monotonic},
    {Ease::InSine, Monotonic},      {Ease::OutSine, Monotonic},      {Ease::InOutSine, Monotonic},
    {Ease::InQuad, Monotonic},      {Ease::OutQuad, Monotonic},      {Ease::InOutQuad, Monotonic},
    {Ease::InCubic, Monotonic},     {Ease::OutCubic, Monotonic},     {Ease::InOutCubic, Monotonic},
    {Ease::InQuart, Monotonic},     {Ease::OutQuart, Monotonic},     {Ease::InOutQuart, Monotonic},
    {Ease::InQuint, Monotonic},     {Ease::OutQuint, Monotonic},     {Ease::InOutQuint, Monotonic},
    {Ease::InExpo, Monotonic},      {Ease::OutExpo, Monotonic},      {Ease::InOutExpo, Monotonic},
    {Ease::InCirc, Monotonic},      {Ease::OutCirc, Monotonic},      {Ease::InOutCirc, Monotonic},
    {Ease::InElastic, Overshoots},  {Ease::OutElastic, Overshoots},  {Ease::InOutElastic, Overshoots},
    {Ease::InBack, Overshoots},     {Ease::OutBack, Overshoots},     {Ease::InOutBack, Overshoots},
    {Ease::InBounce, Overshoots},   {Ease::OutBounce, Overshoots},   {Ease::InOutBounce, Overshoots},
    {Ease::Flash, Overshoots},      {Ease::InFlash, Overshoots},     {Ease::OutFlash, Overshoots},
    {Ease::InOutFlash, Overshoots},
};

bool IsInOut(Ease e) { return Easing::Name(e).starts_with("InOut"); }

}  // namespace

TEST(Easing, TableCoversEveryEaseOnce) {
    // The size check must stop the test on failure, because the loop below indexes the table up to
    // kCount. The rows must also stand in enum order: row i holds the easing whose value is i.
    ASSERT_EQ(std::size(kAll), size_t(Easing::kCount));
    for (int i = 0; i < Easing::kCount; ++i) EXPECT_EQ(int(kAll[i].ease), i);
}

TEST(Easing, PropertiesOfEveryCurve) {
    constexpr int kSteps = 1000;
    for (const EaseCase& c : kAll) {
        const std::string name(Easing::Name(c.ease));
        EaseFunction f = Easing::Function(c.ease);
        SCOPED_TRACE(name);
        // Exact ends: tweens rely on them to land on their end values.
        EXPECT_EQ(f(0.0f), 0.0f);
        EXPECT_EQ(f(1.0f), 1.0f);
        float previous = f(0.0f);
        bool monotonic = true;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = float(i) / kSteps;
            const float v = f(t);
            EXPECT_TRUE(std::isfinite(v)) << "t=" << t;
            // The slack of 1e-6 keeps float rounding on flat stretches from counting as a turn
            // back.
            if (v < previous - 1e-6f) monotonic = false;
            previous = v;
            if (IsInOut(c.ease)) {
                // In-out curves are symmetric about their middle. InOutCubic gives 0.0625 at 0.25,
                // so it must give 0.9375 at 0.75.
                EXPECT_NEAR(f(1.0f - t), 1.0f - v, 2e-4f) << "t=" << t;
            }
        }
        if (c.shape == Monotonic) {
            EXPECT_TRUE(monotonic);
        } else {
            EXPECT_FALSE(monotonic) << "documented as turning back";
        }
    }
}

TEST(Easing, KnownValues) {
    EXPECT_FLOAT_EQ(Easing::InQuad(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::OutQuad(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::InOutCubic(0.25f), 0.0625f);
    EXPECT_NEAR(Easing::OutSine(0.5f), 0.70710678f, 1e-6f);
    EXPECT_GT(Easing::OutBack(0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(Easing::InBack(0.2f), 0.0f);   // pulls back before leaving
    EXPECT_FLOAT_EQ(Easing::Flash(0.2f), 1.0f);  // first of the five half-swings ends at full
    EXPECT_FLOAT_EQ(Easing::Flash(0.4f), 0.0f);
    EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
}

TEST(Easing, FindsByExactNameOnly) {
    for (const EaseCase& c : kAll) {
        auto found = Easing::Find(Easing::Name(c.ease));
        ASSERT_TRUE(found.has_value()) << Easing::Name(c.ease);
        EXPECT_EQ(*found, c.ease);
    }
    // A near miss, wrong letter case and an empty name each give no result, rather than a fallback
    // easing.
    EXPECT_FALSE(Easing::Find("OutBak").has_value());
    EXPECT_FALSE(Easing::Find("outback").has_value());
    EXPECT_FALSE(Easing::Find("").has_value());
}

TEST(Easing, EvaluateClampsProgress) {
    // Progress is clamped before the curve is applied: InQuad at 2 would otherwise square to 4.
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 2.0f), 1.0f);
}
