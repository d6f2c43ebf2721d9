// Spawning under a fixed clock and a seeded random source: at most one fish a second and never
// more than fishCountMax, swimmers every 8 s, sides and lane heights, and bad template lists.
#include <algorithm>
#include <set>
#include <vector>

#include "FishingScene.h"
#include "platform/core/Engine.h"

namespace fishingtest {
namespace {

// Slow enough that nothing reaches the far edge during a test (18 units at 0.5 a second).
const char* kSlowFish = R"({"nodes": [{"name": "Fish", "layer": "Fish", "rect": {"size": [100, 60]},
  "components": [{"type": "FishMove", "moveSpeed": 0.5}, {"type": "BoxCollider2D", "isTrigger": true, "size": [100, 60]}]}]})";

// `from` is a copy of the position at first sight, because the node swims on. `node` turns false
// once the node is destroyed, which the tests use to see that a fish is gone.
struct Spawn {
    double at;
    sea::Ref<sea::Node> node;
    sea::Vec3 from;
};

// `spawns` grows over successive Watch calls and keeps entries of destroyed fish, so its size is
// the number ever seen, while Live gives the number there now.
class Lv2GameManagerTest : public FishingTest {
  protected:
    // Steps for `seconds`, noting each new child of `parent` with the time and place it appeared.
    void Watch(const std::string& parent, double seconds) {
        const double end = GetEngine().Time().Time() + seconds;
        auto note = [&] {
            for (const auto& child : Find(parent)->Children()) {
                // Children are told apart by node, not by name, since fish of one template may
                // share a name.
                if (std::any_of(spawns.begin(), spawns.end(), [&](const Spawn& s) { return s.node == child.get(); }))
                    continue;
                spawns.push_back({GetEngine().Time().Time(), child.get(), child->Position()});
            }
        };
        // Catches what was already created during Load's own frame, with the current time as its
        // time of appearance.
        note();
        while (GetEngine().Time().Time() < end) {
            Step();
            note();
        }
    }
    // Counts direct children only and leaves out those already marked for destruction.
    int Live(const std::string& parent) {
        int n = 0;
        for (const auto& child : Find(parent)->Children()) n += !child->IsDestroying();
        return n;
    }
    std::vector<Spawn> spawns;
};

