/*
 * Drives rigid body components through whole engine frames on the fixture's canvas. Velocities and
 * Position() are in world units, while boxes are placed in UI units, 100 to a world unit. The
 * cases cover the order of moving and contact finding, gravity, removal of the body and the body
 * types.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody2D.h"

using namespace sea;
using namespace physicstest;

namespace {
using Rigidbody2DTest = PhysicsFixture;
}

TEST_F(Rigidbody2DTest, MovesItsNodeBeforeContactsAreFound) {
    Box("Bin", {0, -300}, true);
    BoxCollider2D* flare = Box("Flare", {0, 0}, false);
    auto* body = flare->GetNode().AddComponent<Rigidbody2D>();
    body->SetVelocity({0, -60});  // 1 world unit per frame at 60 frames per second
    body->SetGravityScale(0);
    EXPECT_EQ(Frame(), "") << "moved to y = -1; the bin's top edge is at -2.5";
    EXPECT_NEAR(flare->GetNode().Position().y, -1, 1e-4f);
    // At y = -2 the flare's bottom edge reaches -2.5 and touches the bin's top, which counts as
    // contact. If contacts were found before the move, this frame would still see the flare at -1
    // and report nothing.
    EXPECT_EQ(Frame(), "Bin+Flare;Flare+Bin;");
    EXPECT_NEAR(flare->GetNode().Position().y, -2, 1e-4f);
}

TEST_F(Rigidbody2DTest, FallsUnderWorldGravityUntilRemoved) {
    Node* n = canvas->CreateChild("Flare");
    auto* body = n->AddComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    physics.SetGravity({0, -10});
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_NEAR(body->Velocity().y, -10, 1e-3f);
    EXPECT_NEAR(n->Position().x, 1, 1e-3f);
    EXPECT_NEAR(n->Position().y, -10.0f / 3600 * 60 * 61 / 2, 1e-3f);

    // The tutorial flare hovers: almost no speed, no gravity.
    body->SetVelocity(body->Velocity().Normalized() * 0.01f);
    body->SetGravityScale(0);
    const Vec3 before = n->Position();
    engine.Step();
    EXPECT_NEAR((n->Position() - before).Length(), 0.01f / 60, 1e-6f);

    // Gravity is switched back on first, so that a body still being stepped after its removal
    // would visibly move the node.
    body->SetGravityScale(1);
    engine.DestroyImmediate(*body);
    const Vec3 still = n->Position();
    engine.Step();
    EXPECT_EQ(n->Position(), still);
}

TEST_F(Rigidbody2DTest, KinematicAndStaticBodiesIgnoreGravity) {
    Node* k = canvas->CreateChild("Kinematic");
    auto* kb = k->AddComponent<Rigidbody2D>();
    kb->SetBodyType(BodyType::Kinematic);
    kb->SetVelocity({6, 0});
    Node* s = canvas->CreateChild("Static");
    auto* sb = s->AddComponent<Rigidbody2D>();
    sb->SetBodyType(BodyType::Static);
    sb->SetVelocity({6, 0});
    for (int i = 0; i < 10; ++i) engine.Step();
    // 6 units per second over 10 frames of 1/60 s makes 1 unit. The static body has the same
    // velocity and must ignore it.
    EXPECT_NEAR(k->Position().x, 1, 1e-4f);
    EXPECT_NEAR(k->Position().y, 0, 1e-6f);
    EXPECT_EQ(s->Position(), Vec3(0, 0, 0));
}
