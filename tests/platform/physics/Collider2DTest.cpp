/*
 * Checks the 2D collider and body components through the type registry and through node copies.
 * The first test creates components by type name, feeds JSON values to their fields and reads the
 * results back through typed getters, then calls methods by name. The second copies a node and
 * runs a frame to see the copy collide on its own.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Instantiate.h"

using namespace sea;
using namespace physicstest;

namespace {
using Collider2DTest = PhysicsFixture;

// Finds the field by name in the component's type and hands the JSON value to that field's own
// reader. On a refusal it returns false with the reason in why, e.g. "unknown value 'Floating'"
// for a bad bodyType.
bool Read(Component& c, const char* field, const json& value, std::string& why) {
    const FieldInfo* f = c.Type()->FindField(field);
    if (!f) {
        why = "no field";
        return false;
    }
    NoRefs refs;
    return f->read(c, value, refs, why);
}
}  // namespace

TEST_F(Collider2DTest, TypesReadTheirFieldsByNameFromSceneData) {
    TypeRegistry& r = TypeRegistry::Instance();
    std::string why;

    auto box = r.Create("BoxCollider2D");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Type()->IsA("Collider2D"));
    EXPECT_TRUE(Read(*box, "size", json::array({100, 50}), why)) << why;
    EXPECT_TRUE(Read(*box, "offset", json::array({0, 25}), why)) << why;
    EXPECT_TRUE(Read(*box, "isTrigger", true, why)) << why;
    auto& b = static_cast<BoxCollider2D&>(*box);
    EXPECT_EQ(b.Size(), Vec2(100, 50));
    EXPECT_EQ(b.Offset(), Vec2(0, 25));
    EXPECT_TRUE(b.IsTrigger());
    // A size is read from an array of two numbers; text is refused.
    EXPECT_FALSE(Read(*box, "size", "big", why));

    auto circle = r.Create("CircleCollider2D");
    EXPECT_TRUE(Read(*circle, "radius", 0.01, why)) << why;
    EXPECT_FLOAT_EQ(static_cast<CircleCollider2D&>(*circle).Radius(), 0.01f);

    auto poly = r.Create("PolygonCollider2D");
    EXPECT_TRUE(Read(*poly, "points", json::parse("[[0,0],[10,0],[0,10]]"), why)) << why;
    EXPECT_EQ(static_cast<PolygonCollider2D&>(*poly).Points().size(), 3u);

    auto body = r.Create("Rigidbody2D");
    EXPECT_TRUE(Read(*body, "bodyType", "Kinematic", why)) << why;
    EXPECT_TRUE(Read(*body, "gravityScale", 0, why)) << why;
    EXPECT_TRUE(Read(*body, "velocity", json::array({1, 2}), why)) << why;
    auto& rb = static_cast<Rigidbody2D&>(*body);
    EXPECT_EQ(rb.GetBodyType(), BodyType::Kinematic);
    EXPECT_EQ(rb.Velocity(), Vec2(1, 2));
    EXPECT_FALSE(Read(*body, "bodyType", "Floating", why));
    EXPECT_EQ(why, "unknown value 'Floating'");

    EXPECT_FALSE(r.Find("Collider2D")->Creatable()) << "the base is abstract";
    EXPECT_EQ(CallMethod(rb, "SetGravityScale", 0.5f), CallResult::Ok);
    EXPECT_FLOAT_EQ(rb.GravityScale(), 0.5f);
    EXPECT_EQ(CallMethod(b, "SetTrigger", false), CallResult::Ok);
    EXPECT_FALSE(b.IsTrigger());
}

TEST_F(Collider2DTest, CopiesOfANodeGetTheirOwnCollider) {
    Node* original = canvas->CreateChild("Piece");
    auto* piece = original->AddComponent<BoxCollider2D>();
    piece->SetSize({80, 40});
    piece->SetTrigger(true);
    piece->SetOffset({10, 0});
    // The board's left edge is at 450 while the original piece reaches only to 10 + 40 = 50, so
    // the original stays out of the trace.
    Box("Board", {500, 0}, false);
    EXPECT_EQ(Frame(), "");

    Node* copy = Instantiate(*original, canvas);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Size(), Vec2(80, 40));
    EXPECT_EQ(copied->Offset(), Vec2(10, 0));
    EXPECT_TRUE(copied->IsTrigger());
    // The settings are copied but the proxy is not: with a shared one, both colliders would drive
    // the same entry in the collision world.
    EXPECT_NE(copied->Proxy(), piece->Proxy());

    copy->SetLocalPosition(
        {460, 0, 0});  // right edge of the copy (460 + 10 + 40) meets the board's left (450)
    copy->AddComponent<TriggerTrace>(&trace);
    // The board's collider is older than the copy's, so the board is told first.
    EXPECT_EQ(Frame(), "Board+Piece(Clone);Piece(Clone)+Board;");
}
