/*
 * Runs a particle emitter through its life: playing on activation, emitting by rate and burst,
 * moving, ageing, stopping and being drawn. Most tests set up an emitter on an inactive object,
 * activate it, advance the scene in fixed steps and count the particles. Others call Emit and
 * Simulate directly to follow single particles, and Collect to see the quads they become. Time
 * scale and quality level are shared by the whole program, so tests that change them put them
 * back.
 */
#include "engine/render/ParticleEmitter.h"

#include "WorldWithMainCamera.h"

#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

using namespace engine;

namespace {

// With a rate of 10 per second, one step gives one particle, which lets the tests count frames and
// particles alike.
constexpr float kDt = 0.1f;

// The object is switched off before the emitter is added, because activation starts it playing:
// each test can change the settings first and then activate. The lifetime of 0.45 s falls between
// four and five steps, so rounding in the summed time cannot decide whether a particle is still
// alive. The minimum and maximum of each range are equal, which takes chance out of the results.
class ParticleEmitterTest : public rendertest::WorldWithMainCamera {
protected:
    void SetUp() override {
        WorldWithMainCamera::SetUp();
        GameObject* o = scene.CreateObject("bubbles");
        o->SetActive(false);
        emitter = o->AddComponent<ParticleEmitter>(8);
        emitter->rateOverTime = 10;
        emitter->startLifetimeMin = emitter->startLifetimeMax = 0.45f;
        emitter->startSpeedMin = emitter->startSpeedMax = 2;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kDt);
    }

    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, PlaysOnActivationEmitsAtItsRateAndExpires) {
    EXPECT_FALSE(emitter->isEmitting());
    emitter->gameObject()->SetActive(true);
    EXPECT_TRUE(emitter->isEmitting());
    Frames(3); // one particle per 0.1 s
    EXPECT_EQ(emitter->particleCount(), 3);
    // After eight frames the ages are 0, 0.1 and so on up to 0.7 s. The five up to 0.4 s are
    // alive. Two frames after Stop, two more have passed 0.45 s without being replaced, which
    // leaves three.
    Frames(5); // each lives 0.45 s: the ones born in the last five frames are alive
    EXPECT_EQ(emitter->particleCount(), 5);

    emitter->Stop();
    Frames(2);
    EXPECT_EQ(emitter->particleCount(), 3) << "stopping ends emission, not the particles in flight";
    EXPECT_TRUE(emitter->IsAlive());
    Frames(3);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticleEmitterTest, TimeScaleZeroFreezesThem) {
    emitter->gameObject()->SetActive(true);
    Frames(3);
    const Vector3 before = emitter->particles()[0].position;
    // Frames still run but no time passes, so nothing is emitted, moved or aged. Without the
    // freeze, 20 frames would outlast every particle counted here.
    Time::timeScale = 0;
    Frames(20);
    EXPECT_EQ(emitter->particleCount(), 3);
    EXPECT_EQ(emitter->particles()[0].position, before);
    Time::timeScale = 1;
    Frames(1);
    EXPECT_GT(emitter->particles()[0].position.y, before.y) << "emitted upwards by default";
}

TEST_F(ParticleEmitterTest, BurstsAndCapacity) {
    emitter->rateOverTime = 0;
    emitter->burstCount = 5;
    emitter->gameObject()->SetActive(true);
    EXPECT_EQ(emitter->particleCount(), 5) << "the burst comes with Play";
    // Five are alive and the pool holds eight, so three of the ten asked for are made and the rest
    // are dropped without an error.
    emitter->Emit(10);
    EXPECT_EQ(emitter->particleCount(), 8) << "no more than the pool holds";
    emitter->Clear();
    EXPECT_EQ(emitter->particleCount(), 0);
    emitter->SetMaxParticles(2);
    emitter->Emit(5);
    EXPECT_EQ(emitter->particleCount(), 2);
}

TEST_F(ParticleEmitterTest, ADefinitionSetsItUpBeforeItFirstWakes) {
    // Made on an active object: its first activation already follows the definition.
    GameObject* o = scene.CreateObject("splash");
    // On an active object the emitter wakes as it is added, so settings assigned afterwards would
    // come too late to hold back playing. That is why the definition goes in through AddComponent.
    auto* splash = o->AddComponent<ParticleEmitter>(
        ParticleEmitterDef{.playOnAwake = false, .looping = false, .rateOverTime = 0, .burstCount = 4}, 6);
    EXPECT_FALSE(splash->isEmitting()) << "not played on waking";
    EXPECT_EQ(splash->particleCount(), 0);
    EXPECT_EQ(splash->maxParticles(), 6);
    EXPECT_EQ(splash->duration, 5) << "what the definition leaves out keeps its default";
    EXPECT_EQ(splash->startSize, 0.2f);
    splash->Play();
    EXPECT_EQ(splash->particleCount(), 4);
}

