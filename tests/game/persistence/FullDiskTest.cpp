/*
 * Runs the whole game on a SQLite store in a one-megabyte filesystem, fills it, and follows the
 * coins through refused saves to the file on disk. Payments go through MoneyManager, the store
 * keeps count of what it could not write, and SaveNotice tells the player once that saving stopped
 * and once that it works again. The steps build on each other: the disk must be full before the
 * notice is checked, and freed before the retry.
 */
#include "game/economy/MoneyData.h"
#include "game/economy/MoneyManager.h"
#include "game/scene/GameScene.h"
#include "game/ui/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/SqliteStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/testing/SmallFilesystem.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The real game on the real store, on a small disk that fills up while the player earns coins.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    }
    // False both when the banner object cannot be found and when it or a parent is inactive.
    bool BannerShown() {
        engine::GameObject* banner = engine::GameObject::Find("saveNotice");
        return banner && banner->activeInHierarchy();
    }
    std::string BannerText() { return engine::UiTest::TextOf(h.scene(), "saveNotice/Text"); }
    // Counts lines that contain the part, so a shorter part also matches the longer message with
    // its reason.
    int Logged(const std::string& part) {
        return static_cast<int>(
            std::count_if(h.logLines().begin(), h.logLines().end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    engine::GameHarness h;
};

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndEverythingIsSavedWhenSpaceReturns) {
    // Declared before the store so that it is destroyed after it, even when an assertion returns
    // early.
    engine::SmallFilesystem disk(1024 * 1024);
    if (!disk.ok()) GTEST_SKIP() << "no small filesystem can be mounted here: " << disk.why();
    const std::string path = (disk.path() / "progress.db").string();
    auto store = engine::SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    int64_t coins = 0;
    {
        // The game saves to the small disk while this lives.
        engine::Services onDisk({.store = store.get()});
        h.Boot(game::BuildGameScene);
        h.Step(2);
        EXPECT_FALSE(BannerShown());

        disk.Fill();
        game::MoneyManager* money = game::MoneyManager::Instance();
        ASSERT_NE(money, nullptr);
        // Filling the disk need not stop the very next write, so the loop goes on until one is
        // refused; the limit of 500 keeps it from running for ever.
        for (int i = 0; i < 500 && engine::Store::UnsavedCount() == 0; ++i) {
            money->CallBackAMoney(1, 1);
            // Unrelated keys take the last free pages, as the game's many keys would.
            engine::Store::SetString("probe" + std::to_string(i), std::string(1024, 'p'));
        }
        ASSERT_GT(engine::Store::UnsavedCount(), 0u) << "the disk never filled";
        // Paid while saves are already being refused, so this amount can reach the file only
        // through a later retry.
        money->CallBackAMoney(5000, 1);
        coins = game::MoneyData::Instance()->GetMoney();
        h.Step(1);
        EXPECT_TRUE(BannerShown());
        EXPECT_EQ(BannerText(), game::SaveNotice::kNotSaving);
        EXPECT_EQ(Logged("Progress is not being saved: database or disk is full"), 1);

        // More refused changes and retries say nothing more.
        money->CallBackAMoney(7, 1);
        h.StepSeconds(3);
        EXPECT_EQ(Logged("Progress is not being saved"), 1);
        EXPECT_EQ(Logged("Store: cannot save"), 1);
        EXPECT_EQ(game::MoneyData::Instance()->GetMoney(), coins + 7) << "the game goes on with what it earned";
        // Comes on top of the 3 seconds above, so the banner's full showing time has surely
        // passed.
        h.StepSeconds(game::SaveNotice::kShowSeconds);
        EXPECT_FALSE(BannerShown()) << "told once, not for ever";

        disk.Free();
        // The extra tenth of a second carries the clock past the next retry.
        h.StepSeconds(game::SaveNotice::kRetrySeconds + 0.1f);
        EXPECT_EQ(engine::Store::UnsavedCount(), 0u);
        EXPECT_TRUE(BannerShown());
        EXPECT_EQ(BannerText(), game::SaveNotice::kSavedAgain);
    }
    // Closed only after the services that borrow its pointer are gone, and before the same file is
    // opened again.
    store.reset();
    auto reopened = engine::SqliteStore::Open(path);
    ASSERT_NE(reopened, nullptr);
    // Read through a fresh connection, so the value comes from the file and not from the game's
    // memory. If coins was 5010, the text must be 5017, with the 7 earned on the full disk
    // included.
    EXPECT_EQ(reopened->GetString("_money"), std::to_string(coins + 7));
}

} // namespace
