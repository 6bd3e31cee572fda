/*
 * Checks the coins that build up while the player is away and while the game runs. The store holds
 * the offline level and the minute of the last collection; start-up turns the minutes since then
 * into an amount, capped at 180 minutes, and the running game adds a small step every ten seconds.
 * Seeding therefore comes before Boot. Tests move the clock to change the time away and step
 * frames to drive the steps, then compare the amount, the slider and the animator's ceiling flag.
 */
#include "EconomyHarness.h"

#include "game/economy/OfflineSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include <limits>

using namespace game;
using economy_test::EconomyTest;

namespace {

// Offline level 7 earns 25 coins a minute: 4 coins per 10-second step, 4,500 at the ceiling.
constexpr int kLevel = 7;
// The tests write a ten-second step as kRate / 6, an integer division: 25 / 6 is 4, so six steps
// add 24 coins, not 25.
constexpr int64_t kRate = 25;

class OfflineEarningsTest : public EconomyTest {
protected:
    // Minutes since the epoch, not of the day as for energy, so the stored value also tells days
    // apart.
    int Now() { return static_cast<int>(h.clock().Now().MinutesSinceEpoch()); }
    /// Boots with the last collection `minutesAgo` minutes before now (negative: in the future).
    void BootAfter(int minutesAgo) {
        engine::Store::SetInt("SkillData_Offline", kLevel);
        engine::Store::SetInt("Offline_Times", Now() - minutesAgo);
        Boot();
    }
    OfflineSystem& Offline() { return *OfflineSystem::Instance(); }
    bool SliderShown() { return engine::UiTest::Find(h.scene(), "sliderParent") != nullptr; }
    // Reads the animator's flag, which is separate from `showSlider`; tests check both so that the
    // picture and the accrual agree.
    bool AtCeiling() { return Offline().sliderAni->GetBool("Enter"); }
};

TEST_F(OfflineEarningsTest, FreshStoreStartsTheAccrualNow) {
    Boot();
    // The default of -1 tells a missing entry from a written one: start-up must have stored the
    // current minute itself.
    EXPECT_EQ(engine::Store::GetInt("Offline_Times", -1), Now());
    EXPECT_EQ(Offline().GetOfflineMoney(), 0);
    EXPECT_EQ(TextOf("offlineMoney"), "0");
    EXPECT_TRUE(Offline().showSlider);
    EXPECT_TRUE(SliderShown());
    EXPECT_FALSE(AtCeiling());
}

TEST_F(OfflineEarningsTest, AmountAtStartCoversTheMinutesAwayAndGrowsEveryTenSeconds) {
    BootAfter(45);
    // 45 minutes at 25 coins are 1,125, shown shortened as 1.1K. The amount holds at 9.9 seconds,
    // then goes to 1,129 at 10.1 and 1,133 at 20.1.
    EXPECT_EQ(Offline().GetOfflineMoney(), 45 * kRate);
    EXPECT_EQ(TextOf("offlineMoney"), "1.1K");
    h.StepSeconds(9.9f);
    EXPECT_EQ(Offline().GetOfflineMoney(), 45 * kRate);
    h.StepSeconds(0.2f);
    EXPECT_EQ(Offline().GetOfflineMoney(), 45 * kRate + kRate / 6);
    h.StepSeconds(10);
    EXPECT_EQ(Offline().GetOfflineMoney(), 45 * kRate + 2 * (kRate / 6));
}

TEST_F(OfflineEarningsTest, SliderFillsOncePerStep) {
    BootAfter(10);
    engine::Image* slider = Offline().slider.get();
    h.StepSeconds(5);
    EXPECT_NEAR(slider->fillAmount, 0.5f, 0.03f);
    h.StepSeconds(4.5f);
    EXPECT_NEAR(slider->fillAmount, 0.95f, 0.03f);
    // This reaches 10.5 seconds, half a second into the second step, so the fill has started over
    // near 0.05.
    h.StepSeconds(1);
    EXPECT_LT(slider->fillAmount, 0.1f);
}

struct AwayCase {
    const char* name;
    int minutesAgo;
    int64_t expected;
    bool accruing;
};

class AwayTest : public OfflineEarningsTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, CeilingHoldsOneHundredEightyMinutes) {
    const AwayCase& c = GetParam();
    BootAfter(c.minutesAgo);
    EXPECT_EQ(Offline().GetOfflineMoney(), c.expected);
    EXPECT_EQ(Offline().showSlider, c.accruing);
    EXPECT_EQ(AtCeiling(), !c.accruing);
    // Long enough for exactly one step: 179 minutes go from 4,475 to 4,479, while an amount
    // already at the ceiling must stay at 4,500.
    h.StepSeconds(10.5f);
    EXPECT_EQ(Offline().GetOfflineMoney(), c.accruing ? c.expected + kRate / 6 : c.expected);
}

