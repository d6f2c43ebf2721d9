/*
 * Checks the scale pulse: how it starts, how its legs alternate between the two bounds, how it
 * stops, and how a single leg ends. The tests combine the node's scale with the number of tweens
 * on it, since a second chain could hide behind a plausible scale. One test also follows the
 * component's tweener field to notice each change of leg and read its duration.
 */
#include <set>
#include <string>

#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "ui/UIScaleAnim.h"

namespace animtest {
namespace {

using seaside::UIScaleAnim;

class ScaleAnimTest : public AnimFixture {};

// Each case is a way of starting the pulse that must still leave one chain, which a single Stop
// can end.
struct StopCase {
    const char* name;
    // Starts the pulse on the node (loaded empty) and returns the component.
    UIScaleAnim* (*start)(sea::Node&);
    // Calls Play a second time one frame later, which must not add another chain.
    bool playAgainNextFrame;
};

// Relies on auto start being on by default; nothing calls Play here.
UIScaleAnim* AutoStarted(sea::Node& n) { return n.AddComponent<UIScaleAnim>(); }

// What a drag variant does: add at run time (auto start left on), set bounds and play at once.
UIScaleAnim* AddedAndPlayed(sea::Node& n) {
    auto* a = n.AddComponent<UIScaleAnim>();
    a->scaleMax = {1.1f, 1.1f, 1};
    a->scaleMin = {0.9f, 0.9f, 1};
    // Auto start stays on, so the component is started both by this call and by its own first
    // frame.
    a->Play();
    return a;
}

UIScaleAnim* PlayedOnly(sea::Node& n) {
    auto* a = n.AddComponent<UIScaleAnim>();
    // Turned off before the first frame, so the explicit Play calls are the only starts.
    a->autoStart = false;
    a->Play();
    return a;
}

TEST_F(ScaleAnimTest, StopMidLegReturnsToRestAndNoLegFollows) {
    const StopCase cases[] = {
        {"auto start", AutoStarted, false},
        {"added and played", AddedAndPlayed, false},
        {"played twice", PlayedOnly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadNode(""));
        UIScaleAnim* a = c.start(*N());
        if (c.playAgainNextFrame) {
            Step();
            a->Play();
        }
        StepSeconds(0.4);
        sea::Node* n = N();
        // At 0.4 s the first 1 s leg is still running, so Stop is tested in the middle of it.
        EXPECT_NE(n->LocalScale().x, 1.0f) << "the pulse should be under way";
        EXPECT_EQ(TweensOn(*n), 1u) << "one chain per component";

        a->Stop();
        EXPECT_FALSE(a->isPlaying);
        StepSeconds(1.1);  // the return to rest takes one drawn leg time (1 s by default)
        auto s = SampleFor(10, [n] { return n->LocalScale().x; });
        // Minimum and maximum both at 1 mean that the scale never left rest during the ten
        // seconds.
        EXPECT_FLOAT_EQ(MinOf(s), 1.0f);
        EXPECT_FLOAT_EQ(MaxOf(s), 1.0f);
        EXPECT_EQ(TweensOn(*n), 0u);
    }
}

TEST_F(ScaleAnimTest, LegsAlternateFromMaxWithTheirOwnDurationsInRange) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIScaleAnim", "durationMin": 0.5, "durationMax": 1.5,
                             "scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1]})"));
    Step();  // first frame: the pulse starts
    auto* a = Get<UIScaleAnim>("Canvas/N");
    sea::Node* n = N();
    std::set<float> durations;
    std::string ends;  // '+' when a leg ended on scaleMax, '-' on scaleMin
    sea::TweenRef leg = a->tweener;
    // The duration is read while the leg is current, because a change of leg is only noticed once
    // the old one has ended.
    float legDuration = leg.Duration();
    // Twelve legs of at most 1.5 s need about 18 s, so the 30 s limit is only reached if the pulse
    // stalls.
    while (ends.size() < 12 && Now() < 30) {
        Step();
        if (a->tweener == leg) continue;
        const float x = n->LocalScale().x;
        // The exact comparison requires a leg to finish right on its bound, seen in the frame that
        // swaps the tween. Any other value leaves a '?' in the string, which shows the failing
        // leg.
        ends += x == 1.2f ? '+' : x == 0.8f ? '-' : '?';
        EXPECT_GE(legDuration, 0.5f);
        EXPECT_LE(legDuration, 1.5f);
        durations.insert(legDuration);
        leg = a->tweener;
        legDuration = leg.Duration();
    }
    EXPECT_EQ(ends, "+-+-+-+-+-+-");
    EXPECT_GT(durations.size(), 6u) << "each leg draws its own time";
}

TEST_F(ScaleAnimTest, SingleLegsStopAtTheirBound) {
    struct Case {
        const char* name;
        bool toMax;
        float end;
    };
    for (const Case& c : {Case{"ToMax", true, 1.5f}, Case{"ToMin", false, 0.5f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadNode(R"({"type": "UIScaleAnim", "autoStart": false,
                                 "scaleMin": [0.5, 0.5, 0.5], "scaleMax": [1.5, 1.5, 1.5]})"));
        StepSeconds(0.5);
        EXPECT_EQ(N()->LocalScale().x, 1.0f) << "no auto start";
        auto* a = Get<UIScaleAnim>("Canvas/N");
        // Passing false asks for one leg only, so the scale must rest at the bound with no tween
        // left.
        c.toMax ? a->ToMax(false) : a->ToMin(false);
        StepSeconds(3);
        EXPECT_FLOAT_EQ(N()->LocalScale().x, c.end);
        EXPECT_EQ(TweensOn(*N()), 0u);
        EXPECT_FALSE(a->isPlaying);
    }
}

}  // namespace
}  // namespace animtest
