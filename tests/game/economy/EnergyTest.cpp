/*
 * Checks how spent energy comes back over time: refills of 10 up to a ceiling of 30, with a period
 * of three minutes that becomes thirty once three refills are counted. Many tests write the
 * energy, the refill count and the minute of the last refill to the store, boot the real scene,
 * then compare stored values with the texts on screen. Seeding has to come before booting, because
 * refills due are granted at the start. The last two tests read the store through PowerData
 * without a scene.
 */
#include "EconomyHarness.h"

#include "game/core/MainControl.h"
#include "game/data/PowerData.h"
#include "game/economy/PowerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include <algorithm>
#include <limits>

using namespace game;
using economy_test::EconomyTest;

namespace {

class EnergyTest : public EconomyTest {
protected:
    // The last refill is kept as a minute of the day, so a time before midnight wraps by 1440:
    // 00:05 less 10 minutes is -5, stored as 1435. The wrap is applied once, which is how 1441
    // minutes away comes to look like one minute.
    void Seed(int power, int count, int minutesSinceRefill) {
        engine::Store::SetInt("PowerData_power", power);
        engine::Store::SetInt("PowerData_count", count);
        int minute = h.clock().Now().MinuteOfDay() - minutesSinceRefill;
        if (minute < 0) minute += 1440;
        engine::Store::SetInt("PowerData_time", minute);
    }
    bool TimerShown() { return engine::UiTest::Find(h.scene(), "powerTimer") != nullptr; }
    PowerSystem& Power() { return *PowerSystem::Instance(); }
};

TEST_F(EnergyTest, FreshStoreIsFullWithoutACountdown) {
    Boot();
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_EQ(TextOf("powerCount"), "30 / 30");
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Power().timerInvok);
}

TEST_F(EnergyTest, FirstSpentUnitComesBackAfterThreeMinutes) {
    Boot();
    // Spent directly: a first cast would pause the game time for its tutorial.
    ASSERT_TRUE(PowerData::GetPower());
    EXPECT_EQ(PowerData::GetPowerInt(), 29);
    EXPECT_EQ(TextOf("powerCount"), "29 / 30");
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(TextOf("powerTimer"), "2:59");
    // The odd half second keeps the later checks off the tick itself: 60.5 + 119 = 179.5 seconds
    // is still short of the 180 due, and one more second is past it.
    h.StepSeconds(60.5f);
    EXPECT_EQ(TextOf("powerTimer"), "1:59");
    h.StepSeconds(119);
    EXPECT_EQ(PowerData::GetPowerInt(), 29);
    h.StepSeconds(1);
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    // A timed refill also raises the count and stamps the current minute, from which the next
    // period is measured.
    EXPECT_EQ(engine::Store::GetInt("PowerData_count"), 1);
    EXPECT_EQ(engine::Store::GetInt("PowerData_time"), h.clock().Now().MinuteOfDay());
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Power().timerInvok);
}

// The stored count alone selects the long period; with the last refill at the current minute, all
// thirty minutes are still ahead.
TEST_F(EnergyTest, AfterThreeRefillsThePeriodIsThirtyMinutes) {
    Seed(20, 3, 0);
    Boot();
    EXPECT_EQ(PowerData::GetPowerTime(), 30);
    EXPECT_EQ(TextOf("powerTimer"), "29:59");
    h.StepSeconds(60.5f);
    EXPECT_EQ(TextOf("powerTimer"), "28:59");
}

TEST_F(EnergyTest, CountdownKeepsRunningWhileTheMainScreenIsHidden) {
    Boot();
    ASSERT_TRUE(PowerData::GetPower());
    // The refill must not depend on the main screen being active, so the screen goes off as soon
    // as the countdown has started.
    h.scene().Find("MainScreen")->SetActive(false);
    h.StepSeconds(180.5f);
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_FALSE(Power().timerInvok);
}

// One absence: what the store holds, how long ago the last refill was, and what the start must
// make of it. A refill adds 10, so 5 units and two refills give 25.
struct AbsenceCase {
    const char* name;
    int power, count, minutesAway;
    int expectedPower, expectedCount;
    bool countdown;
};

class AbsenceTest : public EnergyTest, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(AbsenceTest, RefillsDueAreGrantedAtStart) {
    const AbsenceCase& c = GetParam();
    Seed(c.power, c.count, c.minutesAway);
    Boot();
    EXPECT_EQ(PowerData::GetPowerInt(), c.expectedPower);
    EXPECT_EQ(engine::Store::GetInt("PowerData_count"), c.expectedCount);
    EXPECT_EQ(Power().timerInvok, c.countdown);
    EXPECT_EQ(TextOf("powerCount"), std::to_string(c.expectedPower) + " / 30");
}