INSTANTIATE_TEST_SUITE_P(Offline, AwayTest,
                         ::testing::Values(AwayCase{"justBelowTheCeiling", 179, 179 * kRate, true},
                                           AwayCase{"atTheCeiling", 180, 180 * kRate, false},
                                           AwayCase{"fourHours", 240, 180 * kRate, false},
                                           // A clock set back 10 minutes counts 1,430 minutes: the ceiling
                                           // applies, and the accrual started for it stops at its first step.
                                           AwayCase{"clockSetBack", -10, 180 * kRate, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineEarningsTest, AccrualStopsAtTheCeiling) {
    // 179 minutes and 50 seconds' worth is two steps below the ceiling.
    BootAfter(179);
    const int64_t ceiling = 180 * kRate;
    ASSERT_TRUE(h.StepUntil([&] { return Offline().GetOfflineMoney() >= ceiling; }, 200));
    // One more frame lets the accrual notice the ceiling and hide the slider before the checks.
    h.Step();
    EXPECT_FALSE(Offline().showSlider);
    EXPECT_FALSE(SliderShown());
    EXPECT_TRUE(AtCeiling());
    // The wait only promises at least 4,500, and steps of 4 from 4,475 do not land on it exactly,
    // so the test keeps whatever was reached and checks that 30 more seconds leave it alone.
    const int64_t reached = Offline().GetOfflineMoney();
    h.StepSeconds(30);
    EXPECT_EQ(Offline().GetOfflineMoney(), reached);
}

TEST_F(OfflineEarningsTest, AccrualKeepsRunningWhileTheMainScreenIsHidden) {
    BootAfter(45);
    h.scene().Find("MainScreen")->SetActive(false);
    h.StepSeconds(30.5f);
    EXPECT_EQ(Offline().GetOfflineMoney(), 45 * kRate + 3 * (kRate / 6));
}

TEST_F(OfflineEarningsTest, CollectingRestartsTheAccrual) {
    BootAfter(240);
    // Moves the clock away from the boot minute, so the stamp checked below can only match if
    // collecting wrote a new one.
    h.clock().AdvanceMinutes(3);
    Offline().ResetOffline();
    EXPECT_EQ(engine::Store::GetInt("Offline_Times"), Now());
    EXPECT_EQ(Offline().GetOfflineMoney(), 0);
    EXPECT_EQ(TextOf("offlineMoney"), "0");
    EXPECT_EQ(Offline().slider->fillAmount, 0.0f);
    EXPECT_TRUE(SliderShown());
    EXPECT_FALSE(AtCeiling());
    h.StepSeconds(10.1f);
    EXPECT_EQ(Offline().GetOfflineMoney(), kRate / 6);
    // A restart of the game counts from the collection.
    h.clock().AdvanceMinutes(20);
    h.Restart();
    h.Step(2);
    // The amount is worked out afresh from the stamp: 20 minutes give 500, and the 4 coins of the
    // step before the restart are not added on top.
    EXPECT_EQ(OfflineSystem::Instance()->GetOfflineMoney(), 20 * kRate);
}

TEST_F(OfflineEarningsTest, ShowMarksTheCeilingOnceEnoughTimeHasPassed) {
    BootAfter(170);
    EXPECT_FALSE(AtCeiling());
    h.clock().AdvanceMinutes(10);
    // No frame runs after the clock moves from 170 to 180 minutes, so the flag has to be set by
    // Show itself.
    Offline().Show();
    EXPECT_TRUE(AtCeiling());
}

// A stored minute at either end of the int range: long ago earns the ceiling, far ahead of
// the clock earns nothing; neither overflows nor pays a negative amount.
TEST_F(OfflineEarningsTest, AStoredMinuteAtTheEndsOfTheIntRangeEarnsTheCeilingOrNothing) {
    struct Case {
        int stored;
        int64_t amount;
        bool atCeiling;
    };
    // Compare the clock set back by ten minutes above, which earns the full 4,500: a stamp this
    // far ahead earns 0 and leaves the ceiling flag off.
    const Case cases[] = {
        {std::numeric_limits<int>::min(), 180 * kRate, true},
        {std::numeric_limits<int>::max(), 0, false},
    };
    for (const Case& c : cases) {
        engine::Store::SetInt("SkillData_Offline", kLevel);
        engine::Store::SetInt("Offline_Times", c.stored);
        Boot();
        EXPECT_EQ(Offline().GetOfflineMoney(), c.amount) << c.stored;
        EXPECT_EQ(AtCeiling(), c.atCeiling) << c.stored;
        // The calculation called directly with the stored minute must agree with the amount
        // start-up arrived at.
        EXPECT_EQ(Offline().OffLineMoney(c.stored), c.amount) << c.stored;
        h.Restart();
    }
}

} // namespace
