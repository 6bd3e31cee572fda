/*
 * Drives ThrowOut frame by frame on items in an otherwise empty scene and checks the speeds it
 * draws, the arc it flies and its spin about a body. A counting Catchable on the thrown object
 * records when and where the throw asks it to shrink. The component leaves its object when the
 * throw ends, and the arc test's loop relies on that to stop.
 */
#include "game/fish/ThrowOut.h"
#include "game/fish/Catchable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace game;

namespace {

class CountingItem : public Catchable {
public:
    void Shrink() override {
        ++shrinks;
        shrunkAtY = transform()->position().y;
        // Shrink runs inside a step, so the test sets falling just before stepping and this keeps
        // its value for the later check.
        shrunkFalling = falling;
    }
    int shrinks = 0;
    float shrunkAtY = 0;
    bool shrunkFalling = false;
    bool falling = false;
};

// Plain pointers to one thrown item; throwOut must not be used once the throw has ended, because
// the component is then gone.
struct Thrown {
    engine::GameObject* object;
    CountingItem* item;
    ThrowOut* throwOut;
};

class ThrowOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Boot([](engine::Scene&) {});
    }

    Thrown Throw(engine::Vector3 from) {
        engine::GameObject* object = harness.scene().CreateObject("Item");
        object->transform().SetPosition(from);
        CountingItem* item = object->AddComponent<CountingItem>();
        ThrowOut* t = object->AddComponent<ThrowOut>();
        t->Init(&object->transform(), 23, 20, 8, 4);
        return {object, item, t};
    }

    engine::GameHarness harness;
};

TEST_F(ThrowOutTest, SideAndSpinSpeedsAreWholeNumbersFromTheirRanges) {
    std::set<int> sides;
    std::set<int> spins;
    // Fixed seeds make the draws repeatable, and 200 of them are enough to meet each value, both
    // ends included. The int casts would hide a fraction, so the floor checks look for one
    // separately.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        Thrown t = Throw({0, 0, 0});
        sides.insert(static_cast<int>(t.throwOut->horSpeed));
        spins.insert(static_cast<int>(t.throwOut->rotateSpeed));
        EXPECT_EQ(t.throwOut->horSpeed, std::floor(t.throwOut->horSpeed));
        EXPECT_EQ(t.throwOut->rotateSpeed, std::floor(t.throwOut->rotateSpeed));
        engine::GameObject::Destroy(t.object);
    }
    EXPECT_EQ(sides, (std::set<int>{-2, -1, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(spins, (std::set<int>{-30, -29, -28, -27, -26, -25, -24, -23, -22, -21, -20}));
}

struct ArcCase {
    const char* name;
    float startY;
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ThrowArcTest : public ThrowOutTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ThrowArcTest, FliesUpFirstShrinksOnceFallingPastEightAndStopsBelowFour) {
    Thrown t = Throw({1, GetParam().startY, 0});
    // Copied before the loop, because the last step removes the component and the sideways check
    // still needs the speed afterwards.
    const float horSpeed = t.throwOut->horSpeed;
    float y = GetParam().startY;
    float x = 1;
    float peak = y;
    int frames = 0;
    while (t.object->GetComponent<ThrowOut>() && frames < 2000) {
        // Gravity is taken off first, so this is the sign of the speed the coming step will move
        // with.
        const bool wasFalling = t.throwOut->verSpeed - t.throwOut->gravity / 60 < 0;
        t.item->falling = wasFalling;
        harness.Step();
        ++frames;
        const engine::Vector3 p = t.object->transform().position();
        // The item is its own spin centre, so only the flight moves it.
        EXPECT_NEAR(p.x - x, horSpeed / 60, 1e-4f);
        if (frames == 1) {
            EXPECT_GT(p.y, y);
        }
        peak = std::max(peak, p.y);
        x = p.x;
        y = p.y;
    }
    ASSERT_LT(frames, 2000);
    // Launch speed squared over twice gravity: 529 / 40 = 13.225 m above the start, so the throw
    // from -7 peaks near 6.2 and never reaches 8.
    EXPECT_NEAR(peak, GetParam().startY + 23.0f * 23.0f / 40.0f, 0.5f);
    EXPECT_LT(y, 4.0f);
    // One frame at 30 m/s covers 0.5 m, more than these falls reach, so the item must have stopped
    // on its first step below 4.
    EXPECT_GT(y, 4.0f - 30.0f / 60);
    EXPECT_EQ(t.item->shrinks, 1);
    EXPECT_TRUE(t.item->shrunkFalling);
    // Falling past 8 m, or at the top of an arc that never reaches that high.
    EXPECT_LT(t.item->shrunkAtY, 8.0f);
    EXPECT_GT(t.item->shrunkAtY, std::min(8.0f, peak) - 30.0f / 60);

    // The item stays where it landed once the throw is over.
    const engine::Vector3 landed = t.object->transform().position();
    harness.Step(30);
    EXPECT_EQ(t.object->transform().position(), landed);
    EXPECT_EQ(t.item->shrinks, 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, ThrowArcTest,
                         ::testing::Values(ArcCase{"FromTheSurface", 0},
                                           ArcCase{"FromBelowTheShrinkHeight", 6},
                                           ArcCase{"FromTheBoat", -7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowOutTest, TheSpinTurnsAboutTheBodyByWholeDegreesEachFrameEvenWithTimeStopped) {
    engine::GameObject* body = harness.scene().CreateObject("Body");
    body->transform().SetPosition({0, 0, 0});
    engine::GameObject* object = harness.scene().CreateObject("Item");
    object->transform().SetPosition({2, 0, 0});
    ThrowOut* t = object->AddComponent<ThrowOut>();
    t->Init(&body->transform(), 23, 20, 8, 4);
    const float spin = t->rotateSpeed;

    engine::Time::timeScale = 0;
    harness.Step();
    const engine::Vector3 p = object->transform().position();
    // No flight at time scale 0, but a turn of rotateSpeed degrees about the body.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 2, 1e-4f);
    EXPECT_NEAR(std::atan2(p.y, p.x) * 180 / 3.14159265f, spin, 1e-2f);
    // The spin is negative and eulerAngles reads from 0 to 360, so a turn of -25 shows as 335;
    // atan2 above gives -25 directly.
    EXPECT_NEAR(object->transform().eulerAngles().z, spin + 360, 1e-2f);
    engine::Time::timeScale = 1;
}

} // namespace
