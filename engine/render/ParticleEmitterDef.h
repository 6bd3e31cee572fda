#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"

namespace engine {

struct Sprite;

/// How a particle effect emits, moves and looks, with the defaults of a plain effect: a
/// builder fills in what differs (designated initializers, in the order below) and hands it
/// to ParticleEmitter, whose settings these are.
struct ParticleEmitterDef {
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
};

} // namespace engine
