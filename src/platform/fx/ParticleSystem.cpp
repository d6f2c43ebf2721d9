/*
 * Runs a pool of particles through emission, motion and drawing. Each late tick calls Simulate,
 * which ages the live particles, then emits new ones for the part of the cycle the step covers,
 * and finally remembers the emitter's position for the next step. Spawn places each new particle
 * as if it had been born at its exact moment inside the step, so emission stays even at low frame
 * rates. The live particles are the first count_ entries of the pool, oldest first, and Render
 * turns them into one batch of triangles.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace sea {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kPoolLimit = 100000;
constexpr int kCyclesPerStepLimit = 64;  // a huge step on a tiny cycle does not spin
constexpr int kBurstCyclesLimit = 1000;
}  // namespace

/// What one step needs of the emitter, computed once per step.
struct ParticleSystem::Frame {
    Mat4 world;
    Vec3 origin;
    // Equals origin when there is no earlier step to compare with.
    Vec3 lastOrigin;
    Vec3 gravity;  // in the simulation space
    Vec3 drift;    // velocity over lifetime, in the simulation space
    float scale = 1;
    float dt = 0;
};

// ---- control ----

void ParticleSystem::Play() {
    // A paused system that is still playing just resumes, with its cycle time and random sequence
    // intact; one paused while stopped falls through to a fresh start.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    playing_ = true;
    finished_ = false;
    time_ = 0;
    rateCarry_ = 0;
    delayLeft_ = std::max(0.0f, startDelay);
    hasLastOrigin_ = false;
    // Going through 32 bits keeps a negative seed from being sign-extended: -1 becomes 4294967295.
    uint64_t seed = uint64_t(uint32_t(randomSeed));
    if (seed == 0) {
        Engine* e = Engine::TryGet();
        seed = e ? uint64_t(e->Rng().Range(1, 0x7fffffff)) : 1;
    }
    ReseedFor(seed);
    EnsurePool();
}

void ParticleSystem::ReseedFor(uint64_t seed) {
    rng_.Seed(seed);
}

// Also lifts a pause, since Simulate would otherwise keep the remaining particles frozen.
void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    delayLeft_ = 0;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    count_ = 0;
}

void ParticleSystem::Pause() {
    paused_ = true;
}

// A step of length 0 puts the particles at the emitter's current position with age 0. Emission
// ends early when the pool is full, and a count of zero or less emits nothing.
void ParticleSystem::Emit(int count) {
    EnsurePool();
    const Frame f = BeginFrame(0);
    for (int i = 0; i < count && count_ < int(pool_.size()); ++i) Spawn(f, 0);
}

void ParticleSystem::StopAllUnder(Node& root, bool clear) {
    for (ParticleSystem* ps : root.GetComponentsInChildren<ParticleSystem>(true)) {
        if (clear)
            ps->StopAndClear();
        else
            ps->Stop();
    }
}

void ParticleSystem::PlayAllUnder(Node& root) {
    for (ParticleSystem* ps : root.GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
}

// ---- hooks ----

void ParticleSystem::OnEnabled() {
    // The node may have moved while disabled; with the old position kept, world-space particles
    // would be strewn along that jump.
    hasLastOrigin_ = false;
    if (playOnAwake) {
        // Play does nothing while playing_ is still set, so the stop has to come first for a real
        // restart.
        StopAndClear();
        Play();
    }
}

void ParticleSystem::OnLateTick() {
    Clock& clock = Engine::Get().Time();
    Simulate(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

// ---- simulation ----

void ParticleSystem::EnsurePool() {
    const int wanted = std::clamp(maxParticles, 0, kPoolLimit);
    // Returning here also keeps an out-of-range maxParticles from being logged on every step.
    if (int(pool_.size()) == wanted) return;
    if (wanted != maxParticles)
        Log::Error("ParticleSystem on '" + GetNode().Path() + "': maxParticles " +
                   std::to_string(maxParticles) + " is outside 0.." + std::to_string(kPoolLimit) +
                   "; using " + std::to_string(wanted));
    pool_.resize(size_t(wanted));
    // Shrinking the pool drops the newest particles, as the oldest sit at the front.
    count_ = std::min(count_, wanted);
}

ParticleSystem::Frame ParticleSystem::BeginFrame(float dt) const {
    Frame f;
    const Node& node = GetNode();
    f.world = node.WorldMatrix();
    f.origin = f.world.Translation();
    f.lastOrigin = hasLastOrigin_ ? lastOrigin_ : f.origin;
    // The square root of the area scale in the xy plane: scales of 2 and 8 give 4. Rotation does
    // not change it, and the absolute value covers mirrored nodes.
    f.scale = std::sqrt(std::abs(f.world.at(0, 0) * f.world.at(1, 1) - f.world.at(0, 1) * f.world.at(1, 0)));
    f.dt = dt;
    const Vec3 down{0, -1, 0};
    if (simulationSpace == SimulationSpace::World) {
        f.gravity = down * (kGravity * gravityModifier * f.scale);
        f.drift = f.world.MultiplyVector(velocityOverLifetime);
    } else {
        // Turned back through the node's rotation so that it still points down once the node turns
        // the particles. No scale is applied here, because drawing applies the node's matrix.
        f.gravity = node.Rotation().Inverse().Rotate(down) * (kGravity * gravityModifier);
        f.drift = velocityOverLifetime;
    }
    return f;
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (paused_ || !(dt > 0)) return;
    EnsurePool();
    const Frame f = BeginFrame(dt);
    // Ageing comes before emission because Spawn already advances new particles to the end of the
    // step; the other way round they would move twice.
    Age(f, dt);
    if (playing_ && !finished_) EmitOver(f, dt);
    // A finished one-shot counts as playing until its last particle has died.
    if (playing_ && finished_ && count_ == 0) playing_ = false;
    lastOrigin_ = f.origin;
    hasLastOrigin_ = true;
}

void ParticleSystem::Age(const Frame& f, float dt) {
    // Compacts in place, so the survivors keep their order (older ones draw below newer ones).
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = pool_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        // Velocity is updated before position, so the move uses the speed at the end of the step.
        p.velocity += f.gravity * dt;
        p.position += (p.velocity + f.drift) * dt;
        p.rotation += p.angularVelocity * dt;
        pool_[size_t(kept++)] = p;
    }
    count_ = kept;
}

void ParticleSystem::EmitOver(const Frame& f, float dt) {
    float remaining = dt;
    if (delayLeft_ > 0) {
        // With 0.03 s of delay left and a step of 0.05, the first cycle gets the remaining 0.02 s.
        const float used = std::min(delayLeft_, remaining);
        delayLeft_ -= used;
        remaining -= used;
        if (delayLeft_ > 0) return;
    }
    // The floor keeps a zero or negative duration from giving cycles of no length, which would use
    // up no time in the loop below.
    const float cycle = std::max(duration, 1e-3f);
    // Each pass covers the step up to the end of the current cycle. At a duration of 0.001 a step
    // of 0.1 stops after 64 cycles, and the rest of its time is dropped.
    for (int guard = 0; remaining > 0 && !finished_ && guard < kCyclesPerStepLimit; ++guard) {
        const float t0 = time_;
        const float span = std::min(remaining, cycle - t0);
        const float t1 = t0 + span;
        remaining -= span;
        EmitSpan(f, t0, t1, remaining);
        time_ = t1;
        if (time_ >= cycle) {
            if (looping)
                time_ = 0;
            else
                finished_ = true;
        }
    }
}

// Emits what falls in [t0, t1) of the cycle; `after` is the part of the step still to come,
// so a particle emitted at cycle time s has lived (t1 - s) + after by the end of the step.
void ParticleSystem::EmitSpan(const Frame& f, float t0, float t1, float after) {
    const int room = int(pool_.size());
    if (rateOverTime > 0) {
        // With rate 10, a carry of 0.5 and a span of 0.2, owed is 2.5: two particles are emitted,
        // at t0 + 0.05 and t0 + 0.15, and 0.5 is carried on.
        const float owed = rateCarry_ + rateOverTime * (t1 - t0);
        const int n = int(owed);
        for (int k = 1; k <= n && count_ < room; ++k) {
            const float s = t0 + (float(k) - rateCarry_) / rateOverTime;
            Spawn(f, std::max(0.0f, t1 - s) + after);
        }
        // All n are taken off even if the pool filled up, so particles without room are lost, not
        // emitted later.
        rateCarry_ = owed - float(n);
    }
    const float cycle = std::max(duration, 1e-3f);
    for (const ParticleBurst& b : bursts) {
        // A cycles value of zero or less still fires once.
        const int cycles = std::clamp(b.cycles, 1, kBurstCyclesLimit);
        for (int c = 0; c < cycles; ++c) {
            const float bt = b.time + float(c) * std::max(0.0f, b.interval);
            // The half-open span makes a burst on the border of two steps fire once, in the later
            // one; a repeat at or past the cycle's end is skipped.
            if (bt < t0 || bt >= t1 || bt >= cycle) continue;
            for (int i = 0; i < b.count && count_ < room; ++i) Spawn(f, (t1 - bt) + after);
        }
    }
}

void ParticleSystem::Spawn(const Frame& f, float age) {
    if (count_ >= int(pool_.size())) return;
    // Every draw happens whatever the outcome, so one particle's fate never shifts the next one's numbers.
    Particle p;
    p.lifetime = startLifetime.Sample(rng_);
    const ParticleShape::Sample s = shape.Draw(rng_);
    const float speed = startSpeed.Sample(rng_);
    p.size = startSize.Sample(rng_);
    p.rotation = startRotation.Sample(rng_);
    p.angularVelocity = rotationOverLifetime.Sample(rng_);
    p.color = startColor.Sample(rng_);
    // A particle that would already have died within this step takes no slot; the negated test
    // also drops a NaN lifetime.
    if (!(p.lifetime > 0) || age >= p.lifetime) return;
    if (simulationSpace == SimulationSpace::World) {
        // Emitted at a moment inside the step: start from where the emitter was then.
        const float along = f.dt > 0 ? Clamp01(1.0f - age / f.dt) : 1.0f;
        p.position = f.world.MultiplyVector(s.position) + Vec3::Lerp(f.lastOrigin, f.origin, along);
        p.velocity = f.world.MultiplyVector(s.direction * speed);
        // World particles are drawn without the node's matrix, so its scale has to be stored in
        // the size now.
        p.size *= f.scale;
    } else {
        p.position = s.position;
        p.velocity = s.direction * speed;
    }
    // Covers the particle's whole age at once with constant acceleration; it needs the starting
    // velocity, so gravity is added to velocity only afterwards.
    p.position += (p.velocity + f.drift) * age + f.gravity * (0.5f * age * age);
    p.velocity += f.gravity * age;
    p.rotation += p.angularVelocity * age;
    p.age = age;
    pool_[size_t(count_++)] = p;
}

Vec3 ParticleSystem::ParticleWorldPosition(int i) const {
    const Vec3 p = pool_[size_t(i)].position;
    return simulationSpace == SimulationSpace::World ? p : GetNode().TransformPoint(p);
}

// ---- drawing ----

void ParticleSystem::Render(RenderContext& ctx) {
    if (count_ == 0 || !ctx.renderer) return;
    Sprite* picture = sprite.Get();
    const Texture* texture = picture ? picture->TextureFor(*ctx.renderer) : nullptr;
    // A sprite is drawn on the square mesh whatever look says.
    const ParticleLook used = picture ? ParticleLook::Square : look;
    const UnitMesh& mesh = UnitMesh::Of(used);
    const size_t perPoints = mesh.points.size(), perIndices = mesh.indices.size();
    // The index pattern repeats per particle: built for the whole pool once per look.
    if (indexedLook_ != used || indices_.size() < pool_.size() * perIndices) {
        // For the four-point square, particle 2 gets 8, 9, 10, 8, 10, 11. The size test also
        // triggers the first build, when indexedLook_ already reads Square but the list is empty.
        indices_.resize(pool_.size() * perIndices);
        for (size_t p = 0; p < pool_.size(); ++p)
            for (size_t k = 0; k < perIndices; ++k)
                indices_[p * perIndices + k] = int(p * perPoints) + mesh.indices[k];
        indexedLook_ = used;
    }
    if (vertices_.size() < size_t(count_) * perPoints) vertices_.resize(pool_.size() * perPoints);

    // Texture coordinates over the unit square, and the picture's height per unit of width.
    const Vec2 uv0 = picture ? picture->UvAt({0, 0}) : Vec2{0, 1};
    const Vec2 uvX = (picture ? picture->UvAt({1, 0}) : Vec2{1, 1}) - uv0;
    const Vec2 uvY = (picture ? picture->UvAt({0, 1}) : Vec2{0, 0}) - uv0;
    const Vec2 px = picture ? picture->PixelSize() : Vec2{1, 1};
    const float aspect = px.x > 0 ? px.y / px.x : 1.0f;
    // Local particles follow the node's current transform; World ones are already in world space.
    const Mat4 toScreen = simulationSpace == SimulationSpace::Local
                              ? ctx.worldToScreen * GetNode().WorldMatrix()
                              : ctx.worldToScreen;
    size_t drawn = 0;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[size_t(i)];
        const float t = p.NormalizedAge();
        const float size = p.size * sizeOverLifetime.Evaluate(t);
        Color c = p.color * colorOverLifetime.Evaluate(t);
        c.a *= ctx.alpha;
        if (c.a <= 0 || size == 0) continue;
        const Vec2 centre = toScreen.MultiplyPoint(p.position).xy();
        const float a = p.rotation * kDeg2Rad;
        const float cs = std::cos(a) * size, sn = std::sin(a) * size;
        // The particle's width and height as screen vectors, without translation. Rotation 90 and
        // size 2 give (0, 2) and, at aspect 1, (-2, 0) before the screen transform.
        const Vec2 ax = toScreen.MultiplyVector({cs, sn, 0}).xy();
        const Vec2 ay = toScreen.MultiplyVector({-sn * aspect, cs * aspect, 0}).xy();
        // Indexed by drawn rather than i, so skipped particles leave no gap and the first drawn *
        // perIndices indices fit.
        Vertex* v = &vertices_[drawn * perPoints];
        for (size_t k = 0; k < perPoints; ++k) {
            const Vec2 u = mesh.points[k];
            v[k].pos = centre + ax * u.x + ay * u.y;
            v[k].color = c;
            v[k].uv = uv0 + uvX * (u.x + 0.5f) + uvY * (u.y + 0.5f);
        }
        ++drawn;
    }
    if (drawn == 0) return;
    ctx.renderer->DrawTriangles(texture, vertices_.data(), int(drawn * perPoints), indices_.data(),
                                int(drawn * perIndices));
}

// ---- scene data ----

void ParticleSystem::Register(TypeRegistry& r) {
    using P = ParticleSystem;
    // The quoted names are separate from the member names, so renaming a member does not change
    // what is registered.
    r.Add<P, Renderable>("ParticleSystem")
        .Field("duration", &P::duration)
        .Field("looping", &P::looping)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("startDelay", &P::startDelay)
        .Field("startLifetime", &P::startLifetime)
        .Field("startSpeed", &P::startSpeed)
        .Field("startSize", &P::startSize)
        .Field("startRotation", &P::startRotation)
        .Field("startColor", &P::startColor)
        .Field("gravityModifier", &P::gravityModifier)
        .Field("simulationSpace", &P::simulationSpace)
        .Field("useUnscaledTime", &P::useUnscaledTime)
        .Field("maxParticles", &P::maxParticles)
        .Field("randomSeed", &P::randomSeed)
        .Field("rateOverTime", &P::rateOverTime)
        .Field("bursts", &P::bursts)
        .Field("shape", &P::shape)
        .Field("velocityOverLifetime", &P::velocityOverLifetime)
        .Field("sizeOverLifetime", &P::sizeOverLifetime)
        .Field("colorOverLifetime", &P::colorOverLifetime)
        .Field("rotationOverLifetime", &P::rotationOverLifetime)
        .Field("look", &P::look)
        .Field("sprite", &P::sprite)
        .Method("Play", &P::Play)
        .Method("Stop", &P::Stop)
        .Method("StopAndClear", &P::StopAndClear)
        .Method("Clear", &P::Clear)
        .Method("Pause", &P::Pause)
        .Method("Emit", &P::Emit);
}

}  // namespace sea
