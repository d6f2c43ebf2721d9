/*
 * Tests the collision world on its own, without nodes or an engine. Tests add named proxies,
 * change them, and call Step(), which compares the contacts with those of the step before and
 * reports what ended and what began; the fixture turns that into a short text. Contacts need at
 * least one trigger, and both contacts and query results come in creation order. Changes to a
 * proxy show up as contact changes at the next step, while queries see them at once. The last test
 * compares the world's contacts with a check of each pair.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/CollisionWorld.h"

using namespace sea;

namespace {

// Only moves: with no rotation and unit scale, a box's edges stay at its centre plus or minus its
// half size.
Mat4 At(float x, float y) {
    return Mat4::TRS({x, y, 0}, Quat{}, Vec3::One());
}

// A world whose proxies have names, so that contact changes read as a trace: "-A:T +B:T".
class CollisionWorldTest : public ::testing::Test {
  protected:
    // Adds a square that reaches half to each side of the given point. The owner's index comes
    // from the number of names so far, and names_ never shrinks, so each proxy has a different
    // owner even after removals.
    ProxyId Add(const std::string& name, Vec2 at, bool trigger, int layer = 0, float half = 0.5f) {
        ProxyDef def;
        def.owner = Handle{uint32_t(names_.size() + 1), 7};
        def.shape = ColliderShape::Box({}, {half, half});
        def.world = At(at.x, at.y);
        def.layer = layer;
        def.isTrigger = trigger;
        const ProxyId id = world_.Create(def);
        names_[id] = name;
        return id;
    }
    // Prints the contacts in the order the world gives them, so the expected strings also check
    // sorting and which proxy comes first in a pair.
    std::string Trace(const std::vector<Contact>& contacts, char sign) {
        std::string s;
        for (const Contact& c : contacts)
            s += (s.empty() ? "" : " ") + std::string(1, sign) + names_[c.a] + ":" + names_[c.b];
        return s;
    }
    // Puts ended contacts before begun ones. That order between the two groups is made here; the
    // order inside each group is the world's.
    std::string Step() {
        const ContactChanges& ch = world_.Step();
        const std::string ended = Trace(ch.ended, '-'), began = Trace(ch.began, '+');
        return ended + (ended.empty() || began.empty() ? "" : " ") + began;
    }
    std::string Names(const std::vector<ProxyId>& ids) {
        std::string s;
        for (ProxyId id : ids) s += (s.empty() ? "" : ",") + names_[id];
        return s;
    }

    CollisionWorld world_;
    // Keeps the names of removed proxies too, since a contact that ends through a removal still
    // has to be printed.
    std::map<ProxyId, std::string> names_;
};

}  // namespace

TEST_F(CollisionWorldTest, BeginAndEndFollowMovingProxiesInCreationOrder) {
    const ProxyId a = Add("A", {0, 0}, false);
    const ProxyId t = Add("T", {0, 0}, true, 0, 1);  // a trigger created after A, before B and C
    const ProxyId b = Add("B", {5, 0}, false);
    const ProxyId c = Add("C", {0.8f, 0}, false);
    (void)t;

    // T spans -1 to 1. A lies inside it and C starts at 0.3, but B starts at 4.5. A:T has A first
    // because A is older than T.
    EXPECT_EQ(Step(), "+A:T +T:C");
    EXPECT_EQ(Step(), "") << "nothing changed";

    world_.SetTransform(a, At(5, 0));      // A leaves and lands on B: neither is a trigger, no contact
    world_.SetTransform(b, At(-1.5f, 0));  // B touches T's edge exactly
    // B's right edge is at -1.5 + 0.5 = -1, T's left edge: touching counts as contact.
    EXPECT_EQ(Step(), "-A:T +T:B");

    world_.SetTransform(a, At(0, 0));
    world_.SetTransform(b, At(-1.51f, 0));
    world_.SetTransform(c, At(3, 0));
    // B now ends at -1.01 and misses T by 0.01; C starts at 2.5, beyond T's right edge at 1.
    EXPECT_EQ(Step(), "-T:B -T:C +A:T");
    ASSERT_EQ(world_.Contacts().size(), 1u);
    EXPECT_EQ(world_.Contacts()[0].ownerA, world_.Owner(a));
}

TEST_F(CollisionWorldTest, DisableAndRemoveEndContactsAndReenableBeginsThem) {
    const ProxyId t = Add("T", {0, 0}, true, 0, 2);
    const ProxyId a = Add("A", {0, 0}, false);
    const ProxyId b = Add("B", {1, 0}, false);
    const ProxyId c = Add("C", {-1, 0}, false);
    EXPECT_EQ(Step(), "+T:A +T:B +T:C");

    world_.SetEnabled(a, false);
    // Read before the removal, because a removed proxy has only an empty owner handle.
    const Handle ownerB = world_.Owner(b);
    EXPECT_TRUE(world_.Remove(b));
    EXPECT_EQ(Step(), "-T:A -T:B");
    EXPECT_EQ(world_.Step().ended.size(), 0u) << "an exit is reported once";

    world_.SetEnabled(a, true);
    EXPECT_EQ(Step(), "+T:A");

    // Off and on again between two steps is no change at all.
    world_.SetEnabled(c, false);
    world_.SetEnabled(c, true);
    EXPECT_EQ(Step(), "");

    // The ended contact of a removed proxy still names its owner.
    const ProxyId d = Add("D", {0, 0}, false);
    // Lets T:D begin first; otherwise the removal would have no contact to end.
    Step();
    world_.Remove(d);
    const ContactChanges& ch = world_.Step();
    ASSERT_EQ(ch.ended.size(), 1u);
    EXPECT_EQ(ch.ended[0].b, d);
    EXPECT_NE(ch.ended[0].ownerB, Handle{});
    EXPECT_NE(ch.ended[0].ownerB, ownerB);

    // Removing the trigger ends all of its contacts.
    world_.Remove(t);
    EXPECT_EQ(Step(), "-T:A -T:C");
}

TEST_F(CollisionWorldTest, ShapeLayerAndTriggerChangesTakeEffectAtTheNextStep) {
    const ProxyId t = Add("T", {0, 0}, true);
    const ProxyId a = Add("A", {3, 0}, false);
    EXPECT_EQ(Step(), "");
    world_.SetShape(a, ColliderShape::Circle({-2.5f, 0}, 0.1f));  // reaches back to T's edge
    EXPECT_EQ(Step(), "+T:A");
    world_.SetShape(a, ColliderShape::Box({}, {0, 1}));  // no area
    EXPECT_EQ(Step(), "-T:A");
    // Centred at 3 with half width 3, the box starts at x = 0 and so covers T's right half.
    world_.SetShape(a, ColliderShape::Box({}, {3, 1}));
    EXPECT_EQ(Step(), "+T:A");
    world_.SetTrigger(t, false);
    EXPECT_EQ(Step(), "-T:A") << "two plain colliders report nothing";
    world_.SetTrigger(a, true);
    EXPECT_EQ(Step(), "+T:A");

    world_.SetLayer(a, 8);
    world_.Matrix().Set(0, 8, false);
    EXPECT_EQ(Step(), "-T:A");
    // Set with the layers swapped: the pair has one setting, whichever layer is named first.
    world_.Matrix().Set(8, 0, true);
    EXPECT_EQ(Step(), "+T:A");

    world_.SetGroup(t, 42);
    world_.SetGroup(a, 42);
    EXPECT_EQ(Step(), "-T:A") << "colliders of one node do not touch each other";
    // Only equal groups keep two proxies apart; 0 and 42 differ, so the contact begins again.
    world_.SetGroup(a, 0);
    EXPECT_EQ(Step(), "+T:A");
}

// All proxies but Far cover the point (0.1, 0.1), so the results there depend only on layer mask
// and enabled state. Fish2 and Panel are triggers and Fish1 is not: queries find both kinds.
TEST_F(CollisionWorldTest, QueriesHonourMasksAndReturnCreationOrder) {
    const int fish = 8;
    Add("Fish1", {0.2f, 0}, false, fish);
    Add("Panel", {0, 0}, true, 5, 1);
    Add("Ignored", {0, 0}, false, 2);
    const ProxyId off = Add("Off", {0, 0}, false);
    Add("Fish2", {0, 0.2f}, true, fish);
    Add("Far", {9, 9}, false);
    world_.SetEnabled(off, false);

    EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f})), "Fish1,Panel,Fish2")
        << "default layers skip Ignore Raycast";
    EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f}, LayerMask::Everything())), "Fish1,Panel,Ignored,Fish2");
    EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f}, LayerMask::Of(fish))), "Fish1,Fish2");
    EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f}, LayerMask::Of(5) | LayerMask::Of(2))), "Panel,Ignored");
    EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f}, LayerMask::Nothing())), "");
    EXPECT_EQ(Names(world_.OverlapPoint({0.65f, -0.4f})), "Fish1,Panel") << "Fish1's edge is at x = 0.7";
    EXPECT_EQ(names_[world_.OverlapPointFirst({0.1f, 0.1f}, LayerMask::Of(fish))], "Fish1");
    // When nothing is hit, the returned id tests as false.
    EXPECT_FALSE(world_.OverlapPointFirst({5, 5}));

    // The fishing hook: a circle of 0.01 on the fish layer, just off Fish2's top edge at y = 0.7.
    EXPECT_EQ(Names(world_.OverlapCircle({-0.3f, 0.705f}, 0.01f, LayerMask::Of(fish))), "Fish2");
    // The gap to the edge is now 0.02, more than the radius; above it was 0.005.
    EXPECT_EQ(Names(world_.OverlapCircle({-0.3f, 0.72f}, 0.01f, LayerMask::Of(fish))), "");
    // The circle's centre is inside neither fish. The nearest points are (0.6, 0.5) on Fish1 and
    // (0.5, 0.6) on Fish2, each 0.1 away, within the radius of 0.2.
    EXPECT_EQ(Names(world_.OverlapCircle({0.6f, 0.6f}, 0.2f, LayerMask::Of(fish))), "Fish1,Fish2");
    EXPECT_EQ(names_[world_.OverlapCircleFirst({0.6f, 0.6f}, 0.2f, LayerMask::Of(fish))], "Fish1");
    EXPECT_EQ(Names(world_.OverlapCircle({0.1f, 0.1f}, 0, LayerMask::Of(fish))), "Fish1,Fish2")
        << "radius 0 is a point";
}

// No Step() runs here, so a query must not answer from what the last step computed.
TEST_F(CollisionWorldTest, QueriesSeeMovesBeforeTheNextStep) {
    const ProxyId a = Add("A", {0, 0}, false);
    world_.SetTransform(a, At(4, 0));
    EXPECT_EQ(Names(world_.OverlapPoint({4, 0})), "A");
    EXPECT_EQ(Names(world_.OverlapPoint({0, 0})), "");
    world_.Remove(a);
    EXPECT_EQ(Names(world_.OverlapPoint({4, 0})), "");
}

TEST_F(CollisionWorldTest, UnknownProxiesAndBadLayersAreLoggedAndHarmless) {
    LogCapture log;
    const ProxyId a = Add("A", {0, 0}, false);
    world_.Remove(a);
    EXPECT_FALSE(world_.Remove(a));
    EXPECT_TRUE(log.Contains("CollisionWorld::Remove: no proxy " + std::to_string(a.value)));
    world_.SetTransform(a, At(1, 1));
    EXPECT_TRUE(log.Contains("CollisionWorld::SetTransform: no proxy"));
    // Getters for a proxy that is gone return values no live proxy of this test has: layer -1, an
    // empty owner, an empty shape.
    EXPECT_EQ(world_.Layer(a), -1);
    EXPECT_EQ(world_.Owner(a), Handle{});
    EXPECT_TRUE(world_.Shape(a).IsEmpty());

    const ProxyId b = Add("B", {0, 0}, false, 40);
    EXPECT_TRUE(log.Contains("CollisionWorld::Create: layer 40 is outside 0..31, using 0"));
    EXPECT_EQ(world_.Layer(b), 0);
    // Unlike creation, which falls back to layer 0, a bad layer here leaves the current one in
    // place.
    world_.SetLayer(b, -3);
    EXPECT_TRUE(log.Contains("CollisionWorld::SetLayer: layer -3 is outside 0..31, unchanged"));
    EXPECT_EQ(world_.Layer(b), 0);
    EXPECT_GT(b, a) << "ids are not reused";
}

TEST_F(CollisionWorldTest, ManyProxiesAgreeWithTestingEveryPair) {
    // The broad phase may only skip pairs that cannot touch.
    std::vector<ProxyId> ids;
    // A fixed seed instead of a random device keeps the layout repeatable. The multiplication
    // wraps at 32 bits by design; the upper 24 bits divided by 2^24 give a value from 0 up to but
    // not including 1, which a float holds exactly.
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    // Every third proxy is a trigger, and circles alternate with turned boxes, so the pairs mix
    // both shapes and both kinds. They are spread over 20 by 11 units, which leaves many pairs far
    // apart for the broad phase to skip.
    for (int i = 0; i < 300; ++i) {
        ProxyDef def;
        def.isTrigger = i % 3 == 0;
        def.world = Mat4::TRS({next() * 20, next() * 11, 0}, Quat::Euler(0, 0, next() * 360), Vec3::One());
        def.shape = i % 2 ? ColliderShape::Circle({}, 0.1f + next() * 0.4f)
                          : ColliderShape::Box({}, {0.1f + next() * 0.5f, 0.1f + next() * 0.5f});
        ids.push_back(world_.Create(def));
    }
    world_.Step();
    // Counts the expected contacts by brute force, using the trigger rule and the exact shape test
    // alone; j starts after i, so each pair counts once.
    size_t expected = 0;
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j)
            if ((world_.IsTrigger(ids[i]) || world_.IsTrigger(ids[j])) &&
                world_.Shape(ids[i]).Overlaps(world_.Shape(ids[j])))
                ++expected;
    // Guards against a layout with next to no contacts, where equal counts would prove little.
    EXPECT_GT(expected, 10u);
    EXPECT_EQ(world_.Contacts().size(), expected);
    // Strictly ascending neighbours show that the list is sorted and holds no contact twice.
    for (size_t k = 1; k < world_.Contacts().size(); ++k)
        EXPECT_TRUE(world_.Contacts()[k - 1] < world_.Contacts()[k]);
}