// The case names become the ends of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Energy, AbsenceTest,
    ::testing::Values(
        // Three-minute periods: 10 minutes away is capped at 9, three periods: three refills.
        AbsenceCase{"shortPeriods", 0, 0, 10, 30, 3, false},
        // One period exactly is one refill; a minute short of it is none.
        AbsenceCase{"onePeriod", 0, 0, 3, 10, 1, true}, AbsenceCase{"notYetDueShort", 0, 0, 2, 0, 0, true},
        // Thirty-minute periods: an hour away gives two refills (60 and 30 are both a period or more).
        AbsenceCase{"longPeriods", 5, 3, 60, 25, 5, true}, AbsenceCase{"notYetDue", 5, 3, 29, 5, 3, true},
        // A 90-minute break refills an empty store completely.
        AbsenceCase{"breakOfThreePeriods", 0, 3, 90, 30, 6, false},
        // A day and one minute counts as one minute.
        AbsenceCase{"dayAndAMinute", 5, 3, 1441, 5, 3, true},
        // The catch-up loop does not look at the energy: a refill past full is still counted.
        AbsenceCase{"refillsPastFullStillCount", 25, 0, 10, 30, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The hour away counts only once the cast has taken a unit. Had the three refills been used up at
// the start, the cast would leave 29 and a running countdown.
TEST_F(EnergyTest, CastingFromFullAfterALongAbsenceRefillsAtOnce) {
    Seed(30, 0, 60);
    Boot();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_EQ(engine::Store::GetInt("PowerData_count"), 3);
    EXPECT_FALSE(Power().timerInvok);
}

TEST_F(EnergyTest, ANinetyMinuteBreakAfterPlayingTheStoreEmptyRefillsItCompletely) {
    Seed(30, 3, 0);
    Boot();
    // GetPower takes one unit and returns false once there is none, which ends the loop at 0.
    while (PowerData::GetPower()) {
    }
    ASSERT_EQ(PowerData::GetPowerInt(), 0);
    // The restart finds 90 minutes due, three periods of thirty: 3 x 10 units, and a count of 3 +
    // 3 = 6.
    h.clock().AdvanceMinutes(90);
    h.Restart();
    h.Step(2);
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_EQ(engine::Store::GetInt("PowerData_count"), 6);
    EXPECT_FALSE(Power().timerInvok);
    EXPECT_EQ(TextOf("powerCount"), "30 / 30");
}

TEST_F(EnergyTest, NoEnergyKeepsThePanelAndStartsNothing) {
    Seed(0, 5, 0);
    Boot();
    // The press itself succeeds; it is the cast that is refused, so the panel, the state and the
    // events are checked after it.
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    EXPECT_EQ(PowerData::GetPowerInt(), 0);
    EXPECT_NE(engine::UiTest::Find(h.scene(), "StartPanel"), nullptr);
    EXPECT_EQ(MainControl::Instance().gameState(), GameState::Idle);
    EXPECT_TRUE(Events("tidewick_RB_game_start").empty());
}

TEST_F(EnergyTest, ExtraRefillLeavesTheBookkeepingAlone) {
    // Seven minutes into the period, a refill that stamped the time anew would show up in the
    // comparison below.
    Seed(0, 5, 7);
    Boot();
    const int time = engine::Store::GetInt("PowerData_time");
    Power().ReAddPowerWithOutTime();
    EXPECT_EQ(PowerData::GetPowerInt(), 10);
    EXPECT_EQ(engine::Store::GetInt("PowerData_count"), 5);
    EXPECT_EQ(engine::Store::GetInt("PowerData_time"), time);
    EXPECT_EQ(TextOf("powerCount"), "10 / 30");
    Power().ReAddPowerWithOutTime();
    Power().ReAddPowerWithOutTime();
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Power().timerInvok);
}

TEST_F(EnergyTest, TimedRefillNeverPassesTheMaximum) {
    Seed(25, 0, 0);
    Boot();
    Power().ReAddPower();
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
}

// 00:05 is minute 5 and the refill was at minute 1430: 5 - 1430 + 1440 = 15. A count of 3 selects
// thirty-minute periods, whose ceiling of 90 leaves the 15 untouched.
TEST_F(EnergyTest, ElapsedTimeWrapsAtMidnight) {
    h.clock().Set({2025, 6, 2, 0, 5, 0, 0});
    engine::Store::SetInt("PowerData_count", 3);
    engine::Store::SetInt("PowerData_time", 23 * 60 + 50);
    EXPECT_EQ(PowerData::GetTime(), 15);
}

// Stored values at the ends of the int range (a damaged or edited save) are read as the nearest
// value they can mean: the arithmetic never overflows and the player sees 0 to 30.
TEST_F(EnergyTest, StoredValuesAtTheEndsOfTheIntRangeAreReadAsTheNearestSensibleOnes) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    h.clock().Set({2025, 6, 2, 12, 0, 0, 0});
    struct Case {
        const char* what;
        int power;
        int count;
        int time;
        int powerRead;
        int periodAfterARefill;
        int elapsedRead;
    };
    // Noon is minute 720, so the rows storing 720 have nothing elapsed. With a count of 3, an
    // unusable time reads as 90, three periods of thirty.
    const Case cases[] = {
        {"power far above full", kMax, 0, 720, 30, 3, 0},
        {"power far below empty", kMin, 0, 720, 0, 3, 0},
        {"refill count at the top", 5, kMax, 720, 5, 30, 0},
        {"refill count far negative", 5, kMin, 720, 5, 3, 0},
        {"refill time far negative", 5, 3, kMin, 5, 30, 90},
        {"refill time far ahead", 5, 3, kMax, 5, 30, 90},
    };
    for (const Case& c : cases) {
        engine::Store::SetInt("PowerData_power", c.power);
        engine::Store::SetInt("PowerData_count", c.count);
        engine::Store::SetInt("PowerData_time", c.time);
        EXPECT_EQ(PowerData::GetPowerInt(), c.powerRead) << c.what;
        EXPECT_EQ(PowerData::GetTime(), c.elapsedRead) << c.what;
        // The refill builds on the value as read, not as stored: far below empty gives 0 + 10 =
        // 10. The count must survive its increment too, as one more than the largest int would
        // overflow.
        PowerData::RestorePower();
        EXPECT_EQ(PowerData::GetPowerInt(), std::min(c.powerRead + 10, 30)) << c.what;
        EXPECT_GE(engine::Store::GetInt("PowerData_count"), 1) << c.what;
        EXPECT_EQ(PowerData::GetPowerTime(), c.periodAfterARefill) << c.what;
    }
}

} // namespace
