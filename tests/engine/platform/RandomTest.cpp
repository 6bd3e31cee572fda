/*
 * Pins down what callers may rely on from the shared Random generator and from separate
 * RandomStream objects: repeatable sequences, range ends and an even spread. Random keeps one
 * state for the whole process, so tests seed it before drawing.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Mixes four kinds of draw, 200 numbers in all, so a repeated seed must reproduce each of them in
// sequence.
std::vector<double> Draws() {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(engine::Random::Range(0, 1000));
        out.push_back(engine::Random::Range(-2.5f, 7.5f));
        out.push_back(engine::Random::Value());
        // Dropping 11 of 64 bits leaves 53, which a double holds exactly, so rounding cannot hide
        // a difference.
        out.push_back(static_cast<double>(engine::Random::Next() >> 11));
    }
    return out;
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    engine::Random::Seed(42);
    const std::vector<double> first = Draws();
    engine::Random::Seed(42);
    EXPECT_EQ(Draws(), first);
    engine::Random::Seed(43);
    EXPECT_NE(Draws(), first);
}

TEST(RandomTest, IntegerRangeExcludesItsTopAndEmptyRangeGivesTheBottom) {
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 3), 5);
    bool sawBottom = false;
    bool sawTop = false;
    // With six possible values, 2000 draws practically cannot miss either end.
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        sawBottom |= v == -3;
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawBottom);
    EXPECT_TRUE(sawTop);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so the calculation needs a
        // wider or unsigned type.
        const int v = engine::Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, IntegerRangeIsEvenlySpread) {
    engine::Random::Seed(12345);
    constexpr int kBuckets = 6;
    constexpr int kDraws = 60000;
    int counts[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[engine::Random::Range(0, kBuckets)];
    for (int c : counts) {
        // Each bucket expects 10000 hits and may hold 9501 to 10499. The fixed seed makes the
        // outcome the same on every run.
        EXPECT_GT(c, kDraws / kBuckets * 95 / 100);
        EXPECT_LT(c, kDraws / kBuckets * 105 / 100);
    }
}

TEST(RandomTest, RealRangeIncludesBothEndsAndStaysInside) {
    engine::Random::Seed(99);
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 5000; ++i) {
        const float v = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        // Reversed ends still span 1 to 3 here, whereas the integer form returns its first
        // argument.
        const float r = engine::Random::Range(3.0f, 1.0f);
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 3.0f);
        const float u = engine::Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(RandomStreamTest, RepeatsItsSeedAndIgnoresTheSharedGenerator) {
    engine::RandomStream a(2024);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 100));

    engine::Random::Seed(1);
    engine::RandomStream b(2024);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) {
        // Steps the shared generator between draws; a stream that used its state would drift from
        // the first sequence.
        engine::Random::Next();
        second.push_back(b.Range(0, 100));
    }
    EXPECT_EQ(first, second);

    engine::RandomStream c(2025);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(c.Range(0, 100));
    EXPECT_NE(first, other);
    EXPECT_EQ(c.Range(9, 9), 9);
}

} // namespace
