// Turns built from Euler angles: a turn about z alone takes a short way, which must give the
// very numbers of the whole product of the three axis turns, for every angle a script writes.
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace engine;

namespace {

// The whole product, z first, then x, then y.
Quaternion ThreeTurns(Vector3 e) {
    return Quaternion::AngleAxis(e.y, {0, 1, 0}) * Quaternion::AngleAxis(e.x, {1, 0, 0}) *
           Quaternion::AngleAxis(e.z, {0, 0, 1});
}

uint32_t Bits(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

void ExpectSameBits(Quaternion a, Quaternion b, Vector3 e) {
    EXPECT_EQ(Bits(a.x), Bits(b.x)) << e.x << " " << e.y << " " << e.z;
    EXPECT_EQ(Bits(a.y), Bits(b.y)) << e.x << " " << e.y << " " << e.z;
    EXPECT_EQ(Bits(a.z), Bits(b.z)) << e.x << " " << e.y << " " << e.z;
    EXPECT_EQ(Bits(a.w), Bits(b.w)) << e.x << " " << e.y << " " << e.z;
}

TEST(QuaternionTest, ATurnAboutZAloneHasTheBitsOfTheWholeProduct) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cases[] = {0.0f, -0.0f, 90, -90, 180, -180, 12, -12, 0.5f, 359.99f, 1e-42f, -1e-42f,
                           1e-30f, 1e30f, -1e30f, inf, -inf, nan};
    for (float z : cases) ExpectSameBits(Quaternion::Euler({0, 0, z}), ThreeTurns({0, 0, z}), {0, 0, z});
    // A tail's swing: every angle a sine of the beat gives, in small steps.
    for (int i = -20000; i <= 20000; ++i) {
        const float z = 12 * std::sin(static_cast<float>(i) * 0.000314159f);
        ExpectSameBits(Quaternion::Euler({0, 0, z}), ThreeTurns({0, 0, z}), {0, 0, z});
    }
}

TEST(QuaternionTest, TurnsWithANegativeZeroOrAboutXOrYAreTheWholeProduct) {
    const Vector3 cases[] = {{-0.0f, 0, 30}, {0, -0.0f, 30}, {-0.0f, -0.0f, -30}, {0, 180, 0},
                             {0, 180, -45}, {10, 0, 30}, {1e-42f, 0, 30}, {0, 1e-42f, -30}};
    for (Vector3 e : cases) ExpectSameBits(Quaternion::Euler(e), ThreeTurns(e), e);
    // The mirrored look: half a turn about y.
    const Quaternion back = Quaternion::Euler({0, 180, 0});
    EXPECT_NEAR(back.y, 1, 1e-6f);
    EXPECT_NEAR(back.w, 0, 1e-6f);
}

} // namespace
