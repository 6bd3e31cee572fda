#include "EconomyHarness.h"

#include "game/economy/OfflineSystem.h"
#include "game/data/PowerData.h"
#include "game/economy/PowerSystem.h"

#include "engine/core/ApplicationPause.h"
#include "engine/platform/DateTime.h"

using namespace game;
using economy_test::EconomyTest;

namespace {

// The game in the background (a hidden tab, a locked phone) runs no frames; on the way back
// whatever the clock measures is credited at once.
class BackgroundTest : public EconomyTest {
protected:
    /// `power` units, the last refill now.
    void SeedEnergy(int power) {
        engine::Store::SetInt("PowerData_power", power);
        engine::Store::SetInt("PowerData_time", h.clock().Now().MinuteOfDay());
    }
    void Away(double minutes) {
        engine::ApplicationPause::Send(h.scene(), true);
        h.clock().AdvanceMinutes(minutes);
        engine::ApplicationPause::Send(h.scene(), false);
        h.Step(1);
    }
};

TEST_F(BackgroundTest, EnergyRefillsDueWhileAwayAreGrantedOnReturn) {
    SeedEnergy(25);
    Boot();
    Away(10);
    EXPECT_EQ(PowerData::GetPowerInt(), 30);
    EXPECT_EQ(TextOf("powerCount"), "30 / 30");
    EXPECT_FALSE(PowerSystem::Instance()->timerInvok);
    EXPECT_EQ(engine::UiTest::Find(h.scene(), "powerTimer"), nullptr);
}

TEST_F(BackgroundTest, TheEnergyCountdownGoesOnFromTheClock) {
    SeedEnergy(29);
    Boot();
    ASSERT_EQ(TextOf("powerTimer"), "2:59");
    // One minute away of a three-minute period: two minutes are left.
    Away(1);
    EXPECT_EQ(PowerData::GetPowerInt(), 29);
    EXPECT_TRUE(PowerSystem::Instance()->timerInvok);
    EXPECT_EQ(TextOf("powerTimer"), "1:59");
}

TEST_F(BackgroundTest, OfflineEarningsCountTheTimeAway) {
    // Offline level 7 earns 25 coins a minute, up to 180 minutes.
    engine::Store::SetInt("SkillData_Offline", 7);
    engine::Store::SetInt("Offline_Times", static_cast<int>(h.clock().Now().MinutesSinceEpoch()) - 10);
    Boot();
    ASSERT_EQ(OfflineSystem::Instance()->GetOfflineMoney(), 250);
    Away(30);
    EXPECT_EQ(OfflineSystem::Instance()->GetOfflineMoney(), 1000);
    EXPECT_EQ(TextOf("offlineMoney"), "1000");
    Away(300);
    EXPECT_EQ(OfflineSystem::Instance()->GetOfflineMoney(), 4500);
    EXPECT_FALSE(OfflineSystem::Instance()->showSlider);
}

TEST_F(BackgroundTest, GoingAwayAloneChangesNothing) {
    SeedEnergy(29);
    Boot();
    engine::ApplicationPause::Send(h.scene(), true);
    EXPECT_EQ(PowerData::GetPowerInt(), 29);
    EXPECT_TRUE(PowerSystem::Instance()->timerInvok);
}

} // namespace
