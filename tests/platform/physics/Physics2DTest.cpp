/*
 * Tests the physics system with real nodes: colliders follow their node's transform, layer and
 * active state, and trigger hooks run on both nodes of a contact. Most tests change nodes, run a
 * frame and compare the trace, where "Bin+Piece;" means that Bin's hook was told Piece entered and
 * "-" marks an exit. Enters wait for the next frame, while disabling or deactivating sends exits
 * at once. Static queries need no frame in between. The canvas is scaled by 0.01, so 100 UI units
 * make one world unit.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace sea;
using namespace physicstest;

namespace {
using Physics2DTest = PhysicsFixture;

// Joins the node names in result order, so comparisons check the order as well.
std::string Names(const std::vector<Collider2D*>& colliders) {
    std::string s;
    for (Collider2D* c : colliders) s += (s.empty() ? "" : ",") + c->GetNode().Name();
    return s;
}
}  // namespace

TEST_F(Physics2DTest, MovingUiCollidersEnterAndExitOnBothNodes) {
    BoxCollider2D* bin = Box("Bin", {0, 0}, true);
    BoxCollider2D* piece = Box("Piece", {300, 0}, false);
    EXPECT_EQ(Frame(), "");
    piece->GetNode().SetLocalPosition({100, 0, 0});  // edges touch: 1 world unit apart
    EXPECT_EQ(Frame(), "Bin+Piece;Piece+Bin;");
    EXPECT_EQ(Frame(), "") << "staying in contact is not a new enter";
    // The bin's right edge moves from 50 to 40 while the piece still starts at 50, which opens a
    // gap of 10.
    bin->GetNode().SetLocalPosition({-10, 0, 0});
    EXPECT_EQ(Frame(), "Bin-Piece;Piece-Bin;");
    // Half of 130 is 65, so the piece now starts at 100 - 65 = 35 and overlaps the bin, which ends
    // at 40.
    piece->SetSize({130, 100});  // a size change is picked up
    EXPECT_EQ(Frame(), "Bin+Piece;Piece+Bin;");
    // The scale acts on both boxes alike: their overlap gets half as wide but does not close, so
    // no exit comes.
    canvas->SetLocalScale({0.005f, 0.01f, 1});  // so is a parent's scale
    EXPECT_EQ(Frame(), "");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    EXPECT_EQ(Frame(), "");
    bin->SetTrigger(false);
    EXPECT_EQ(Frame(), "Bin-Piece;Piece-Bin;") << "two plain colliders do not trigger";
}

TEST_F(Physics2DTest, ExitsComeAtOnceOnDisableDeactivateAndDestroy) {
    BoxCollider2D* bin = Box("Bin", {0, 0}, true);
    BoxCollider2D* piece = Box("Piece", {50, 0}, false);
    EXPECT_EQ(Frame(), "Bin+Piece;Piece+Bin;");

    // The trace still holds the last frame's enters. Clearing it shows that the exits come from
    // SetEnabled() itself, before any frame runs.
    trace.clear();
    piece->SetEnabled(false);
    EXPECT_EQ(trace, "Bin-Piece;Piece-Bin;");
    EXPECT_EQ(Frame(), "");
    piece->SetEnabled(true);
    EXPECT_EQ(Frame(), "Bin+Piece;Piece+Bin;") << "re-enabled: enters at the next trigger step";

    trace.clear();
    bin->GetNode().SetActive(false);
    EXPECT_EQ(trace, "Bin-Piece;Piece-Bin;");
    bin->GetNode().SetActive(true);
    // The bin's collider got a new proxy: it now comes after the piece.
    EXPECT_EQ(Frame(), "Piece+Bin;Bin+Piece;");

    // Taken now, because the collider is gone after the next frame and must not be used to reach
    // its node.
    Node& pieceNode = piece->GetNode();
    engine.Destroy(*piece);  // destroyed at the end of the frame, still there for its exits
    EXPECT_EQ(Frame(), "Piece-Bin;Bin-Piece;");
    EXPECT_EQ(pieceNode.GetComponent<BoxCollider2D>(), nullptr);

    BoxCollider2D* lid = Box("Lid", {0, 20}, false);
    EXPECT_EQ(Frame(), "Bin+Lid;Lid+Bin;");
    trace.clear();
    // Here the whole node goes at once, so only the bin is left to hear the exit. The deferred
    // destruction above told both sides.
    engine.DestroyImmediate(lid->GetNode());
    EXPECT_EQ(trace, "Bin-Lid;") << "components being destroyed hear nothing";
    EXPECT_EQ(Frame(), "");
}

TEST_F(Physics2DTest, HooksMayDisableCollidersWhileContactsAreReported) {
    // The bin swallows the first piece it meets and switches the second one's collider off.
    struct Swallow : Component {
        // Set by the test. The hook disables this collider on any enter, whichever collider came
        // in.
        Ref<Collider2D> victim;
        void OnTriggerEnter(Collider2D&) override {
            // Get() may return null, so the hook does nothing once there is no collider to
            // disable.
            if (Collider2D* v = victim.Get()) v->SetEnabled(false);
        }
    };
    Box("Bin", {0, 0}, true);
    Box("A", {10, 0}, false);
    BoxCollider2D* b = Box("B", {-10, 0}, false);
    canvas->FindChild("Bin")->AddComponent<Swallow>()->victim = b;
    // Bin+A is reported and disables B; B's enter was still pending, so it neither enters nor exits.
    EXPECT_EQ(Frame(), "Bin+A;A+Bin;");
    b->SetEnabled(true);
    // B's enter is under way when the hook disables B. Both nodes still get that enter, and only
    // then the exits, so each enter is matched by an exit.
    EXPECT_EQ(Frame(), "Bin+B;B+Bin;Bin-B;B-Bin;")
        << "exits caused by a hook come after the contact it reports";
}

// The node's box and circle are both triggers and overlap, yet stay silent together. Other touches
// each of them, which makes two contacts with two hook calls each.
TEST_F(Physics2DTest, CollidersOfOneNodeDoNotTriggerEachOther) {
    BoxCollider2D* a = Box("Both", {0, 0}, true);
    auto* circle = a->GetNode().AddComponent<CircleCollider2D>();
    circle->SetRadius(30);
    circle->SetTrigger(true);
    EXPECT_EQ(Frame(), "");
    Box("Other", {0, 0}, false);
    EXPECT_EQ(Frame(), "Both+Other;Other+Both;Both+Other;Other+Both;") << "one pair per collider";
}

TEST_F(Physics2DTest, LayersFollowTheirNodesAndTheMatrix) {
    const int fish = Layers::Add("Fish");
    BoxCollider2D* sea = Box("Sea", {0, 0}, true);
    BoxCollider2D* fishBox = Box("Fish", {0, 0}, false);
    fishBox->GetNode().SetLayer(fish);
    // Switches off the pair of the sea's layer and the fish layer, so the two boxes overlap
    // without a contact.
    physics.IgnoreLayerCollision(0, fish);
    EXPECT_EQ(Frame(), "");
    fishBox->GetNode().SetLayer(Layers::NameToLayer("UI"));  // moved to "UI" at run time
    EXPECT_EQ(Frame(), "Sea+Fish;Fish+Sea;");
    // The pair goes from layers 0 and 5 to fish and 5. Both pairs may collide, so the contact
    // simply goes on with no exit or enter.
    sea->GetNode().SetLayer(fish);
    EXPECT_EQ(Frame(), "");
    LogCapture log;
    sea->GetNode().SetLayer(99);
    Frame();
    EXPECT_TRUE(
        log.Contains("BoxCollider2D on 'Canvas/Sea': layer 99 is outside 0..31; keeping the previous one"));
}

TEST_F(Physics2DTest, QueriesSeeNodesWhereTheyStandNowInProxyOrder) {
    const int fish = Layers::Add("Fish");
    Box("Panel", {0, 0}, true, {400, 400})->GetNode().SetLayer(5);
    BoxCollider2D* f1 = Box("Fish1", {20, 0}, false);
    BoxCollider2D* f2 = Box("Fish2", {-20, 0}, false);
    Box("Rock", {0, 0}, false)->GetNode().SetLayer(2);  // Ignore Raycast
    f1->GetNode().SetLayer(fish);
    f2->GetNode().SetLayer(fish);

    // The default mask leaves out layer 2, so Rock appears only when all layers are asked for.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Panel,Fish1,Fish2");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::Everything())), "Panel,Fish1,Fish2,Rock");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::Get({"UI", "Fish"}))), "Panel,Fish1,Fish2");
    // With several hits the single query returns the first in proxy order, here the older fish.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Get("Fish")), f1);

    // The hook: a circle of 0.01 world units on "Fish", found the moment the fish moved.
    f2->GetNode().SetLocalPosition({-300, 0, 0});
    // Fish2's right edge is at -3 + 0.5 = -2.5. This circle is 0.005 away and hits with radius
    // 0.01; the next one is 0.015 away and misses.
    EXPECT_EQ(Physics2D::OverlapCircle({-2.495f, 0}, 0.01f, LayerMask::Get("Fish")), f2);
    EXPECT_EQ(Physics2D::OverlapCircle({-2.485f, 0}, 0.01f, LayerMask::Get("Fish")), nullptr);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f, LayerMask::Get("Fish"))), "Fish1");

    f1->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}, LayerMask::Get("Fish")), nullptr);
    f1->SetEnabled(true);
    // Destruction waits for the end of the frame, but queries must stop returning the collider
    // right away.
    engine.Destroy(f1->GetNode());
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}, LayerMask::Get("Fish")), nullptr)
        << "being destroyed: not found";
}

TEST_F(Physics2DTest, ConcaveAndMirroredCollidersFollowTheirShape) {
    Node* n = canvas->CreateChild("Piece");
    auto* poly = n->AddComponent<PolygonCollider2D>();
    // A U in UI units: the notch is x in (100, 200), y in (100, 300).
    poly->SetPoints({{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}});
    // The circle sits in the middle of the notch, 0.5 from each wall, and has radius 0.4. A convex
    // outline or a bounding box would wrongly report a hit.
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 2}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0.5f}, 0.4f), poly);
    // Half a turn about the y axis maps x to -x, so the U now spans x from -3 to 0 in world units
    // and the notch lies from -2 to -1.
    n->SetLocalEuler({0, 180, 0});  // a piece facing the other way draws mirrored
    EXPECT_EQ(Physics2D::OverlapCircle({-1.5f, 2}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.5f}), poly);
    EXPECT_TRUE(poly->OverlapPoint({-0.5f, 2.5f}));
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 2.5f}));

    LogCapture log;
    poly->SetPoints({{0, 0}, {1, 1}});
    // This point was inside the mirrored U. With two points there is no shape left, and the old
    // one must not stay in use.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0.5f}), nullptr);
    EXPECT_TRUE(log.Contains("PolygonCollider on 'Canvas/Piece': needs at least 3 points"));
}

// Builds its own engine because this test decides when the physics system exists, first without
// one, then with one, then without again.
TEST(Physics2D, CollidersLiveBeforeThePhysicsSystemJoinItWhenItComes) {
    Engine engine;
    Scene* scene = engine.AddScene(std::make_unique<Scene>("Test", 0));
    std::string trace;
    for (const char* name : {"Bin", "Early"}) {
        Node* n = scene->CreateRoot(name);
        n->AddComponent<TriggerTrace>(&trace);
        // Only the bin is a trigger, which is enough for the pair to report a contact. Both nodes
        // stay at the origin and so overlap.
        n->AddComponent<BoxCollider2D>()->SetTrigger(std::string(name) == "Bin");
    }
    // Without a physics system colliders do nothing, and queries find nothing.
    engine.Step();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());

    auto physics = std::make_unique<Physics2D>(engine);
    // The system takes in existing colliders when it is constructed, in creation order, so the
    // query works before any step.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Bin,Early");
    engine.Step();
    EXPECT_EQ(trace, "Bin+Early;Early+Bin;");

    // Gone again: the colliders forget their proxies and stay harmless.
    physics.reset();
    Collider2D* early = scene->Find("Early")->GetComponent<Collider2D>();
    EXPECT_FALSE(early->Proxy());
    // A collider's own point test works from its shape and node, so it still answers without a
    // physics system.
    EXPECT_TRUE(early->OverlapPoint({0.2f, 0.2f}));
    trace.clear();
    // With the system gone there is no contact left to end, so disabling sends no exit.
    early->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(trace, "");
}
