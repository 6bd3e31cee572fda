#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/scene/GameScene.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class BootTest : public ::testing::Test {
protected:
    /// The offline-earnings dialog is up.
    bool OfflineShown() { return engine::UiTest::Find(harness.scene(), "Offline") != nullptr; }

    engine::GameHarness harness;
};

TEST_F(BootTest, BootsIntoTheFirstIdleAndCountsIt) {
    harness.Boot(BuildGameScene);
    harness.Step(2);
    EXPECT_EQ(MainControl::Instance().gameState(), GameState::Idle);
    EXPECT_EQ(PlayerData::PlayCount, 1);
    // The loading overlay is gone after the first frame.
    EXPECT_EQ(harness.scene().Find("Loading"), nullptr);
}

TEST_F(BootTest, OfflineDialogTimeIsStoredOnFirstLaunchAndRenewedAfterAnHour) {
    // The first launch only stores the time: no dialog.
    harness.Boot(BuildGameScene);
    harness.Step(2);
    const std::string first = engine::Store::GetString("LastAutoPopDailyTime");
    EXPECT_EQ(first, harness.clock().Now().ToString());
    EXPECT_FALSE(OfflineShown());

    // Back within the hour (59 minutes): no dialog, the stored time stays.
    harness.clock().AdvanceMinutes(59);
    harness.Restart();
    harness.Step(2);
    EXPECT_FALSE(OfflineShown());
    EXPECT_EQ(engine::Store::GetString("LastAutoPopDailyTime"), first);

    // A full hour after the first launch: the dialog opens by itself and the time is renewed.
    harness.clock().AdvanceMinutes(1);
    harness.Restart();
    harness.Step(2);
    EXPECT_TRUE(OfflineShown());
    EXPECT_EQ(engine::Store::GetString("LastAutoPopDailyTime"), harness.clock().Now().ToString());

    // And the hour counts from that showing.
    harness.clock().AdvanceMinutes(30);
    harness.Restart();
    harness.Step(2);
    EXPECT_FALSE(OfflineShown());
}

TEST_F(BootTest, ClockSetBackDoesNotOpenTheOfflineDialog) {
    harness.Boot(BuildGameScene);
    harness.Step(2);
    const std::string first = engine::Store::GetString("LastAutoPopDailyTime");
    harness.clock().AdvanceMinutes(-600);
    harness.Restart();
    harness.Step(2);
    EXPECT_FALSE(OfflineShown());
    EXPECT_EQ(engine::Store::GetString("LastAutoPopDailyTime"), first);
}

} // namespace

#include "game/core/WorldCancasScale.h"

namespace {

TEST(WorldCancasScaleTest, FitsThePanelToTheCanvasHeight) {
    struct Case {
        float w, h, canvasHeight, width;
    };
    for (Case c : {Case{1080, 1920, 2340, 897.75f}, Case{1080, 1920, 1920, 1080}}) {
        EXPECT_NEAR(game::WorldCancasScale::FittedWidth(c.w, c.h, c.canvasHeight), c.width, 1e-3f) << c.canvasHeight;
    }
}

} // namespace
