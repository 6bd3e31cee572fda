#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/scene/GameScene.h"

#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class BootTest : public ::testing::Test {
protected:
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
    harness.Boot(BuildGameScene);
    harness.Step(2);
    std::string first = engine::Store::GetString("LastAutoPopDailyTime");
    EXPECT_EQ(first, harness.clock().Now().ToString());

    // Back within the hour: the stored time stays.
    harness.clock().AdvanceMinutes(30);
    harness.Restart();
    harness.Step(2);
    EXPECT_EQ(engine::Store::GetString("LastAutoPopDailyTime"), first);

    // An hour after the first launch: the dialog opens by itself and the time is renewed.
    harness.clock().AdvanceMinutes(31);
    harness.Restart();
    harness.Step(2);
    EXPECT_EQ(engine::Store::GetString("LastAutoPopDailyTime"), harness.clock().Now().ToString());
}

TEST_F(BootTest, ClockSetBackDoesNotOpenTheOfflineDialog) {
    harness.Boot(BuildGameScene);
    harness.Step(2);
    std::string first = engine::Store::GetString("LastAutoPopDailyTime");
    harness.clock().AdvanceMinutes(-600);
    harness.Restart();
    harness.Step(2);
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
