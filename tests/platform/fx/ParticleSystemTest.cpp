/*
 * Each test builds a particle system on a node in the fixture's scene, advances the engine by
 * whole frames or seconds, then compares particle counts, positions, state flags or drawn vertices
 * with values worked out by hand. A shared helper first makes the system still, silent and
 * long-lived, so whatever a test observes comes from the few settings it turns on. Configuration
 * has to be complete before the component joins its node, because the tests expect the system to
 * play from then on without a call to start it. Expected counts assume 60 frames a second. Tests
 * that loop over cases usually destroy the node at the end of each pass, so no system carries over
 * into the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fx/FxFixture.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Image.h"
#include "platform/ui/Sprite.h"

using namespace sea;
using namespace sea::testing;

namespace {

// Adds only a builder to the fixture; the scene, the engine and the Steps, Seconds and Draw
// helpers come from FxFixture.
class ParticleSystemTest : public FxFixture {
  protected:
    /// A still, long-lived, silent system (no rate, no bursts) that `setup` then configures.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup, Node* parent = nullptr,
                         const char* name = "Fx") {
        // Without a parent the node becomes a scene root. With an inactive parent the system is
        // added but does not start, which the activation test relies on.
        Node* n = parent ? parent->CreateChild(name) : scene->CreateRoot(name);
        auto ps = std::make_unique<ParticleSystem>();
        ps->rateOverTime = 0;
        // Far longer than the simulated time of the tests that keep it, so the particle count
        // equals the number emitted so far.
        ps->startLifetime = 100;
        ps->startSpeed = 0;
        ps->shape.type = ParticleShapeType::Point;
        ps->duration = 10;
        // Runs after the defaults so that a test can override them, and before AddComponent so
        // that the system starts with its final settings.
        setup(*ps);
        // The node takes ownership here. The returned pointer is only borrowed and dangles once
        // the node is destroyed.
        return static_cast<ParticleSystem*>(n->AddComponent(std::move(ps)));
    }
};

// Nothing dies during this test, so each expected count is a running total. In the first cycle
// that gives 5 at 0 s, 8 from 0.5 s, 10 from 1.0 s and 12 from 1.25 s.
TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndAgainEachLoop) {
    struct Case {
        bool looping;
        std::vector<std::pair<double, int>> counts;  // (seconds since play, particles expected)
    };
    // The single cycle stays at 12 after its 2 s are over. The looping one starts again at 2 s: 12
    // + 5 = 17 at 2.1 s, then 17 + 3 = 20 at 2.6 s.
    const Case cases[] = {
        {false, {{0.1, 5}, {0.45, 5}, {0.6, 8}, {1.1, 10}, {1.3, 12}, {2.5, 12}}},
        {true, {{0.1, 5}, {1.3, 12}, {2.1, 17}, {2.6, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "looping" : "one cycle");
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.duration = 2;
            p.looping = c.looping;
            // A burst is time, count, cycles and interval. The last one fires 2 particles twice,
            // at 1.0 s and at 1.25 s, and the two shorter ones fire once per loop.
            p.bursts = {{0, 5}, {0.5f, 3}, {1.0f, 2, 2, 0.25f}};
        });
        double elapsed = 0;
        for (auto [at, expected] : c.counts) {
            // The table holds times since play while Seconds advances by an amount, so only the
            // difference from the previous check is stepped.
            Seconds(at - elapsed);
            elapsed = at;
            EXPECT_EQ(ps->ParticleCount(), expected) << "at " << at << " s";
        }
        engine.DestroyImmediate(ps->GetNode());
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenlyAndPoolCapsIt) {
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.rateOverTime = 30; });
    // 61 frames at 30 per second owe 61 / 60 * 30 = 30.5. The spare half keeps the total away from
    // a whole number, where rounding could tip the count either way; 60 more frames owe 60.5.
    Steps(61);  // 30.5 particles owed
    EXPECT_EQ(ps->ParticleCount(), 30);
    Steps(60);
    EXPECT_EQ(ps->ParticleCount(), 60);
    // Spread over time, not clumped at frame starts: the ages step by 1/30 s.
    EXPECT_NEAR(ps->GetParticle(0).age - ps->GetParticle(1).age, 1.0f / 30, 1e-4f);

    // The burst asks for 50 particles but the pool holds 20, so the surplus is dropped. With a 0.5
    // s lifetime the rate alone would keep about 50 alive, so the pool is full again soon after
    // the burst dies.
    ParticleSystem* capped = Make([](ParticleSystem& p) {
        p.maxParticles = 20;
        p.startLifetime = 0.5f;
        p.bursts = {{0, 50}};
        p.rateOverTime = 100;
    });
    Steps(1);
    EXPECT_EQ(capped->ParticleCount(), 20);
    Seconds(0.8);  // the burst died at 0.5 s; the rate has refilled the pool since
    EXPECT_EQ(capped->ParticleCount(), 20);
    // A survivor of the burst would be about 0.8 s old by now, so a younger first particle proves
    // that the pool was refilled.
    EXPECT_LT(capped->GetParticle(0).age, 0.5f);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheirLifetimeAndAOneShotThenStopsPlaying) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 1;
        p.looping = false;
        // Each particle draws its lifetime from this range: at 0.15 s none can have died, and at
        // 0.45 s even the longest-lived is gone.
        p.startLifetime = {0.2f, 0.4f};
        p.bursts = {{0, 8}};
    });
    Seconds(0.15);
    EXPECT_EQ(ps->ParticleCount(), 8);
    Seconds(0.3);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());  // its cycle is not over
    // A playing system counts as alive even with no particles left, so code waiting for an effect
    // to end must not go by the count alone.
    EXPECT_TRUE(ps->IsAlive());
    // Brings the total to 1.05 s, just past the 1 s cycle. With the cycle over and no particles
    // left, both flags drop.
    Seconds(0.6);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishWhileStopAndClearRemovesThem) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "stop and clear" : "stop");
        ParticleSystem* ps = Make([](ParticleSystem& p) {
            p.startLifetime = 0.5f;
            p.rateOverTime = 20;
            p.bursts = {{0, 6}};
        });
        // Two frames at 20 per second owe only 0.67 of a particle, so the 6 counted next are
        // exactly the burst.
        Steps(2);
        ASSERT_EQ(ps->ParticleCount(), 6);
        if (clear)
            ps->StopAndClear();
        else
            ps->Stop();
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_FALSE(ps->IsEmitting());
        EXPECT_EQ(ps->ParticleCount(), clear ? 0 : 6);
        // After a plain stop the system is not playing but still alive, because its particles have
        // yet to finish. Clearing ends both at once.
        EXPECT_EQ(ps->IsAlive(), !clear);
        // The particles are about 0.33 s old after this, short of their 0.5 s. A rate still
        // running would have added about 6 more.
        Seconds(0.3);  // nothing new is emitted; the old ones still move on
        EXPECT_EQ(ps->ParticleCount(), clear ? 0 : 6);
        Seconds(0.3);
        EXPECT_EQ(ps->ParticleCount(), 0);
        EXPECT_FALSE(ps->IsAlive());
        engine.DestroyImmediate(ps->GetNode());
    }
}

// A random seed of 0 takes the sequence from the engine's generator, and any other value used here
// fixes it whatever the engine's seed.
TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    auto run = [&](uint32_t engineSeed, int fixedSeed) {
        // Must come before Make, so that whatever the system draws from the engine's generator
        // starts from a known state.
        engine.Rng().Seed(engineSeed);
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.randomSeed = fixedSeed;
            p.shape.type = ParticleShapeType::Circle;
            p.startSpeed = {1, 3};
            p.startSize = {0.5f, 1.5f};
            p.startRotation = {0, 360};
            p.rateOverTime = 40;
        });
        Steps(31);  // 20.67 particles owed
        std::vector<float> out;
        for (int i = 0; i < ps->ParticleCount(); ++i) {
            const Particle& q = ps->GetParticle(i);
            // Records values that depend on random draws: position through the circle and the
            // speed range, then size and rotation. The runs are later compared exactly, with no
            // tolerance.
            out.insert(out.end(), {q.position.x, q.position.y, q.size, q.rotation});
        }
        engine.DestroyImmediate(ps->GetNode());
        return out;
    };
    const auto a = run(7, 0);
    // 20 particles with 4 floats each. This also stops the comparisons below from passing on empty
    // results.
    ASSERT_EQ(a.size(), 20u * 4);
    EXPECT_EQ(run(7, 0), a);
    EXPECT_NE(run(8, 0), a);
    EXPECT_EQ(run(1, 99), run(2, 99));  // a fixed seed ignores the engine's
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(space == SimulationSpace::Local ? "local" : "world");
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.simulationSpace = space;
            p.bursts = {{0, 1}};
        });
        // The burst is emitted in the first step, not when the component is added, so moving the
        // node here still decides where the particle is born.
        ps->GetNode().SetPosition({1, 2, 0});
        Steps(2);
        ASSERT_EQ(ps->ParticleCount(), 1);
        const Vec3 before = ps->ParticleWorldPosition(0);
        EXPECT_NEAR(before.x, 1, 1e-5f);
        ps->GetNode().SetPosition({4, 2, 0});
        Steps(2);
        const Vec3 after = ps->ParticleWorldPosition(0);
        // The particle has no speed of its own, so only the emitter's move from x = 1 to x = 4 can
        // shift it. A local particle is carried along to 4, a world one stays at 1.
        EXPECT_NEAR(after.x, space == SimulationSpace::Local ? 4 : 1, 1e-5f);
        engine.DestroyImmediate(ps->GetNode());
    }
}

TEST_F(ParticleSystemTest, SpeedsSizesAndGravityAreInTheNodesUnitsInBothSpaces) {
    // A canvas-like parent: 100 local units per world unit.
    Node* canvas = scene->CreateRoot("Canvas");
    // With this scale a speed of 100 becomes 1 world unit per second and a size of 50 becomes 0.5
    // world units. World-space particles must apply it too, although they no longer follow the
    // node.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(space == SimulationSpace::Local ? "local" : "world");
        ParticleSystem* ps = Make(
            [&](ParticleSystem& p) {
                p.simulationSpace = space;
                p.shape.type = ParticleShapeType::Cone;
                // No angle and no radius leaves a single direction and a single starting point, so
                // the particle travels straight up and its path can be checked on y alone.
                p.shape.angle = 0;
                p.shape.radius = 0;
                p.startSpeed = 100;
                p.startSize = 50;
                p.bursts = {{0, 1}};
            },
            canvas);
        Steps(1);
        const float y0 = ps->ParticleWorldPosition(0).y;
        Seconds(0.5);
        // The tolerance of 0.02 leaves room for one frame of travel, 1 / 60 = 0.017.
        EXPECT_NEAR(ps->ParticleWorldPosition(0).y - y0, 0.5f, 0.02f);  // 100 units/s = 1 world unit/s
        const auto& calls = Draw(*ps);
        ASSERT_EQ(calls.size(), 1u);
        const auto& v = calls[0].vertices;
        EXPECT_NEAR(v[2].pos.x - v[0].pos.x, 50, 0.01f);  // 50 units = half a world unit = 50 px
        engine.DestroyImmediate(ps->GetNode());
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownOnScreenUnderARotatedEmitter) {
    Node* turned = scene->CreateRoot("Turned");
    // A quarter turn makes the node's own down point along world x. Gravity applied in the node's
    // axes would therefore show up in fall.x, which has to stay near 0.
    turned->SetLocalEuler({0, 0, 90});
    ParticleSystem* ps = Make(
        [](ParticleSystem& p) {
            p.gravityModifier = 1;
            p.bursts = {{0, 1}};
        },
        turned);
    Steps(1);
    const Vec3 start = ps->ParticleWorldPosition(0);
    Seconds(1);
    const Vec3 fall = ps->ParticleWorldPosition(0) - start;
    EXPECT_NEAR(fall.x, 0, 1e-3f);
    EXPECT_NEAR(fall.y, -0.5f * 9.81f, 0.3f);  // whole frame steps fall a little further
}

TEST_F(ParticleSystemTest, AMovingWorldEmitterLeavesAnEvenTrail) {
    // Two particles per frame while the emitter moves 0.05 per frame: they land 0.025 apart,
    // not in pairs at the frame's end position.
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.simulationSpace = SimulationSpace::World;
        p.rateOverTime = 120;
    });
    // Lets the system run one frame at the origin first, so that every later frame has a previous
    // emitter position to spread its particles from.
    Steps(1);
    for (int i = 0; i < 40; ++i) {
        ps->GetNode().SetPosition({0.05f * float(i + 1), 0, 0});
        Steps(1);
    }
    // About 82 are owed after 41 frames. The lower bound only makes sure that the loop below has
    // enough pairs to check.
    ASSERT_GE(ps->ParticleCount(), 60);
    // Skips the oldest particles, among them those born before the emitter moved, which lie at the
    // same place. Index order is emission order, so neighbours are consecutive births.
    for (int i = 10; i + 1 < ps->ParticleCount(); ++i)
        EXPECT_NEAR(ps->ParticleWorldPosition(i + 1).x - ps->ParticleWorldPosition(i).x, 0.025f, 1e-3f) << i;
}

TEST_F(ParticleSystemTest, StartDelayHoldsEmissionBack) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.startDelay = 0.5f;
        p.bursts = {{0, 3}};
    });
    Seconds(0.4);
    EXPECT_TRUE(ps->IsPlaying());
    // During the delay the system is playing but not emitting, so the two flags are not
    // interchangeable.
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(ps->ParticleCount(), 0);
    Seconds(0.2);
    EXPECT_TRUE(ps->IsEmitting());
    // The burst set for 0 s counts from the end of the delay, so at 0.6 s it has just fired.
    EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsStopped) {
    // Stops scaled time only. Frames still pass, so an unscaled system goes on emitting: 31 / 60 *
    // 30 = 15.5, which gives 15 particles.
    engine.Time().SetTimeScale(0);
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.useUnscaledTime = unscaled;
            p.rateOverTime = 30;
        });
        Steps(31);
        EXPECT_EQ(ps->ParticleCount(), unscaled ? 15 : 0);
        engine.DestroyImmediate(ps->GetNode());
    }
}

TEST_F(ParticleSystemTest, PauseFreezesUntilPlay) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.startSpeed = 2;
        p.rateOverTime = 10;
        p.bursts = {{0, 1}};
    });
    Steps(10);
    ps->Pause();
    // A paused system reports that it is not playing, just as a stopped one does, but its
    // particles are kept and held still.
    EXPECT_FALSE(ps->IsPlaying());
    const int count = ps->ParticleCount();
    const Vec3 at = ps->ParticleWorldPosition(0);
    Steps(30);
    EXPECT_EQ(ps->ParticleCount(), count);
    // Compared exactly, because a frozen particle may not move at all.
    EXPECT_EQ(ps->ParticleWorldPosition(0), at);
    ps->Play();
    // Half a second of play is enough for about 5 more particles and for 1 unit of upward travel
    // at speed 2.
    Steps(30);
    EXPECT_GT(ps->ParticleCount(), count);
    EXPECT_GT(ps->ParticleWorldPosition(0).y, at.y);
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsClearedOnEachActivation) {
    Node* holder = scene->CreateRoot("Holder");
    holder->SetActive(false);
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.bursts = {{0, 4}}; }, holder);
    // Adding the component under an inactive node does not start it; the activation below does.
    EXPECT_FALSE(ps->IsPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    Steps(2);
    EXPECT_EQ(ps->ParticleCount(), 4);
    holder->SetActive(false);
    holder->SetActive(true);
    // Checked before any step, so the old particles are removed by the activation itself and not
    // by the next update.
    EXPECT_EQ(ps->ParticleCount(), 0);
    Steps(2);
    EXPECT_EQ(ps->ParticleCount(), 4);  // the burst at 0 fired again
}

TEST_F(ParticleSystemTest, StopAllUnderReachesInactiveSystemsToo) {
    for (bool clear : {false, true}) {
        Node* root = scene->CreateRoot("Root");
        ParticleSystem* a = Make([](ParticleSystem& p) { p.bursts = {{0, 2}}; }, root, "A");
        Node* off = root->CreateChild("Off");
        ParticleSystem* b = Make([](ParticleSystem& p) { p.bursts = {{0, 2}}; }, off, "B");
        Steps(2);
        // Deactivated only after both systems have emitted, so that b has particles to keep or
        // lose while it is inactive.
        off->SetActive(false);
        ParticleSystem::StopAllUnder(*root, clear);
        for (ParticleSystem* ps : {a, b}) {
            EXPECT_FALSE(ps->IsPlaying());
            // Without clear, the inactive system still holds its 2 particles: deactivating a node
            // does not remove them.
            EXPECT_EQ(ps->ParticleCount(), clear ? 0 : 2);
        }
        ParticleSystem::PlayAllUnder(*root);
        // PlayAllUnder marks b as playing even though its parent is still inactive.
        EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
        engine.DestroyImmediate(*root);
    }
}

TEST_F(ParticleSystemTest, DrawsOneBatchFadingWithColourOverLifetime) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.look = ParticleLook::Star;
        p.startLifetime = 1;
        p.startColor = Color{1, 0, 0, 1};
        // No colour keys, only alpha keys from 1 down to 0, so the red of the start colour is
        // untouched while the particle fades.
        p.colorOverLifetime = ColorGradient({}, {{0, 1}, {1, 0}});
        p.sizeOverLifetime = ParticleCurve::Through({{0, 1}, {1, 0}});
        p.bursts = {{0, 3}};
    });
    Seconds(0.5);
    ASSERT_EQ(ps->ParticleCount(), 3);
    const auto& calls = Draw(*ps, 0.5f);
    ASSERT_EQ(calls.size(), 1u);
    const UnitMesh& star = UnitMesh::Of(ParticleLook::Star);
    // All three particles share one draw call, so its vertices and indices are three times those
    // of a single star.
    EXPECT_EQ(calls[0].vertices.size(), 3 * star.points.size());
    EXPECT_EQ(calls[0].indices.size(), 3 * star.indices.size());
    const Vertex& v = calls[0].vertices[0];
    EXPECT_FLOAT_EQ(v.color.r, 1);
    EXPECT_NEAR(v.color.a, 0.5f * 0.5f, 0.02f);  // half faded, times the inherited alpha
    // The top point of the star: half the size (the curve halves it) above the centre, in pixels.
    EXPECT_NEAR(calls[0].vertices[0].pos.y - calls[0].vertices[1].pos.y, 0.5f * 0.5f * 100, 0.5f);
    // Takes the age to about 1.1 s, past the 1 s lifetime.
    Seconds(0.6);
    EXPECT_TRUE(Draw(*ps).empty());  // all dead: nothing drawn
}

TEST_F(ParticleSystemTest, ASpriteGivesEachParticleItsPictureAndShape) {
    // The right half of a 40 x 10 picture: 20 x 10, so a particle is half as high as wide.
    auto picture = std::make_shared<Sprite>(std::make_shared<SpriteSource>(Image(40, 10)),
                                            SpriteSettings{{20, 0, 20, 10}, {0.5f, 0.5f}, {}, 100});
    ParticleSystem* ps = Make([&](ParticleSystem& p) {
        p.look = ParticleLook::Star;  // a sprite replaces the built-in look
        p.sprite = SpriteRef(picture);
        p.bursts = {{0, 1}};
    });
    Steps(1);
    const auto& calls = Draw(*ps);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_NE(calls[0].texture, nullptr);
    const auto& v = calls[0].vertices;
    // Four corners also show that the star was not used, since the sprite is drawn as a plain
    // quad.
    ASSERT_EQ(v.size(), 4u);  // corners: bottom left, top left, top right, bottom right
    EXPECT_NEAR(v[2].pos.x - v[1].pos.x, 100, 1e-3f);
    // Drawn y grows downwards, so bottom minus top is positive. A width of 100 px times 10 / 20
    // gives 50 px.
    EXPECT_NEAR(v[0].pos.y - v[1].pos.y, 50, 1e-3f);
    // The picture starts at pixel 20 of 40, so u runs from 0.5 to 1. It uses the full height, so v
    // runs from 0 at the top to 1 at the bottom.
    EXPECT_NEAR(v[1].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v[1].uv.y, 0, 1e-6f);
    EXPECT_NEAR(v[3].uv.x, 1, 1e-6f);
    EXPECT_NEAR(v[3].uv.y, 1, 1e-6f);
}

// Copies field by field through the type registry and compares the written form of each field. A
// new setting is covered only once it is registered, as the loops see nothing else.
TEST_F(ParticleSystemTest, ACopyKeepsTheWholeSetup) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.bursts = {{0.25f, 7, 2, 0.5f}};
        p.shape.type = ParticleShapeType::Box;
        p.shape.boxSize = {3, 4, 0};
        p.startColor = MinMaxColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
        p.sizeOverLifetime = ParticleCurve::Through({{0, 0}, {1, 2}});
        p.colorOverLifetime = ColorGradient({{0, Color{0, 1, 0, 1}}}, {{1, 0.5f}});
        p.simulationSpace = SimulationSpace::World;
        p.look = ParticleLook::Drop;
    });
    const TypeInfo* type = TypeRegistry::Instance().Find("ParticleSystem");
    ASSERT_NE(type, nullptr);
    // The copy is created bare, without a node, so copying fields must not depend on the component
    // being attached.
    auto copy = type->Create();
    for (const FieldInfo* f : type->AllFields()) f->copy(*ps, *copy, RefRemap());
    for (const FieldInfo* f : type->AllFields()) EXPECT_EQ(f->write(*copy), f->write(*ps)) << f->name;
}

}  // namespace