// At one fish a second ten are there well before 14 s, so the remaining seconds show that the
// maximum holds. Crossing takes 18 / 0.5 = 36 s, so no place becomes free by itself.
TEST_F(Lv2GameManagerTest, FishComeAtMostOneASecondUpToTheMaximumFromBothSidesOfTheLanes) {
    WriteContent("templates/Fish/Slow.json", kSlowFish);
    ASSERT_TRUE(Load(R"("fishTemplates": ["Fish/Slow"], "BGTemplates": [])"));
    Watch("Canvas/Fish", 14);
    ASSERT_EQ(spawns.size(), 10u) << "fishCountMax 10";
    std::set<bool> sides;
    for (size_t i = 0; i < spawns.size(); ++i) {
        if (i > 0) {
            // The small margin absorbs rounding in the summed frame times.
            EXPECT_GT(spawns[i].at - spawns[i - 1].at, 1.0 - 1e-6) << "fish " << i;
        }
        const Spawn& s = spawns[i];
        const bool fromLeft = s.from.x < 0;
        sides.insert(fromLeft);
        // The position is read after the frame in which the fish appeared, so it may have moved
        // slightly off the edge.
        EXPECT_NEAR(std::abs(s.from.x), 9.0f, 0.3f) << "starts at a lane edge";
        EXPECT_GE(s.from.y, -3.0f);
        EXPECT_LE(s.from.y, -1.0f);
        // It faces where it swims: a fish from the right is turned y 180 and so mirrored.
        ASSERT_TRUE(s.node);
        EXPECT_NEAR(s.node->Right().x, fromLeft ? 1.0f : -1.0f, 1e-4);
        // Compares where the fish is now with where it began, so this checks real movement and not
        // just the facing.
        EXPECT_EQ(s.node->Position().x > s.from.x, fromLeft);
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides are drawn";
    EXPECT_NE(spawns[0].from.y, spawns[1].from.y);

    // Ten swim: none comes until one has gone, then one comes at once.
    Watch("Canvas/Fish", 3);
    EXPECT_EQ(spawns.size(), 10u);
    // More than a second has passed since the last spawn, so a free place is filled within 0.1 s.
    // The list then holds 11 entries, of which 10 are alive.
    GetEngine().Destroy(*spawns[3].node);
    Watch("Canvas/Fish", 0.1);
    EXPECT_EQ(spawns.size(), 11u);
    EXPECT_EQ(Live("Canvas/Fish"), 10);
}

TEST_F(Lv2GameManagerTest, TheSameSeedGivesTheSameFish) {
    std::vector<sea::Vec3> first;
    for (int run = 0; run < 2; ++run) {
        WriteContent("templates/Fish/Slow.json", kSlowFish);
        // Seeding must come before Load, because the first fish may be drawn in the frame that
        // Load steps.
        GetEngine().Rng().Seed(99);
        ASSERT_TRUE(Load(R"("fishTemplates": ["Fish/Slow"], "BGTemplates": [])"));
        spawns.clear();
        Watch("Canvas/Fish", 2.5);
        // One fish comes at the start and one after each full second, so 2.5 s give three.
        ASSERT_EQ(spawns.size(), 3u);
        for (size_t i = 0; i < spawns.size(); ++i) {
            if (run == 0) {
                first.push_back(spawns[i].from);
            } else {
                // Positions are compared exactly: the same seed and the same clock must give
                // identical numbers, not just close ones.
                EXPECT_EQ(spawns[i].from, first[i]) << "fish " << i;
            }
        }
    }
}

// A maximum of 0 turns fish off, and the swimmers still come, so the limit does not apply to them.
// They appear at about 0, 8 and 16 s, which makes three in 17 s.
TEST_F(Lv2GameManagerTest, SwimmersComeEveryEightSecondsWithoutALimit) {
    ASSERT_TRUE(Load(R"("fishCountMax": 0)"));
    Watch("Canvas/BG", 17);
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_NEAR(spawns[1].at - spawns[0].at, 8.0, 0.05);
    EXPECT_NEAR(spawns[2].at - spawns[1].at, 8.0, 0.05);
    EXPECT_EQ(Live("Canvas/Fish"), 0);
}

// Crossing takes 18 / 2 = 9 s. After 0.2 + 8.5 = 8.7 s the fish is still under way, and at 9.2 s
// it has gone. With a maximum of 1, a second spawn also proves that the first fish no longer
// counts.
TEST_F(Lv2GameManagerTest, FishThatReachTheFarEdgeAreGone) {
    ASSERT_TRUE(Load(R"("fishCountMax": 1, "BGTemplates": [])"));
    Watch("Canvas/Fish", 0.2);
    ASSERT_EQ(spawns.size(), 1u);
    Watch("Canvas/Fish", 8.5);  // 18 units at 2 a second
    EXPECT_TRUE(spawns[0].node) << "still crossing";
    EXPECT_EQ(spawns.size(), 1u);
    Watch("Canvas/Fish", 0.5);
    EXPECT_FALSE(spawns[0].node);
    EXPECT_EQ(spawns.size(), 2u) << "its place is taken";
}

TEST_F(Lv2GameManagerTest, AnEmptyTemplateListIsReportedOnceAndCreatesNothing) {
    struct Case {
        const char* name;
        const char* fields;
        const char* emptyParent;
        const char* fullParent;
        const char* message;
    };
    // Each case empties one list and leaves the other at its default, so the two kinds of spawning
    // are shown not to block each other.
    const Case cases[] = {
        {"no fish templates", R"("fishTemplates": [])", "Canvas/Fish", "Canvas/BG", "no fish is created"},
        {"no swimmer templates", R"("BGTemplates": [])", "Canvas/BG", "Canvas/Fish", "no BG is created"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before Load, since the message may already be logged in the first frame. The 3 s
        // that follow leave time for repeats, which would raise the count above 1.
        Logs().Clear();
        ASSERT_TRUE(Load(c.fields));
        StepSeconds(3);
        EXPECT_EQ(Live(c.emptyParent), 0);
        EXPECT_GT(Live(c.fullParent), 0) << "the other list still spawns";
        const auto& lines = Logs().Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(c.message) != std::string::npos; }),
                  1);
    }
}

}  // namespace
}  // namespace fishingtest