TEST_F(ParticleEmitterTest, OneShotStopsAfterItsDuration) {
    emitter->looping = false;
    emitter->duration = 0.25f;
    emitter->gameObject()->SetActive(true);
    // At 10 per second, 0.25 s is worth 2.5 particles, and only whole ones come out. The third
    // frame passes the duration and ends emission without adding another.
    Frames(3);
    EXPECT_FALSE(emitter->isEmitting());
    EXPECT_EQ(emitter->particleCount(), 2);
}

// Switching the object off empties the pool at once, unlike Stop, which lets the particles in
// flight live out their time.
TEST_F(ParticleEmitterTest, DeactivationClearsAndReactivationReplays) {
    emitter->gameObject()->SetActive(true);
    Frames(3);
    emitter->gameObject()->SetActive(false);
    EXPECT_EQ(emitter->particleCount(), 0);
    Frames(3);
    EXPECT_EQ(emitter->particleCount(), 0) << "an inactive effect does not run";
    emitter->gameObject()->SetActive(true);
    EXPECT_TRUE(emitter->isEmitting());
}

TEST_F(ParticleEmitterTest, TheWorldAdvancesTheEmittersActiveAtEachFrame) {
    // These two frames pass while the emitter is off and must not be made up for later: the count
    // after activation is 3, not 5.
    Frames(2);
    emitter->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(emitter->particleCount(), 3) << "switched on after the world began";

    auto* more = scene.CreateObject("more")->AddComponent<ParticleEmitter>(8);
    more->rateOverTime = 10;
    more->startLifetimeMin = more->startLifetimeMax = 0.45f;
    Frames(2);
    EXPECT_EQ(more->particleCount(), 2) << "made while the world runs";

    GameObject::Destroy(emitter->gameObject());
    // By now the second emitter has run five frames. Its oldest particle is 0.4 s old, so none has
    // expired and all five are counted.
    Frames(3); // the one gone is no longer advanced (the sanitizer build checks)
    EXPECT_EQ(more->particleCount(), 5) << "each lives 0.45 s";
}

TEST_F(ParticleEmitterTest, GravitySpeedAndDirectionMoveParticles) {
    emitter->rateOverTime = 0;
    emitter->direction = 0;
    emitter->gravity = {0, -10};
    emitter->startLifetimeMin = emitter->startLifetimeMax = 5;
    emitter->gameObject()->transform().SetPosition({1, 2, 0});
    emitter->gameObject()->SetActive(true);
    emitter->Emit(1);
    // Gravity changes the velocity first, and the new velocity moves the particle: the vertical
    // speed becomes -10 * 0.5 = -5, and y goes from 2 to 2 - 5 * 0.5 = -0.5. Direction 0 points
    // along x, so x becomes 1 + 2 * 0.5 = 2. With the rate at 0, the step adds no particles of its
    // own.
    emitter->Simulate(0.5f);
    const Particle& p = emitter->particles()[0];
    EXPECT_NEAR(p.position.x, 2, 1e-4f);
    EXPECT_NEAR(p.position.y, -0.5f, 1e-4f) << "velocity gains -5 m/s before the step";
    EXPECT_NEAR(p.velocity.y, -5, 1e-4f);

    // A mirrored emitter sends its particles the other way.
    emitter->Clear();
    // Half a turn about the y axis points the emitter's x axis the other way, so the speed of 2
    // becomes -2. No step follows, so gravity plays no part in the check.
    emitter->gameObject()->transform().SetEulerAngles({0, 180, 0});
    emitter->Emit(1);
    EXPECT_NEAR(emitter->particles()[0].velocity.x, -2, 1e-4f);
}

TEST_F(ParticleEmitterTest, DrawsOneQuadPerVisibleParticleShrinkingAndFading) {
    emitter->rateOverTime = 0;
    emitter->startSize = 1;
    emitter->endSize = 0;
    emitter->startColor = Color(1, 1, 1, 1);
    emitter->endColor = Color(1, 1, 1, 0);
    emitter->startLifetimeMin = emitter->startLifetimeMax = 1;
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->gameObject()->SetActive(true);
    emitter->Emit(2);
    // Half of the 1 s lifetime puts size and colour midway between start and end: 0.5 m, which is
    // 40 pixels, and an alpha of 0.5. The speed of 0 keeps both particles in view.
    emitter->Simulate(0.5f);
    const DrawList& list = world.Collect(scene);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawKind::SolidQuad);
    EXPECT_NEAR(list[0].color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(list[0].corners[1].x - list[0].corners[0].x, 40, 1e-3f) << "half of 1 m at 80 px/m";
}

