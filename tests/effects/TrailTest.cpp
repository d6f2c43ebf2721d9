/*
 * Follows a trail whose slot node swings sideways while it descends from one point to another,
 * carrying a particle system with it. The tests call Play on the component and compare the slot's
 * position and the emission state with a timetable derived from time and waveCount. The slot
 * starts at (7, 7), away from both points, so any move made by Play is visible.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EffectsFixture.h"
#include "effects/STypeParticle.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"

using effectstest::EffectsTest;

namespace {

// A trail in world units: from (0, 5) down to (1, 0), so offsetX is 1.
const char* kTrail = R"(
  {"name": "Trail", "components": [{"type": "STypeParticle", "slot": "Trail/Slot", "pos1": "Trail/Top",
     "pos2": "Trail/Bottom", "time": 2, "waveCount": 2}],
   "children": [
     {"name": "Top", "position": [0, 5, 0]},
     {"name": "Bottom", "position": [1, 0, 0]},
     {"name": "Slot", "position": [7, 7, 0], "children": [
       {"name": "Sparks", "components": [{"type": "ParticleSystem", "rateOverTime": 30, "startLifetime": 0.5}]}]}]})";

class TrailTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        ASSERT_TRUE(LoadCanvasScene("", kTrail));
        trail = Get<seaside::STypeParticle>("Trail");
        slot = Find("Trail/Slot");
        sparks = Get<sea::ParticleSystem>("Trail/Slot/Sparks");
        ASSERT_TRUE(trail && slot && sparks);
    }
    seaside::STypeParticle* trail = nullptr;
    sea::Node* slot = nullptr;
    sea::ParticleSystem* sparks = nullptr;
};

}  // namespace

TEST_F(TrailTest, NothingEmitsBeforePlay) {
    Step(3);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(TrailTest, TwoSwingsFillTheDescentAndEmissionStopsAtTwiceTheTime) {
    trail->Play();
    // The swing width is the x distance between the two points, 1 - 0, and the slot jumps to the
    // upper point within the call itself.
    EXPECT_FLOAT_EQ(trail->offsetX, 1.0f);
    EXPECT_FLOAT_EQ(slot->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(slot->Position().y, 5.0f);
    EXPECT_FALSE(sparks->IsPlaying());  // the particles start on the next frame
    Step(1);
    EXPECT_TRUE(sparks->IsPlaying());

    // Right at 0.25 s, back at 0.5, left at 0.75, back at 1.0, and again; y falls linearly.
    struct Sample {
        double at;
        float x;
    } samples[] = {{0.25, 1}, {0.5, 0}, {0.75, -1}, {1.0, 0}, {1.25, 1}, {1.5, 0}, {1.75, -1}, {2.0, 0}};
    double now = GetEngine().Time().Time() - GetEngine().Time().DeltaTime();  // Play ran one frame ago
    const double start = now;
    for (const Sample& s : samples) {
        // Each step is measured from the actual clock, so frame rounding does not add up over the
        // samples.
        StepSeconds(start + s.at - now);
        now = GetEngine().Time().Time();
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(slot->Position().x, s.x, 0.08f);
        // At 0.5 s, for example, y is 5 - 5 * 0.25 = 3.75. The minimum keeps a frame that lands
        // just past 2 s from predicting a point below the end.
        EXPECT_NEAR(slot->Position().y, 5.0f - 5.0f * float(std::min(now - start, 2.0) / 2.0), 0.15f);
    }
    EXPECT_NEAR(slot->Position().y, 0.0f, 1e-4f);
    // Emission outlasts the movement: the checks at 3.9 s and 4.05 s bracket its end at 4 s.
    StepSeconds(start + 3.9 - now);
    EXPECT_TRUE(sparks->IsEmitting());
    StepSeconds(0.15);
    EXPECT_FALSE(sparks->IsEmitting());
}

TEST_F(TrailTest, NoSwingsOnlyTheDescent) {
    trail->waveCount = 0;
    trail->Play();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(slot->Position().x, 0.0f);
    // Half of the 2 s descent leaves the slot halfway between 5 and 0.
    EXPECT_NEAR(slot->Position().y, 2.5f, 0.15f);
}

TEST_F(TrailTest, ReplayStartsOverWithOneSetOfMoves) {
    trail->Play();
    StepSeconds(1.0);
    trail->Play();
    EXPECT_FLOAT_EQ(slot->Position().y, 5.0f);
    // This is 3.05 s after the first Play but only 2.05 s after the replay, just enough for one
    // full descent.
    StepSeconds(2.05);
    EXPECT_NEAR(slot->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(slot->Position().y, 0.0f, 1e-4f);
    // The first run's stop (4 s after it) has been cancelled: emission ends 4 s after the replay.
    StepSeconds(1.0);  // 4.05 s after the first Play
    EXPECT_TRUE(sparks->IsEmitting());
    // Now 5.05 s after the first Play and 4.05 s after the replay, so the second run's stop has
    // come.
    StepSeconds(1.0);
    EXPECT_FALSE(sparks->IsEmitting());
}

TEST_F(TrailTest, MissingRectanglesAreLoggedAndNothingMoves) {
    trail->pos2 = nullptr;
    trail->Play();
    EXPECT_TRUE(Logs().Contains("slot, pos1 and pos2 are required"));
    StepSeconds(0.5);
    // The slot has not even jumped to the upper point, so the check comes before any change to the
    // scene.
    EXPECT_FLOAT_EQ(slot->Position().x, 7.0f);
    EXPECT_FALSE(sparks->IsPlaying());
}
