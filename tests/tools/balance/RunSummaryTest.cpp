/*
 * Checks the figures worked out from a list of cast rows: waits between purchases, when seas open,
 * income, hours and mean cast times. Each test builds a plain run whose values follow from the
 * cast number, overwrites a few rows where it needs something special, and compares the summary
 * with sums that can be done by hand. Row index and cast number differ by one, so rows[19] is cast
 * 20.
 */
#include "tools/balance/RunSummary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using balance::CastRow;

// A run of `n` casts, each 60 s long and paying its own number in coins, buying after the
// casts listed, opening sea 2 after cast 5 and sea 3 after cast 9.
std::vector<CastRow> MadeRun(int n, const std::vector<int>& buyAfter) {
    std::vector<CastRow> rows;
    for (int c = 1; c <= n; ++c) {
        CastRow r;
        r.cast = c;
        r.coinsEarned = c;
        r.castSeconds = 60;
        r.minutesTotal = static_cast<float>(c);
        r.seasUnlocked = c >= 9 ? 3 : c >= 5 ? 2 : 1;
        r.lineLevel = c;
        // A price above zero means there is still something to buy; the test of a finished run
        // sets it to 0.
        r.nextPrice = 100;
        // A cast listed twice counts as two purchases, so {1, 1} gives cast 1 a bought of 2.
        for (int b : buyAfter)
            if (b == c) r.bought += 1;
        rows.push_back(r);
    }
    return rows;
}

// Every `step`-th cast up to `last`, then the casts in `extra`.
std::vector<int> Every(int step, int last, std::vector<int> extra) {
    std::vector<int> casts;
    for (int c = step; c <= last; c += step) casts.push_back(c);
    casts.insert(casts.end(), extra.begin(), extra.end());
    return casts;
}

TEST(RunSummaryTest, WaitsBetweenPurchasesCountFromTheStartAndToTheEnd) {
    struct Case {
        const char* name;
        int casts;
        std::vector<int> buyAfter;
        int first, waitFirst100, wait;
    };
    // A wait is the gap in casts between purchases, with cast 0 as the start and the last cast as
    // the end: buying after 4, 5 and 12 gives 4, 1 and 7. The first-hundred figure cuts a wait off
    // at cast 100: in the last case the gap from 94 to 110 is 16 overall but only 6 up to there.
    // With nothing bought the first purchase is 0 and the wait is the whole run.
    const Case cases[] = {
        {"every cast", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, 1, 1},
        {"a wait from the start", 12, {4, 5, 12}, 4, 7, 7},
        {"a wait still running at the end", 12, {1, 2}, 1, 10, 10},
        {"nothing bought", 5, {}, 0, 5, 5},
        {"the first hundred apart", 130, {2, 10, 100, 125}, 2, 90, 90},
        {"a long wait after cast 100 only",
         130,
         {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100, 130},
         8,
         8,
         30},
        {"a wait across cast 100", 120, Every(2, 94, {110}), 2, 6, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const balance::RunSummary s = balance::Summarise(MadeRun(c.casts, c.buyAfter));
        EXPECT_EQ(s.firstPurchaseCast, c.first);
        EXPECT_EQ(s.longestWaitFirst100, c.waitFirst100);
        EXPECT_EQ(s.longestWait, c.wait);
    }
}

TEST(RunSummaryTest, NoWaitCountsOnceEveryUpgradeIsBought) {
    std::vector<CastRow> rows = MadeRun(60, {3, 6, 10});
    for (CastRow& r : rows)
        if (r.cast >= 10) r.nextPrice = 0;
    const balance::RunSummary s = balance::Summarise(rows);
    ASSERT_TRUE(s.allBought);
    EXPECT_EQ(*s.allBought, 10);
    // The gaps are 3, 3 and 4. The 50 casts after cast 10 would be the longest wait if they
    // counted.
    EXPECT_EQ(s.longestWait, 4);
    EXPECT_EQ(s.longestWaitFirst100, 4);
    EXPECT_FALSE(balance::Summarise(MadeRun(5, {1})).allBought);
}

TEST(RunSummaryTest, SeasLevelsCoinsAndHoursComeFromTheRows) {
    std::vector<CastRow> rows = MadeRun(40, {1, 1, 2, 3, 10, 20, 30});
    rows[19].breakMinutes = 90;
    for (CastRow& r : rows)
        if (r.cast >= 20) r.minutesTotal += 90;
    rows[3].videos = 2;
    rows[7].boss = balance::BossResult::Won;
    rows[8].boss = balance::BossResult::Lost;
    rows[9].frenzy = true;
    const balance::RunSummary s = balance::Summarise(rows);
    // Seven purchases fall in the first 30 casts, since the doubled cast 1 counts twice.
    EXPECT_DOUBLE_EQ(s.castsPerPurchaseFirst30, 30.0 / 7);
    ASSERT_TRUE(s.seaOpens[0] && s.seaOpens[1]);
    EXPECT_EQ(*s.seaOpens[0], 5);
    EXPECT_EQ(*s.seaOpens[1], 9);
    EXPECT_FALSE(s.seaOpens[2]);
    // Casts 31 to 40 paid 31 to 40 coins.
    EXPECT_DOUBLE_EQ(s.coinsPerCastAtEnd, 35.5);
    EXPECT_EQ(s.lineLevelAtEnd, 40);
    // The last row's running total is 40 minutes of casts plus the 90 minute break; the playing
    // hours below leave the break out.
    EXPECT_DOUBLE_EQ(s.hoursWithBreaks, 130.0 / 60);
    EXPECT_DOUBLE_EQ(s.hoursPlaying, 40.0 / 60);
    EXPECT_EQ(s.breaks, 1);
    EXPECT_EQ(s.videos, 2);
    EXPECT_EQ(s.bossesWon, 1);
    EXPECT_EQ(s.bossesLost, 1);
    EXPECT_EQ(s.frenzies, 1);
}

TEST(RunSummaryTest, MeanCastTimeAveragesEachPartOverTheCastsAsked) {
    std::vector<CastRow> rows = MadeRun(4, {});
    for (CastRow& r : rows) {
        r.startSeconds = 3;
        r.descentSeconds = static_cast<float>(10 * r.cast);
        r.settleSeconds = 20;
    }
    const balance::CastTime t = balance::MeanCastTime(rows, 3, 4);
    // Casts 3 and 4 descend for 30 and 40 s, and both ends of the range count. The total is 3 + 35
    // + 20; the parts left unset add nothing.
    EXPECT_DOUBLE_EQ(t.descent, 35);
    EXPECT_DOUBLE_EQ(t.start, 3);
    EXPECT_DOUBLE_EQ(t.settle, 20);
    EXPECT_DOUBLE_EQ(t.Total(), 58);
    // The range lies past the end of the run, so no row matches and the mean must be 0, not a
    // division by zero.
    EXPECT_DOUBLE_EQ(balance::MeanCastTime(rows, 9, 12).Total(), 0);
}

} // namespace
