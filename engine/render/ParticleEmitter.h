#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// One live particle. Positions and velocities are world values, or local to the emitter
/// when it simulates in local space.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float age = 0;
    float lifetime = 1;
    float rotation = 0; ///< degrees about the view axis
};

/// A particle effect (bubbles, sparkles, splashes): a fixed pool of particles emitted at a
/// rate and in bursts, moved by their speed and gravity on scaled time in the frame's
/// animation step, and drawn as sprites (or solid squares) that change size and colour over
/// their life. The pool is allocated when the emitter is made or resized, never per frame;
/// particles beyond the capacity are not emitted.
class ParticleEmitter : public RenderComponent {
public:
    explicit ParticleEmitter(int maxParticles = 64);
    ~ParticleEmitter() override;

    /// Start emitting when the object becomes active (pooled effects replay on reuse).
    bool playOnAwake = true;
    /// Emission repeats every `duration` seconds; otherwise it stops after one.
    bool looping = true;
    float duration = 5;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    /// Particles emitted at once when playing starts and at the start of every loop.
    int burstCount = 0;
    /// Lifetime and speed of a new particle: uniform between min and max.
    float startLifetimeMin = 1;
    float startLifetimeMax = 1;
    float startSpeedMin = 1;
    float startSpeedMax = 1;
    /// Direction of emission in the emitter's space, degrees (90 is up), and the width of the
    /// cone around it (360 sends particles every way).
    float direction = 90;
    float spread = 0;
    /// New particles start anywhere within this radius (metres) of the emitter.
    float shapeRadius = 0;
    /// Acceleration in metres per second squared (world, or local in local space).
    Vector2 gravity{0, 0};
    /// Size (width, metres) and colour at birth and at death, blended over the life.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Start rotation range and spin, degrees and degrees per second.
    float startRotationMin = 0;
    float startRotationMax = 0;
    float angularVelocity = 0;
    /// The picture of a particle (keeps its aspect; width = size); solid squares when null.
    const Sprite* sprite = nullptr;
    /// Particles stay where they were emitted when the emitter moves; off: they move with it.
    bool simulateInWorldSpace = true;

    /// Starts emitting (from the start of the duration, with its burst).
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle at once.
    void Clear();
    /// Emits `count` particles now (as many as fit).
    void Emit(int count);
    /// Advances the effect by `dt` seconds (RenderWorld calls this with scaled time).
    void Simulate(float dt);
    /// Restarts the random stream, so a replay repeats exactly.
    void SetSeed(uint64_t seed) { random_ = RandomStream(seed); }

    bool isEmitting() const { return emitting_; }
    /// Emitting or any particle still alive.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    int maxParticles() const { return static_cast<int>(pool_.size()); }
    /// Resizes the pool (allocates; not for use every frame). Live particles beyond it go.
    void SetMaxParticles(int capacity);
    std::span<const Particle> particles() const { return {pool_.data(), static_cast<std::size_t>(count_)}; }

    /// Every emitter alive, in the order made.
    static const std::vector<ParticleEmitter*>& All();

    /// Replays from the start when `playOnAwake` is set.
    void OnEnable() override;
    /// Stops and clears: a deactivated effect leaves nothing behind.
    void OnDisable() override;
    /// One quad per live particle on screen, oldest first.
    void Draw(const RenderView& view, DrawList& out) const override;

private:
    void Spawn(const Transform& at);

    std::vector<Particle> pool_;
    int count_ = 0;
    bool emitting_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    RandomStream random_;
};

} // namespace engine
