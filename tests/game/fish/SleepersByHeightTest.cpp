/*
 * Checks a container that keeps sleeping slots by height and hands them to a callback as it wakes
 * them. Each case starts from the same six sleepers, and the woken slots are collected in call
 * order, so the order is tested along with the choice.
 */
#include "game/fish/SleepersByHeight.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Both ends of the band are included. The search starts from y, which lies inside the band in each
// case.
std::vector<uint32_t> WakeBand(SleepersByHeight& sleepers, float y, float lo, float hi) {
    std::vector<uint32_t> woken;
    sleepers.WakeAround(y, [lo, hi](float h) { return lo <= h && h <= hi; },
                        [&woken](uint32_t slot) { woken.push_back(slot); });
    return woken;
}

// Heights -30, -10 (twice), 0, 5, 20 in slots given out of order.
SleepersByHeight Column() {
    SleepersByHeight sleepers;
    sleepers.Insert(5, 4);
    // Slot 7 goes in before slot 2 at the same height, yet 2 must be woken first.
    sleepers.Insert(-10, 7);
    sleepers.Insert(20, 1);
    sleepers.Insert(-30, 3);
    sleepers.Insert(-10, 2);
    sleepers.Insert(0, 9);
    return sleepers;
}

TEST(SleepersByHeightTest, WakesTheRunABandReachesLowestFirstAndOnlyOnce) {
    struct Case {
        const char* what;
        float y, lo, hi;
        std::vector<uint32_t> woken;
    };
    const Case cases[] = {
        {"band around the middle, equal heights by slot", 0, -10, 5, {2, 7, 9, 4}},
        {"band above every sleeper", 100, 90, 110, {}},
        {"band reaching the lowest only", -30, -35, -25, {3}},
        {"band holding all", 0, -100, 100, {3, 2, 7, 9, 4, 1}},
    };
    for (const Case& c : cases) {
        SleepersByHeight sleepers = Column();
        EXPECT_EQ(WakeBand(sleepers, c.y, c.lo, c.hi), c.woken) << c.what;
        // Waking also removes: the first case wakes four of the six and leaves two.
        EXPECT_EQ(sleepers.size(), 6 - c.woken.size()) << c.what;
        EXPECT_TRUE(WakeBand(sleepers, c.y, c.lo, c.hi).empty()) << c.what << ": woken twice";
    }
}

TEST(SleepersByHeightTest, EraseTakesOnlyTheSlotAtItsHeight) {
    SleepersByHeight sleepers = Column();
    sleepers.Erase(-10, 7);
    sleepers.Erase(-10, 5); // not asleep
    sleepers.Erase(20, 4);  // asleep, at another height
    std::vector<uint32_t> all;
    sleepers.WakeAll([&all](uint32_t slot) { all.push_back(slot); });
    // Only slot 7 is gone; slot 2 at the same height is still there.
    EXPECT_EQ(all, (std::vector<uint32_t>{3, 2, 9, 4, 1}));
    EXPECT_TRUE(sleepers.empty());
}

} // namespace
} // namespace game
