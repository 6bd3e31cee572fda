/*
 * Tests the price formatter, the int and bool conversions, the shuffles and the random helpers.
 * Random results are checked in two ways: by repeating a seed and expecting the same order, or by
 * drawing many times and checking range, completeness and rough evenness. The shared generator is
 * seeded first wherever an outcome could vary from run to run.
 */
#include "game/foundation/Utils.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// A suffix starts only above its round number: 1000 stays plain and 1001 becomes 1.0K, just as
// 1000000 is still 1000.0K. The single decimal is cut, not rounded, so 1999 gives 1.9K and 1250000
// gives 1.2M. Negative numbers stay plain whatever their size, down to INT64_MIN, whose positive
// counterpart would not fit in the type.
TEST(ToPriceStringTest, BandsTruncateAndBoundariesStayLow) {
    struct Case {
        int64_t num;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1000"},
        {1001, "1.0K"},
        {1999, "1.9K"},
        {1000000, "1000.0K"},
        {1000001, "1.0M"},
        {1250000, "1.2M"},
        {1000000000, "1000.0M"},
        {1000000001, "1.0G"},
        {-5000, "-5000"},
        {INT64_MIN, "-9223372036854775808"},
        {INT64_MAX, "9223372036.8G"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ToPriceString(c.num), c.text) << c.num;
}

TEST(StoredSwitchTest, IntAndBoolConvert) {
    EXPECT_FALSE(game::IntToBool(0));
    EXPECT_TRUE(game::IntToBool(1));
    // Any value but zero counts as true, negative ones included.
    EXPECT_TRUE(game::IntToBool(-1));
    EXPECT_TRUE(game::IntToBool(2));
    EXPECT_EQ(game::BoolToInt(true), 1);
    EXPECT_EQ(game::BoolToInt(false), 0);
}

TEST(ShuffleTest, SameSeedSameOrderAndNothingLostOrAdded) {
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);

    std::vector<int> a = original;
    std::vector<int> b = original;
    game::Shuffle(a, 77u);
    // Reseeding the shared generator between the two calls shows that a seeded shuffle depends on
    // its own seed alone.
    engine::Random::Seed(1);
    game::Shuffle(b, 77u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, original);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));

    std::vector<int> c = original;
    game::Shuffle(c, 78u);
    EXPECT_NE(c, a);
}

TEST(ShuffleTest, TinyListsAndUnseededRepeatWithTheSharedSeed) {
    std::vector<int> one = {5};
    game::Shuffle(one);
    game::Shuffle(one, 3u);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> none;
    game::Shuffle(none);
    EXPECT_TRUE(none.empty());

    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    engine::Random::Seed(2024);
    game::Shuffle(a);
    // Without a seed argument the order comes from the shared generator, so setting it back to the
    // same seed repeats the order.
    engine::Random::Seed(2024);
    game::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(ShuffleTest, EveryOrderOfThreeIsReachedAboutEquallyOften) {
    engine::Random::Seed(5);
    std::map<std::vector<int>, int> counts;
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list = {0, 1, 2};
        game::Shuffle(list);
        ++counts[list];
    }
    // An order that never came up would have no entry for the loop below to test, so the number of
    // orders is checked first.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, n] : counts) {
        // 6000 runs over 6 orders make 1000 expected each, and the limits allow 15 percent either
        // way: 851 to 1149.
        EXPECT_GT(n, kRuns / 6 * 85 / 100);
        EXPECT_LT(n, kRuns / 6 * 115 / 100);
    }
}

TEST(UtilsRandomTest, IncludesBothEndsInEitherOrder) {
    engine::Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = game::Utils::Random(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    // The ends are given as 5 and 2, and 400 draws must bring up both of them and what lies
    // between.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(game::Utils::Random(7, 7), 7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_GE(game::Utils::Random(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        EXPECT_LE(game::Utils::Random(INT_MIN, INT_MIN + 1), INT_MIN + 1);
        // This range holds 2^32 values, more than an int can count, and INT_MAX as an included end
        // leaves no room for adding one. Any int is a valid result, so nothing is compared.
        game::Utils::Random(INT_MIN, INT_MAX);
    }
}

TEST(UtilsRandomTest, RandomOneIsMinusOneOrOneAboutEvenly) {
    engine::Random::Seed(12);
    int plus = 0;
    for (int i = 0; i < 2000; ++i) {
        const int v = game::Utils::RandomOne();
        ASSERT_TRUE(v == -1 || v == 1) << v;
        plus += v == 1;
    }
    // Half of 2000 draws is 1000, with 150 allowed either way.
    EXPECT_GT(plus, 850);
    EXPECT_LT(plus, 1150);
}

class RandomUnduplicatedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        listener_ = engine::Log::Subscribe([this](const engine::LogRecord& r) {
            if (r.level == engine::LogLevel::Error) errors_.emplace_back(r.text);
        });
        engine::Random::Seed(3);
    }
    void TearDown() override {
        engine::Log::Unsubscribe(listener_);
        engine::Log::SetEcho(true);
    }
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(RandomUnduplicatedTest, DrawsDistinctNumbersFromTheRange) {
    const std::vector<int> all = game::Utils::RandomUnduplicated(0, 4, 5);
    // Five numbers from a range of five must be the whole range; the size check below rules out
    // repeats that the set would hide.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(all.size(), 5u);

    const std::vector<int> some = game::Utils::RandomUnduplicated(-3, 10, 4);
    ASSERT_EQ(some.size(), 4u);
    EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
    for (int v : some) {
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 10);
    }
    EXPECT_TRUE(game::Utils::RandomUnduplicated(1, 9, 0).empty());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RandomUnduplicatedTest, TooSmallARangeReportsAndReturnsWhatThereIs) {
    const std::vector<int> got = game::Utils::RandomUnduplicated(0, 2, 5);
    // Three numbers cannot fill a request for five, so one error is logged and the three are still
    // returned.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "UnduplicatedRandom error! num Count doesn't enought");
    EXPECT_EQ(std::set<int>(got.begin(), got.end()), (std::set<int>{0, 1, 2}));

    // With the ends reversed there is nothing to draw, unlike Random, which takes them in either
    // order. This adds a second error.
    EXPECT_TRUE(game::Utils::RandomUnduplicated(5, 4, 1).empty());
    EXPECT_EQ(errors_.size(), 2u);
}

} // namespace
