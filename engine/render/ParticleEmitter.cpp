/*
 * Runs particle effects from a pool whose first count_ entries are the live particles, oldest
 * first. Play and Simulate decide how many are due, and Emit passes them to Spawn while there is
 * room. Simulate ages and moves the live ones and closes the gaps left by the dead; Draw reads the
 * result and turns it into quads. Emitters also enter themselves in a shared list when constructed
 * and leave it when destroyed.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Built on the first call, so an emitter constructed during static initialization finds the list
// ready.
std::vector<ParticleEmitter*>& Emitters() {
    // Never destroyed: a component that outlives static destruction at exit can still leave it.
    static auto* all = new std::vector<ParticleEmitter*>();
    return *all;
}

// A burst at the quality level's density; a burst never thins out to nothing.
int DenseCount(int count) {
    const float scaled = static_cast<float>(count) * QualitySettings::current().particleDensity;
    // A count of 0 would also become 1 here, so callers check that burstCount is above 0 first.
    return std::max(1, static_cast<int>(std::lround(scaled)));
}
} // namespace

ParticleEmitter::ParticleEmitter(int maxParticles) : ParticleEmitter(ParticleEmitterDef{}, maxParticles) {}

ParticleEmitter::ParticleEmitter(const ParticleEmitterDef& def, int maxParticles)
    : playOnAwake(def.playOnAwake), looping(def.looping), duration(def.duration),
      rateOverTime(def.rateOverTime), burstCount(def.burstCount), startLifetimeMin(def.startLifetimeMin),
      startLifetimeMax(def.startLifetimeMax), startSpeedMin(def.startSpeedMin),
      startSpeedMax(def.startSpeedMax), direction(def.direction), spread(def.spread),
      shapeRadius(def.shapeRadius), gravity(def.gravity), startSize(def.startSize), endSize(def.endSize),
      startColor(def.startColor), endColor(def.endColor), startRotationMin(def.startRotationMin),
      startRotationMax(def.startRotationMax), angularVelocity(def.angularVelocity), sprite(def.sprite),
      simulateInWorldSpace(def.simulateInWorldSpace),
      pool_(static_cast<std::size_t>(std::max(0, maxParticles))),
      // Each emitter draws from its own stream so effects never shift the game's random draws.
      random_(0x5EED0000u + creationIndex()) {
    Emitters().push_back(this);
    simulated_ = true;
}

ParticleEmitter::~ParticleEmitter() { std::erase(Emitters(), this); }

const std::vector<ParticleEmitter*>& ParticleEmitter::All() { return Emitters(); }

void ParticleEmitter::SetMaxParticles(int capacity) {
    pool_.resize(static_cast<std::size_t>(std::max(0, capacity)));
    // Shrinking cuts off the end of the pool, so the newest particles go: with 8 alive, a capacity
    // of 5 keeps the oldest 5.
    count_ = std::min(count_, static_cast<int>(pool_.size()));
}

void ParticleEmitter::OnEnable() {
    if (playOnAwake) {
        Clear();
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

// Restarts the timing but leaves live particles alone; OnEnable calls Clear first for a fresh
// start.
void ParticleEmitter::Play() {
    emitting_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    if (burstCount > 0) Emit(DenseCount(burstCount));
}

void ParticleEmitter::Stop() { emitting_ = false; }
void ParticleEmitter::Clear() { count_ = 0; }

void ParticleEmitter::Emit(int count) {
    if (!gameObject()) return;
    const Transform& at = *transform();
    // Particles that find the pool full are dropped, not held back for later.
    for (int i = 0; i < count && count_ < maxParticles(); ++i) Spawn(at);
}

void ParticleEmitter::Spawn(const Transform& at) {
    // Needs a free slot, which Emit checks. The slot may hold a dead particle's values, so every
    // field is set again below.
    Particle& p = pool_[static_cast<std::size_t>(count_++)];
    // Half the spread lies on either side: direction 90 with spread 60 gives 60 to 120 degrees.
    const float angle = (direction + random_.Range(-0.5f, 0.5f) * spread) * Mathf::Deg2Rad;
    const float speed = random_.Range(startSpeedMin, startSpeedMax);
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    Vector3 offset{};
    if (shapeRadius > 0) {
        // The square root spreads particles evenly over the disc's area; a plain radius would
        // crowd them at the centre. A draw of 0.25 gives half the radius, which encloses a quarter
        // of the area.
        const float r = shapeRadius * std::sqrt(random_.Value());
        const float a = random_.Range(0.0f, 2 * Mathf::PI);
        offset = {r * std::cos(a), r * std::sin(a), 0};
    }
    if (simulateInWorldSpace) {
        // World particles use the transform once, at birth; local ones keep the raw offset and
        // meet the transform in Draw.
        p.position = at.TransformPoint(offset);
        dir = at.TransformDirection(dir);
    } else {
        p.position = offset;
    }
    p.velocity = dir * speed;
    p.age = 0;
    // Kept above zero because Draw divides the age by it.
    p.lifetime = std::max(1e-3f, random_.Range(startLifetimeMin, startLifetimeMax));
    p.rotation = random_.Range(startRotationMin, startRotationMax);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    const Vector3 accel{gravity.x * dt, gravity.y * dt, 0};
    int kept = 0;
    // Compact in place, keeping emission order (older particles are drawn first).
    for (int i = 0; i < count_; ++i) {
        Particle p = pool_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        // Velocity changes before position, so this step's gravity already counts: from rest, -10
        // over 0.1 s gives a speed of -1 and a move of -0.1.
        p.velocity += accel;
        p.position += p.velocity * dt;
        p.rotation += angularVelocity * dt;
        // kept never passes i, so this cannot overwrite a particle still to be read.
        pool_[static_cast<std::size_t>(kept++)] = p;
    }
    count_ = kept;
    if (!emitting_) return;

    elapsed_ += dt;
    // A duration of 0 or less skips this check, so emission goes on until Stop even without
    // looping.
    if (duration > 0 && elapsed_ >= duration) {
        if (!looping) {
            emitting_ = false;
            return;
        }
        // Carries the overshoot into the next loop: 5.2 of 5 seconds leaves 0.2. A step spanning
        // several loops still gives one burst.
        elapsed_ = std::fmod(elapsed_, duration);
        if (burstCount > 0) Emit(DenseCount(burstCount));
    }
    // Fractions carry over between steps: 10 per second at density 1 and 0.016 s adds 0.16, so the
    // seventh step reaches 1.12, emits one and keeps 0.12. The debt is paid even when the pool is
    // full, so no backlog builds up.
    emitDebt_ += rateOverTime * QualitySettings::current().particleDensity * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleEmitter::Draw(const RenderView& view, DrawList& out) const {
    if (count_ == 0) return;
    const bool local = !simulateInWorldSpace;
    const Affine2 localToScreen = local ? view.LocalToScreen(*transform()) : Affine2{};
    const float aspect = sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1;
    const Rect screen = view.screenRect();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        const float t = p.age / p.lifetime;
        const Color c = Color::Lerp(startColor, endColor, t);
        if (c.a <= 0) continue;
        Vector2 centre;
        if (local) {
            centre = localToScreen.Apply({p.position.x, p.position.y});
        } else {
            const Vector3 s = view.WorldToScreen(p.position);
            centre = {s.x, s.y};
        }
        const float halfW = Mathf::LerpUnclamped(startSize, endSize, t) * view.pixelsPerUnit * 0.5f;
        const float halfH = halfW * aspect;
        // Slightly more than the square root of 2, so the test square covers the quad's corners at
        // any rotation.
        const float reach = std::max(halfW, halfH) * 1.4143f;
        if (!screen.Overlaps({centre.x - reach, centre.y - reach, reach * 2, reach * 2})) continue;
        const float rad = p.rotation * Mathf::Deg2Rad;
        // Unturned (most effects): the cosine and sine of a zero are 1 and that zero itself.
        const float cos = rad == 0 ? 1.0f : std::cos(rad);
        const float sin = rad == 0 ? rad : std::sin(rad);
        const Vector2 ax{cos * halfW, sin * halfW};
        const Vector2 ay{-sin * halfH, cos * halfH};
        // Top left, top right, bottom right, bottom left before rotation, the order DrawCommand
        // expects.
        const std::array<Vector2, 4> corners{centre - ax + ay, centre + ax + ay, centre + ax - ay,
                                             centre - ax - ay};
        if (sprite && sprite->hasTexture()) {
            out.AddTexturedQuad(sprite->texture, sprite->rect, corners, c, flashColor, flashAmount);
        } else {
            // Without a texture the sprite's placeholder colour is tinted instead, and the flash
            // is not passed on.
            out.AddSolidQuad(corners, sprite ? sprite->placeholderColor * c : c);
        }
    }
}

} // namespace engine