TEST_F(ParticleEmitterTest, AQuadIsTurnedByTheFormulaBitForBitAtEveryAngle) {
    // Unturned particles (most effects) take a short way: the same numbers as the turning
    // formula, signed zeros included; turned ones still turn.
    emitter->rateOverTime = 0;
    emitter->startSize = 0.5f;
    emitter->endSize = 0.5f;
    emitter->startSpeedMin = emitter->startSpeedMax = 0;
    emitter->startLifetimeMin = emitter->startLifetimeMax = 10;
    emitter->gameObject()->transform().SetPosition({0.3f, -0.7f, 0});
    emitter->gameObject()->SetActive(true);
    // Minus zero compares equal to zero, but its sine is minus zero too, so a shortcut for
    // unturned quads can get a sign wrong there. The tiny last angle is not zero and yet turns
    // nothing visibly.
    for (const float degrees : {0.0f, -0.0f, 30.0f, -90.0f, 1e-30f}) {
        SCOPED_TRACE(degrees);
        // Particles live 10 s here, so without this the one from the angle before would still be
        // first in the list.
        emitter->Clear();
        emitter->startRotationMin = emitter->startRotationMax = degrees;
        emitter->Emit(1);
        const DrawList& list = world.Collect(scene);
        ASSERT_EQ(list.size(), 1u);
        const RenderView& view = camera->View();
        const Vector3 s = view.WorldToScreen({0.3f, -0.7f, 0});
        const Vector2 centre{s.x, s.y};
        // The size of 0.5 m times pixels per metre, then halved, because the axes run from the
        // centre to the edges.
        const float halfW = 0.5f * view.pixelsPerUnit * 0.5f;
        const float rad = degrees * Mathf::Deg2Rad;
        const Vector2 ax{std::cos(rad) * halfW, std::sin(rad) * halfW};
        const Vector2 ay{-std::sin(rad) * halfW, std::cos(rad) * halfW};
        // The sums keep this order on purpose: floats added in another order can round
        // differently, and the byte compare below would notice.
        const std::array<Vector2, 4> expected{centre - ax + ay, centre + ax + ay, centre + ax - ay, centre - ax - ay};
        EXPECT_EQ(std::memcmp(&list[0].corners, &expected, sizeof expected), 0)
            << list[0].corners[0].x << " " << expected[0].x << " " << list[0].corners[0].y << " " << expected[0].y;
    }
}

} // namespace

namespace {

// The quality level thins out emission: rate and bursts follow its particle density.
TEST_F(ParticleEmitterTest, QualityLevelSetsHowDenselyEffectsEmit) {
    // The default pool of 8 would cap every level at the same count. The densest case needs 20 +
    // 100 particles, and the 10 s lifetime below keeps all of them alive.
    emitter->SetMaxParticles(512);
    emitter->rateOverTime = 100;
    emitter->burstCount = 20;
    emitter->startLifetimeMin = emitter->startLifetimeMax = 10;
    const struct {
        int level;
        // The first number is the burst, the second what one second at 100 per second gives. Level
        // 0 emits 35 percent of both, level 1 emits 70 percent, and the two highest emit
        // everything.
        int particles;
    } cases[] = {{0, 7 + 35}, {1, 14 + 70}, {2, 20 + 100}, {3, 20 + 100}};
    for (const auto& c : cases) {
        QualitySettings::SetQualityLevel(c.level);
        emitter->Clear();
        emitter->gameObject()->SetActive(false);
        // Activation fires the burst, so the level has to be set before it. Ten frames then make
        // up the one second of steady emission.
        emitter->gameObject()->SetActive(true);
        Frames(10);
        EXPECT_NEAR(emitter->particleCount(), c.particles, 1) << "level " << c.level;
    }
    QualitySettings::Reset();
}

TEST(QualitySettingsTest, LevelsStayInTheirRangeAndCountTheirChanges) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::current().name, "High");
    // Taken after Reset, so that only the steps below count: 2 to 0 and 0 to 3 are changes, while
    // stepping down from 0 or up from 3 leaves the level where it is.
    const int before = QualitySettings::generation();
    QualitySettings::SetQualityLevel(-4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::current().name, "Ultra");
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::generation(), before + 2) << "only real changes count";
    QualitySettings::Reset();
}

} // namespace
