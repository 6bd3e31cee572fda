/*
 * Checks the packer by the properties of its result rather than by exact positions, so the placing
 * strategy can change freely. The parameterized test takes lists of sizes that must fit and
 * verifies bounds, padding, sizes and overlap. Separate tests cover input that has to be refused
 * and an empty list.
 */
#include "tools/artgen/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

// Boxes closer than gap count as overlapping. With a gap of 2, a box at x = 2 and 10 wide ends at
// 12, so a neighbour in the same row may start at 14 but not at 13.
bool Overlap(const PixelRect& a, const PixelRect& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// The fixed seed repeats the same sizes on each run, so a failure can be reproduced. Both lo and
// hi can occur.
std::vector<PackSize> RandomSizes(unsigned seed, int count, int lo, int hi) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> u(lo, hi);
    std::vector<PackSize> s;
    for (int i = 0; i < count; ++i) s.push_back({u(rng), u(rng)});
    return s;
}

struct PackCase {
    std::string name;
    std::vector<PackSize> sizes;
    int padding;
    int maxSide;
};

class PackRectsTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackRectsTest, PlacesEveryRectInsideTheBinWithoutOverlap) {
    const PackCase& c = GetParam();
    PackResult r = PackRects(c.sizes, c.padding, c.maxSide);
    // Results are matched to the input by index, so the packer must keep the order and may not
    // rotate a rectangle.
    ASSERT_EQ(r.rects.size(), c.sizes.size());
    EXPECT_LE(r.width, c.maxSide);
    EXPECT_LE(r.height, c.maxSide);
    for (size_t i = 0; i < r.rects.size(); ++i) {
        const PixelRect& a = r.rects[i];
        EXPECT_EQ(a.w, c.sizes[i].w);
        EXPECT_EQ(a.h, c.sizes[i].h);
        EXPECT_GE(a.x, c.padding) << i;
        EXPECT_GE(a.y, c.padding) << i;
        EXPECT_LE(a.x + a.w + c.padding, r.width) << i;
        EXPECT_LE(a.y + a.h + c.padding, r.height) << i;
        for (size_t j = i + 1; j < r.rects.size(); ++j) {
            EXPECT_FALSE(Overlap(a, r.rects[j], c.padding)) << "rects " << i << " and " << j;
        }
    }
}

// The last case is tight: at padding 1 each square takes 31 pixels, so a row of 256 holds 8 (1 + 8
// * 31 = 249) and 8 rows hold 64, only four more than needed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PackRectsTest,
    testing::Values(PackCase{"single", {{100, 50}}, 2, 4096},
                    PackCase{"equal_squares", std::vector<PackSize>(64, {32, 32}), 2, 4096},
                    PackCase{"many_random", RandomSizes(1, 300, 4, 120), 2, 4096},
                    PackCase{
                        "tall_and_wide", {{1000, 20}, {20, 1000}, {500, 500}, {10, 10}, {999, 3}}, 2, 4096},
                    PackCase{"one_huge_among_small",
                             [] {
                                 auto s = RandomSizes(2, 80, 8, 60);
                                 s.push_back({3000, 1800});
                                 return s;
                             }(),
                             2, 4096},
                    PackCase{"no_padding", RandomSizes(3, 100, 1, 40), 0, 1024},
                    PackCase{"nearly_full_small_bin", std::vector<PackSize>(60, {30, 30}), 1, 256}),
    [](const testing::TestParamInfo<PackCase>& i) { return i.param.name; });

TEST(PackRects, RefusesWhatCannotFit) {
    EXPECT_THROW(PackRects({{5000, 10}}, 2, 4096), std::runtime_error);
    // Each square fits alone, but 200 of them cover 2,000,000 pixels and a 512 bin has only
    // 262,144.
    EXPECT_THROW(PackRects(std::vector<PackSize>(200, {100, 100}), 2, 512), std::runtime_error);
    EXPECT_THROW(PackRects({{10, 0}}, 2, 4096), std::runtime_error);
}

TEST(PackRects, EmptyInputGivesATinyBin) {
    PackResult r = PackRects({}, 2, 4096);
    EXPECT_TRUE(r.rects.empty());
    EXPECT_GE(r.width, 1);
    EXPECT_GE(r.height, 1);
}

} // namespace
} // namespace artgen
