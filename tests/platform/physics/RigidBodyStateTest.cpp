/*
 * Tests the motion step of a rigid body on its own, without an engine or scene. Integrate takes a
 * position and a time step, updates the velocity held in the body and returns the new position, so
 * callers must carry the position from step to step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/physics/RigidBodyState.h"

using namespace sea;

TEST(RigidBodyState, FallsUnderScaledGravityOneStepAtATime) {
    struct Case {
        const char* name;
        BodyType type;
        float gravityScale;
        Vec2 expectedVelocity;  // after 60 steps of 1/60 s from velocity (1, 0)
    };
    const float g = RigidBodyState::kDefaultGravity.y;
    const Case cases[] = {
        {"dynamic", BodyType::Dynamic, 1, {1, g}},
        {"dynamic, half gravity", BodyType::Dynamic, 0.5f, {1, g * 0.5f}},
        {"dynamic, hovering", BodyType::Dynamic, 0, {1, 0}},
        {"kinematic ignores gravity", BodyType::Kinematic, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        RigidBodyState body;
        body.velocity = {1, 0};
        body.bodyType = c.type;
        body.gravityScale = c.gravityScale;
        Vec2 pos{0, 0};
        for (int i = 0; i < 60; ++i) pos = body.Integrate(pos, 1.0f / 60);
        EXPECT_NEAR(body.velocity.x, c.expectedVelocity.x, 1e-4f) << c.name;
        EXPECT_NEAR(body.velocity.y, c.expectedVelocity.y, 1e-3f) << c.name;
        EXPECT_NEAR(pos.x, 1, 1e-4f) << c.name;
        // Semi-implicit Euler: y = a dt^2 n (n + 1) / 2 with a the effective gravity.
        const float a = c.type == BodyType::Dynamic ? g * c.gravityScale : 0;
        // Velocity changes before position, so step i moves by a dt^2 i. Over 60 steps that is a *
        // 1830 / 3600, about 0.508 a, where continuous motion would give 0.5 a.
        EXPECT_NEAR(pos.y, a * (1.0f / 3600) * 60 * 61 / 2, 1e-3f) << c.name;
    }
}

TEST(RigidBodyState, StaticBodiesAndBadStepsDoNotMove) {
    RigidBodyState fixed;
    fixed.bodyType = BodyType::Static;
    fixed.velocity = {3, 3};
    EXPECT_EQ(fixed.Integrate({1, 2}, 0.5f), Vec2(1, 2));
    RigidBodyState body;
    body.velocity = {3, 3};
    // NaN fails every ordered comparison, so a guard written as dt <= 0 would let it through. The
    // velocity must survive too, or one bad step would spoil all later ones.
    for (float dt :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(body.Integrate({1, 2}, dt), Vec2(1, 2)) << dt;
        EXPECT_EQ(body.velocity, Vec2(3, 3)) << dt;
    }
}

TEST(RigidBodyState, UsesTheWorldGravityItIsGiven) {
    RigidBodyState body;
    // With a step of 1 the new velocity is also the distance moved; moving before updating the
    // velocity would return (0, 0).
    const Vec2 p = body.Integrate({0, 0}, 1, {2, 0});
    EXPECT_EQ(body.velocity, Vec2(2, 0));
    EXPECT_EQ(p, Vec2(2, 0));
}
