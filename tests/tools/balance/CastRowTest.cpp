/*
 * Checks that a cast row survives the trip to a CSV line and back, and that reading a whole file
 * drops what is not a row. One fully filled sample feeds both tests: the first pins the exact
 * text, the second mixes good lines with bad ones.
 */
#include "tools/balance/CastRow.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using balance::BossResult;
using balance::CastRow;

CastRow Sample() {
    CastRow r;
    r.kind = "weak";
    r.seed = 12;
    r.cast = 7;
    // Too large for 32 bits, so a narrower coin field would show in the written line.
    r.coinsEarned = 1234567890123;
    r.coinsOther = 45;
    r.balanceAfterShopping = 99;
    r.nextPrice = 4000000;
    r.lineLevel = 17;
    r.capacityLevel = 14;
    r.offlineLevel = 12;
    r.seasUnlocked = 2;
    r.sea = 1;
    r.depth = 110;
    r.capacity = 15;
    r.fishCaught = 21;
    r.fishPassed = 40;
    r.frenzy = true;
    r.boss = BossResult::Won;
    r.bought = 3;
    r.videos = 2;
    r.castSeconds = 61.25f;
    r.startSeconds = 3.2f;
    r.descentSeconds = 9.5f;
    r.climbSeconds = 20;
    r.bossSeconds = 7.75f;
    r.riseSeconds = 2.5f;
    r.settleSeconds = 18.3f;
    r.breakMinutes = 90;
    r.minutesTotal = 432.5f;
    return r;
}

TEST(CastRowTest, ALineReadsBackAsTheRowItWasWrittenFrom) {
    const std::string line = balance::CsvLine(Sample());
    EXPECT_EQ(line, "weak,12,7,1234567890123,45,99,4000000,17,14,12,2,1,110,15,21,40,1,won,3,2,61.25,3.20,9."
                    "50,20.00,7.75,2.50,"
                    "18.30,90.0,432.50");
    const std::optional<CastRow> back = balance::ParseCsvLine(line);
    ASSERT_TRUE(back);
    // Writing the parsed row out again compares the 29 columns at once, and as text, so a float
    // such as 3.2f needs no tolerance.
    EXPECT_EQ(balance::CsvLine(*back), line);
    EXPECT_EQ(back->boss, BossResult::Won);
    EXPECT_TRUE(back->frenzy);
}

TEST(CastRowTest, AFileSkipsItsHeaderAndMalformedLines) {
    CastRow lost = Sample();
    lost.boss = BossResult::Lost;
    lost.frenzy = false;
    std::stringstream file;
    file << balance::CsvHeader() << '\n'
         << balance::CsvLine(Sample()) << '\n'
         << "weak,12,not a number" << '\n'
         << "" << '\n'
         << balance::CsvLine(lost) << '\n';
    const std::vector<CastRow> rows = balance::ReadCsv(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].boss, BossResult::Lost);
    EXPECT_FALSE(rows[1].frenzy);
    // This line has the full 29 columns and only its seed, x, is not a number, so a wrong column
    // count cannot be why it is refused.
    EXPECT_FALSE(balance::ParseCsvLine("weak,x,7,1,2,3,0,4,5,6,7,8,9,10,11,12,1,won,3,2,1,1,1,1,1,1,1,1,1"));
}

} // namespace
