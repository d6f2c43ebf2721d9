#pragma once
// A particle emitter that draws its particles. Every distance, size and speed is in the
// node's local units (a system under a canvas works in UI units; one at the scene's top level
// in world units), and gravity is gravityModifier x 9.81 such units per second squared,
// pointing down on screen. Particles live in a fixed pool per system: no allocation while it
// runs. Randomness comes from a generator of its own, seeded from the engine's random source
// at each Play (or from randomSeed), so seeded runs repeat exactly.
//
// It advances in the late tick (after the frame's moves and tweens) by the frame's scaled
// delta, or the unscaled one with useUnscaledTime.
#include <memory>
#include <vector>

#include "platform/fx/ColorGradient.h"
#include "platform/fx/MinMaxColor.h"
#include "platform/fx/MinMaxFloat.h"
#include "platform/fx/Particle.h"
#include "platform/fx/ParticleBurst.h"
#include "platform/fx/ParticleCurve.h"
#include "platform/fx/ParticleLook.h"
#include "platform/fx/ParticleRandom.h"
#include "platform/fx/ParticleShape.h"
#include "platform/render/Vertex.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

class TypeRegistry;

/// Local: particles move with the emitter. World: once emitted they stay where they are in the world.
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::pair<const char*, SimulationSpace> entries[] = {{"Local", SimulationSpace::Local},
                                                                          {"World", SimulationSpace::World}};
};

class ParticleSystem : public Renderable {
  public:
    /// Registers the fields and methods for scene data (after Renderable).
    static void Register(TypeRegistry& registry);

    // ---- main ----
    /// Length of one emission cycle in seconds.
    float duration = 5;
    /// Starts a new cycle after each one; otherwise emission ends after one cycle.
    bool looping = true;
    /// Plays (from the start, cleared) each time the component becomes active and enabled.
    bool playOnAwake = true;
    /// Seconds between Play and the start of the first cycle.
    float startDelay = 0;
    /// Seconds a particle lives, drawn per particle.
    MinMaxFloat startLifetime{5};
    /// Units per second along the shape's direction, drawn per particle.
    MinMaxFloat startSpeed{5};
    /// Units across, drawn per particle.
    MinMaxFloat startSize{1};
    /// Degrees, counter-clockwise.
    MinMaxFloat startRotation{0};
    /// Drawn per particle.
    MinMaxColor startColor;
    /// Times 9.81 units per second squared, down on screen.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Advances in real time, so a paused game (time scale 0) still shows it moving.
    bool useUnscaledTime = false;
    /// The pool size: particles beyond it are not emitted.
    int maxParticles = 1000;
    /// 0 seeds from the engine's random source at each Play; another value repeats one pattern.
    int randomSeed = 0;

    // ---- emission and shape ----
    /// Particles per second, spread evenly over time.
    float rateOverTime = 10;
    /// Extra particles at set times of each cycle.
    std::vector<ParticleBurst> bursts;
    /// Where particles start and which way they fly.
    ParticleShape shape;

    // ---- over the particle's lifetime ----
    /// Added to each particle's own velocity, in the emitter's local axes and units.
    Vec3 velocityOverLifetime{};
    /// Multiplies the start size (empty: 1).
    ParticleCurve sizeOverLifetime;
    /// Multiplies the start colour (empty: white).
    ColorGradient colorOverLifetime;
    /// Degrees per second, drawn per particle.
    MinMaxFloat rotationOverLifetime{0};

    // ---- look ----
    /// The built-in picture drawn when no sprite is set.
    ParticleLook look = ParticleLook::Square;
    /// A picture per particle (a star, a drop, a sparkle), tinted by the particle's colour; the
    /// particle's size is its width, the height follows the picture's shape.
    SpriteRef sprite;

    // ---- control ----
    /// Starts emitting from the start of the cycle (after startDelay); resumes when paused; no
    /// change while playing. Particles already alive stay.
    void Play();
    /// Stops emitting; the particles alive finish their lives.
    void Stop();
    /// Stops emitting and removes every particle.
    void StopAndClear();
    /// Removes every particle; emission goes on if playing.
    void Clear();
    /// Freezes emission and particles where they are (they still draw) until Play.
    void Pause();
    /// Emits `count` particles now, whatever the state, as if at the start of a frame.
    void Emit(int count);
    /// Advances the system by dt seconds; called by the late tick.
    void Simulate(float dt);

    /// Played and neither stopped, paused nor finished (a finished one-shot stops playing once
    /// its last particle dies).
    bool IsPlaying() const { return playing_ && !paused_; }
    /// Paused by Pause and not yet played again.
    bool IsPaused() const { return paused_; }
    /// Playing, past the start delay, and inside an emission cycle.
    bool IsEmitting() const { return playing_ && !paused_ && !finished_ && delayLeft_ <= 0; }
    /// Has live particles or will still emit some.
    bool IsAlive() const { return count_ > 0 || (playing_ && !finished_); }
    /// Particles alive now.
    int ParticleCount() const { return count_; }
    /// A live particle, in the simulation space (0 <= i < ParticleCount()).
    const Particle& GetParticle(int i) const { return pool_[size_t(i)]; }
    /// A live particle's position in world space.
    Vec3 ParticleWorldPosition(int i) const;
    /// Seconds into the current emission cycle.
    float CycleTime() const { return time_; }

    /// Stops every particle system under root (root included, inactive ones too).
    static void StopAllUnder(Node& root, bool clear = false);
    /// Plays every particle system under root (root included, inactive ones too).
    static void PlayAllUnder(Node& root);

    /// Restarts (cleared) when playOnAwake is set.
    void OnEnabled() override;
    /// Advances by the frame's delta.
    void OnLateTick() override;
    /// Draws every live particle in one batch; nothing when none is visible.
    void Render(RenderContext& ctx) override;

  private:
    struct Frame;
    void EnsurePool();
    Frame BeginFrame(float dt) const;
    void Age(const Frame& f, float dt);
    void EmitOver(const Frame& f, float dt);
    void EmitSpan(const Frame& f, float t0, float t1, float after);
    void Spawn(const Frame& f, float age);
    void ReseedFor(uint64_t seed);

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;  // a one-shot cycle has ended
    float delayLeft_ = 0;
    float time_ = 0;       // seconds into the cycle
    float rateCarry_ = 0;  // fraction of a particle owed by the rate, in [0, 1)
    Vec3 lastOrigin_{};    // emitter position at the end of the last step, for world emission
    bool hasLastOrigin_ = false;
    ParticleRandom rng_;
    std::vector<Vertex> vertices_;  // reused every draw
    std::vector<int> indices_;
    ParticleLook indexedLook_ = ParticleLook::Square;
};

}  // namespace sea
