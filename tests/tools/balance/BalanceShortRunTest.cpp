#include "tools/balance/BalanceRun.h"
#include "tools/balance/RunSummary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A new skilled player on plain rewards, through the real game: it is never stuck, buys an
// upgrade after one of its first three casts and never waits more than eight casts for the
// next. The long run with every kind of player is `scripts/balance`.
TEST(BalanceShortRunTest, ASkilledNewPlayerUpgradesEarlyAndOftenAndIsNeverStuck) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers make every frame several times dearer: fewer casts, the same rules.
    constexpr int kDefaultCasts = 30;
#else
    constexpr int kDefaultCasts = 100;
#endif
    // TIDEWICK_BALANCE_CASTS=N plays another number (the shuffled runs of CI play a few).
    const char* asked = std::getenv("TIDEWICK_BALANCE_CASTS");
    const int kCasts = asked && std::atoi(asked) > 0 ? std::atoi(asked) : kDefaultCasts;
    balance::RunOptions options;
    options.kind = balance::Skilled();
    options.casts = kCasts;
    options.seed = 1;
    options.assetsDir = TIDEWICK_ASSETS_DIR;
    options.generatedDir = TIDEWICK_GENERATED_ASSETS_DIR;
    const balance::RunResult run = balance::PlayRun(options);

    EXPECT_EQ(run.trapped, "");
    ASSERT_EQ(static_cast<int>(run.rows.size()), kCasts);
    const balance::RunSummary summary = balance::Summarise(run.rows);
    EXPECT_GE(summary.firstPurchaseCast, 1);
    EXPECT_LE(summary.firstPurchaseCast, 3);
    EXPECT_LE(summary.longestWaitFirst100, 8);
    // What was bought stays bought, cast after cast.
    int line = 1;
    for (const balance::CastRow& row : run.rows) {
        EXPECT_GE(row.lineLevel, line) << "cast " << row.cast;
        line = row.lineLevel;
    }
    RecordProperty("line_level_at_end", std::to_string(run.rows.back().lineLevel));
    std::printf("balance short run: %d casts, line level %d, longest wait %d casts, %.1f hours of play\n",
                kCasts, run.rows.back().lineLevel, summary.longestWaitFirst100, summary.hoursWithBreaks);
}

} // namespace
