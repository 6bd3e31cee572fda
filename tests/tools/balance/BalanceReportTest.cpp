/*
 * Builds rows with simple, regular numbers and checks the grouping into runs and the tables made
 * from them, so that the expected figures can be worked out by hand. Rows are grouped by kind and
 * seed in a RunSet, and ReportTables turns that into Markdown. The last two cases cover the
 * helpers for short coin figures and for replacing text between two markers in a document.
 */
#include "tools/balance/BalanceReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using balance::CastRow;

std::vector<CastRow> TwoKindsTwoSeeds() {
    std::vector<CastRow> rows;
    for (const char* kind : {"skilled", "weak"}) {
        // The seeds come in falling order, so that the grouping has to sort them.
        for (uint64_t seed : {2, 1}) {
            for (int c = 1; c <= 30; ++c) {
                CastRow r;
                r.kind = kind;
                r.seed = seed;
                r.cast = c;
                // In 30 casts the skilled player buys 15 times and the weak one 10 times, which
                // gives 2.00 and 3.00 casts per purchase. Comparing with a std::string compares
                // the text, not the pointers.
                r.bought = c % (kind == std::string("skilled") ? 2 : 3) == 0 ? 1 : 0;
                // Seed 1 opens the second sea at cast 11 and seed 2 at cast 12, hence the range
                // 11–12 in the table. The third sea is not reached.
                r.seasUnlocked = c >= static_cast<int>(10 + seed) ? 2 : 1;
                r.coinsEarned = 1000 * static_cast<int64_t>(seed);
                r.descentSeconds = 10;
                r.settleSeconds = 30;
                r.minutesTotal = static_cast<float>(c);
                r.nextPrice = 500;
                rows.push_back(r);
            }
        }
    }
    return rows;
}

TEST(BalanceReportTest, RunsGroupByKindInTheOrderSeenAndBySeed) {
    const balance::RunSet runs(TwoKindsTwoSeeds());
    ASSERT_EQ(runs.Kinds(), (std::vector<std::string>{"skilled", "weak"}));
    const auto weak = runs.RunsOf("weak");
    ASSERT_EQ(weak.size(), 2u);
    // Seed 1 comes first although seed 2 was added first. Kinds keep the order seen, but the runs
    // within a kind are sorted.
    EXPECT_EQ(weak[0].front().seed, 1u);
    EXPECT_EQ(weak[1].back().cast, 30);
    EXPECT_TRUE(runs.RunsOf("videos").empty());
}

TEST(BalanceReportTest, TablesGiveRangesOverTheSeedsPerKind) {
    const std::string md = balance::ReportTables(balance::RunSet(TwoKindsTwoSeeds()));
    EXPECT_NE(md.find("30 casts from a fresh install on 2 seeds"), std::string::npos) << md;
    EXPECT_NE(md.find("| | skilled | weak |"), std::string::npos) << md;
    // Both seeds agree here, so a single figure is printed instead of a range.
    EXPECT_NE(md.find("| casts per purchase, first 30 | 2.00 | 3.00 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| sea 2 opens at cast | 11–12 | 11–12 |"), std::string::npos) << md;
    EXPECT_NE(md.find("| sea 3 opens at cast | never | never |"), std::string::npos) << md;
    EXPECT_NE(md.find("| every upgrade bought at cast | never | never |"), std::string::npos) << md;
    EXPECT_NE(md.find("| coins per cast, last ten casts | 1.00 K–2.00 K | 1.00 K–2.00 K |"),
              std::string::npos)
        << md;
    EXPECT_NE(md.find("(casts 11–30, mean seconds)"), std::string::npos) << md;
    // The descent takes 10 of the 40 seconds of a cast, which is 25 %.
    EXPECT_NE(md.find("| descent | 10.0 s (25 %) | 10.0 s (25 %) |"), std::string::npos) << md;
    EXPECT_NE(md.find("| whole cast | 40.0 s | 40.0 s |"), std::string::npos) << md;
}

TEST(BalanceReportTest, ShortCoinsKeepsThreeFiguresWithAUnit) {
    // The number of decimals shrinks as the figure grows, so 12345 becomes 12.3 K and 430000
    // becomes 430 K. There is no unit above B, so 2.5e12 is written with four figures.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {950, "950"},        {1000, "1.00 K"},  {12345, "12.3 K"},
        {430000, "430 K"}, {1090000, "1.09 M"}, {7.8e9, "7.80 B"}, {2.5e12, "2500 B"},
    };
    for (const auto& [coins, text] : cases) EXPECT_EQ(balance::ShortCoins(coins), text) << coins;
}

TEST(BalanceReportTest, ReplaceBetweenSwapsOnlyTheLinesBetweenTheMarkers) {
    std::string doc = "intro\n<!-- a -->\nold\nlines\n<!-- b -->\noutro\n";
    ASSERT_TRUE(balance::ReplaceBetween(doc, "<!-- a -->", "<!-- b -->", "new\n"));
    EXPECT_EQ(doc, "intro\n<!-- a -->\nnew\n<!-- b -->\noutro\n");
    // The markers survive the first swap, so the same document can be updated again and again.
    ASSERT_TRUE(balance::ReplaceBetween(doc, "<!-- a -->", "<!-- b -->", "newer\n"));
    EXPECT_EQ(doc, "intro\n<!-- a -->\nnewer\n<!-- b -->\noutro\n");
    std::string missing = "no markers\n";
    // Without the markers the function returns false and leaves the text as it was.
    EXPECT_FALSE(balance::ReplaceBetween(missing, "<!-- a -->", "<!-- b -->", "x\n"));
    EXPECT_EQ(missing, "no markers\n");
}

} // namespace
