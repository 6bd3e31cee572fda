#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleEmitterDef.h"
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
    /// An emitter set up as `def` says, with room for `maxParticles`.
    ParticleEmitter(const ParticleEmitterDef& def, int maxParticles);
    ~ParticleEmitter() override;

    /// The settings, which may change at any time; ParticleEmitterDef gives what each means
    /// and its default. Fields of the emitter's own rather than a second base class, so it stays
    /// a single-inheritance component like the others (cheaper for the dynamic_casts that look
    /// components up).
    bool playOnAwake;
    bool looping;
    float duration;
    float rateOverTime;
    int burstCount;
    float startLifetimeMin;
    float startLifetimeMax;
    float startSpeedMin;
    float startSpeedMax;
    float direction;
    float spread;
    float shapeRadius;
    Vector2 gravity;
    float startSize;
    float endSize;
    Color startColor;
    Color endColor;
    float startRotationMin;
    float startRotationMax;
    float angularVelocity;
    const Sprite* sprite;
    bool simulateInWorldSpace;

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
