/*
 * Checks the reward box: which items a draw queues, when cash is given, and what a press on the
 * box opens. Counters rise with the draws until an interval is reached, and the intervals and cash
 * bounds come from the band, a row of the cash table chosen by the player's balance. The tests set
 * counters, queue and balance by hand on the booted scene, call the draw directly and read back
 * the box's fields and BoxData. Where the shipped table would not pin down the result, a temporary
 * asset folder with its own table is put in place before the boot.
 */
#include "tests/game/economy/SettlementFixture.h"

#include "game/bridge/AnalysisController.h"
#include "game/data/BoxData.h"
#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/BoxManager.h"
#include "game/foundation/Debuger.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/testing/CleanState.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace settletest {
namespace {

using game::BoxData;
using game::BoxEnum;
using game::BoxManager;

/// The reward box with its counters back at the start of a run and an empty queue.
class RewardBoxTest : public Settlement {
protected:
    // Booting may already have touched the queue and counters, so they are reset after the base
    // set-up. The index returns to 0 because draws only move it forward. The bottle guide is
    // marked as seen to keep the first cash round out, and logging is on because some tests look
    // for messages.
    void SetUp() override {
        Settlement::SetUp();
        box().dataQueue.clear();
        box().coinCount = box().cashCount = box().goldHookCount = 0;
        box().index = 0;
        game::GuideData::IsGuidedCatchBottle(true);
        game::Debuger::EnableLog = true;
    }
    // The log switch and the install kind are static and outlive the scene, so they are put back
    // for the next test.
    void TearDown() override {
        game::Debuger::EnableLog = false;
        game::AnalysisController::MustNonOrganic(false);
        Settlement::TearDown();
    }
    BoxManager& box() { return *BoxManager::Instance(); }
    const game::BoxDataC& band0() { return BoxData::Instance().DataList()[0]; }
    bool BoxShown() { return IsShown("RewardBoxUI/BoxManager/box"); }
};

// The count has to reach the interval before a coin is due, so the coin comes one draw later: with
// an interval of 4 the counts go 1, 2, 3, 4, then the fifth draw queues the coin and returns the
// count to 0.
TEST_F(RewardBoxTest, CoinBoxComesAfterItsIntervalOfIdles) {
    const int interval = band0().coinInterval;
    ASSERT_GT(interval, 0);
    for (int i = 0; i < interval; ++i) {
        box().RandomItem();
        EXPECT_EQ(box().coinCount, i + 1);
    }
    EXPECT_EQ(std::count(box().dataQueue.begin(), box().dataQueue.end(), BoxEnum::coin), 0);
    box().RandomItem();
    EXPECT_EQ(box().dataQueue.front(), BoxEnum::coin);
    EXPECT_EQ(box().coinCount, 0);
    harness.Step(1);
    EXPECT_TRUE(BoxShown());
}

// Two items fill the queue. The draw then leaves the counters alone as well, so such an idle does
// not bring a later item closer.
TEST_F(RewardBoxTest, FullQueueDrawsNothing) {
    box().dataQueue = {BoxEnum::coin, BoxEnum::goldHook};
    box().coinCount = 2;
    box().goldHookCount = 3;
    box().RandomItem();
    EXPECT_EQ(box().dataQueue.size(), 2u);
    EXPECT_EQ(box().coinCount, 2);
    EXPECT_EQ(box().goldHookCount, 3);
    harness.Step(1);
    EXPECT_TRUE(BoxShown());
}

// EndRandomItem takes one item off the front per call; the draw before it changes nothing on a
// full queue. The frame stepped after each call lets the box's visibility follow the queue.
TEST_F(RewardBoxTest, RoundStartDropsTheFrontItemAndHidesAnEmptyBox) {
    box().dataQueue = {BoxEnum::coin, BoxEnum::goldHook};
    box().RandomItem();
    box().EndRandomItem();
    harness.Step(1);
    EXPECT_EQ(box().dataQueue.front(), BoxEnum::goldHook);
    EXPECT_TRUE(BoxShown());
    box().EndRandomItem();
    harness.Step(1);
    EXPECT_TRUE(box().dataQueue.empty());
    EXPECT_FALSE(BoxShown());
}

// Cash is due but not given, which the log reports. The count then stands at 1, the number seeded
// in the store, where a cash given would leave 0.
TEST_F(RewardBoxTest, CashDueForAnOrganicInstallIsWithheld) {
    engine::Store::SetInt("BSetBoxData_RemeberCashNum", 1);
    box().cashCount = band0().cashInterval;
    box().RandomItem();
    EXPECT_TRUE(harness.LogContains("金满"));
    EXPECT_EQ(box().cashCount, 1);
    EXPECT_FALSE(BoxData::Instance().GetIsCashShow());
}

// The stored number ends one behind the counter: with an interval of 3, three draws leave
// cashCount at 3 and the stored number at 2.
TEST_F(RewardBoxTest, CashCountIsRememberedBelowItsInterval) {
    const int interval = band0().cashInterval;
    for (int i = 0; i < interval; ++i) box().RandomItem();
    EXPECT_EQ(box().cashCount, interval);
    EXPECT_EQ(BoxData::Instance().RemeberCashNum(), interval - 1);
}

TEST_F(RewardBoxTest, FirstCashOfABandUsesItsFirstBoundsThenTheUsualOnes) {
    game::AnalysisController::MustNonOrganic(true);
    const game::BoxDataC& row = band0();
    ASSERT_NE(row.minFirstCashCount, 0);
    box().cashCount = row.cashInterval;
    box().RandomItem();
    ASSERT_TRUE(BoxData::Instance().GetIsCashShow());
    const float first = game::MoneyData::Instance()->GetBoxGoldMoney();
    EXPECT_GE(first, row.minFirstCashCount);
    EXPECT_LE(first, row.maxFirstCashCount);
    EXPECT_EQ(box().cashCount, 0);

    // Clearing the flag makes the next check prove a second grant. The band has given its first
    // cash by now, so the usual bounds apply.
    BoxData::Instance().SetIsCashShow(false);
    box().cashCount = row.cashInterval;
    box().RandomItem();
    ASSERT_TRUE(BoxData::Instance().GetIsCashShow());
    const float later = game::MoneyData::Instance()->GetBoxGoldMoney();
    EXPECT_GE(later, row.minCashCount);
    EXPECT_LE(later, row.maxCashCount);
}

struct BandCase {
    float cash;
    int band;
};

class CashBandTest : public RewardBoxTest, public ::testing::WithParamInterface<BandCase> {};

// A band reaches up to its maxCount inclusive: a balance just above it is in the next band.
TEST_P(CashBandTest, TheBalanceChoosesTheBandOfTheCyclesAndTheCash) {
    const BandCase& c = GetParam();
    game::AnalysisController::MustNonOrganic(true);
    game::MoneyData::Instance()->SetGoldMoney(c.cash);
    const auto& bands = BoxData::Instance().DataList();
    ASSERT_GT(bands.size(), 2u);
    box().cashCount = 100; // cash is due in every band
    // One draw both moves the index to the band of the balance and grants that band's cash: from
    // index 0, a balance of 50.01 goes straight to band 2.
    box().RandomItem();
    EXPECT_EQ(box().index, c.band);
    EXPECT_EQ(box().coinCount, 1);
    // The first cash of the band comes from its own first bounds.
    const game::BoxDataC& row = bands[static_cast<std::size_t>(c.band)];
    ASSERT_TRUE(BoxData::Instance().GetIsCashShow());
    const float drawn = game::MoneyData::Instance()->GetBoxGoldMoney();
    EXPECT_GE(drawn, row.minFirstCashCount);
    EXPECT_LE(drawn, row.maxFirstCashCount);
    // The mark is kept under a key ending in the band index, so each band has a first cash of its
    // own.
    EXPECT_EQ(engine::Store::GetInt("BSetBoxData_FirstGet_" + std::to_string(c.band)), 1);
}

// The balances lie on the limits 10 and 50 and a hundredth to either side: 10.0 stays in band 0,
// 10.01 falls in band 1.
INSTANTIATE_TEST_SUITE_P(Boundaries, CashBandTest,
                         ::testing::Values(BandCase{0.0f, 0}, BandCase{9.99f, 0}, BandCase{10.0f, 0},
                                           BandCase{10.01f, 1}, BandCase{49.99f, 1}, BandCase{50.0f, 1},
                                           BandCase{50.01f, 2}));

// A falling balance does not take the index back: 10.01 sets it to 1 and 9.99 leaves it there,
// although from index 0 a balance of 9.99 stays in band 0.
TEST_F(RewardBoxTest, TheBandOnlyMovesForwardDuringARun) {
    game::MoneyData::Instance()->SetGoldMoney(10.01f);
    box().RandomItem();
    EXPECT_EQ(box().index, 1);
    game::MoneyData::Instance()->SetGoldMoney(9.99f);
    box().RandomItem();
    EXPECT_EQ(box().index, 1);
}

// The cash counter starts at 0, so it is not the interval that makes this cash due, but the unseen
// bottle guide, the play count of 2 and the install kind together.
TEST_F(RewardBoxTest, SecondIdleOfAFreshNonOrganicInstallIsTheFirstCashRound) {
    game::GuideData::IsGuidedCatchBottle(false);
    game::AnalysisController::MustNonOrganic(true);
    game::PlayerData::PlayCount = 2;
    box().RandomItem();
    EXPECT_TRUE(box().FirstShowCash);
    EXPECT_TRUE(BoxData::Instance().GetIsCashShow());
    EXPECT_EQ(box().cashCount, 0);

    // The same round for an organic install: no tutorial round, no cash.
    BoxData::Instance().SetIsCashShow(false);
    game::AnalysisController::MustNonOrganic(false);
    // The first draw left FirstShowCash true, so this one must also turn it off again.
    box().RandomItem();
    EXPECT_FALSE(box().FirstShowCash);
    EXPECT_FALSE(BoxData::Instance().GetIsCashShow());
}

// Asking marks the band: the first call answers false and leaves a mark that the next call finds.
// Marking band 3 does not touch band 4.
TEST_F(RewardBoxTest, FirstGetIsFalseOnlyTheFirstTimePerBand) {
    EXPECT_FALSE(BoxData::Instance().isFirstGet(3));
    EXPECT_TRUE(BoxData::Instance().isFirstGet(3));
    EXPECT_FALSE(BoxData::Instance().isFirstGet(4));
}

/// The reward box over a "cashinfo" of the test's own (the other tables as shipped).
class OwnCashInfoTest : public RewardBoxTest {
protected:
    // Supplies the whole JSON text of the table. It is called from SetUp and not from a
    // constructor, where the derived override could not be reached yet.
    virtual std::string CashInfo() const = 0;
    // The folder is filled and made an asset root before the base set-up, so that the scene boots
    // on the test's own table.
    void SetUp() override {
        // The process id and the test name keep test runs in parallel out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("tidewick_coinbox_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Jsons");
        const std::filesystem::path shipped = std::filesystem::path(TIDEWICK_ASSETS_DIR) / "Jsons";
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::filesystem::copy_file(entry.path(), root / "Jsons" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Replaces the copied table. The temporary stream is flushed and closed at the end of this
        // statement, before the boot can read the file.
        std::ofstream(root / "Jsons" / "cashinfo.json") << CashInfo();
        engine::CleanState::UseAssetRoots({root.string(), TIDEWICK_GENERATED_ASSETS_DIR});
        RewardBoxTest::SetUp();
    }
    void TearDown() override {
        RewardBoxTest::TearDown();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

/// Coin factors that are single values, each row and map its own, so the coins of a box
/// follow from the tables alone.
class CoinBoxTest : public OwnCashInfoTest {
protected:
    // Row r, map m: factor r + (m + 1) / 8 (exact in binary), the same at both ends.
    std::string CashInfo() const override {
        std::string rows;
        const char* bands[] = {R"("minCount": 0, "maxCount": 10)", R"("minCount": 10, "maxCount": 50)",
                               R"("minCount": 50, "maxCount": 80)", R"("minCount": 80, "maxCount": 90)",
                               R"("minCount": 90, "maxCount": 100000)"};
        for (int r = 0; r < 5; ++r) {
            // The comma goes before each row but the first, as JSON allows none after the last.
            rows += std::string(r ? "," : "") + "{" + bands[r] +
                    R"(, "cashInterval": 3, "coinInterval": 4, "goldHookInterval": 8, "minCashCount": 0.5,
                        "maxCashCount": 1.5, "minFirstCashCount": 3, "maxFirstCashCount": 5)";
            for (int m = 0; m < 4; ++m) {
                // The keys are numbered from 1 and the maps from 0, hence m + 1. Row 2, map 2 gets
                // 2 + 3 / 8 = 2.375; an eighth needs three decimals at most, so the six that
                // to_string prints lose nothing.
                const std::string factor = std::to_string(r + (m + 1) / 8.0);
                const std::string n = std::to_string(m + 1);
                rows += ", \"minCoinCount" + n + "\": " + factor + ", \"maxCoinCount" + n + "\": " + factor;
            }
            rows += "}";
        }
        return "{\"data\": [" + rows + "]}";
    }
};

/// A middle band without cash: whether cash may be given is decided by the first band
/// that holds the balance, limits included.
class CashlessBandTest : public OwnCashInfoTest {
protected:
    std::string CashInfo() const override {
        std::string rows;
        // Neighbouring rows share their limits, so balances of exactly 10 and 50 each lie in two
        // rows. The interval of 0 makes the middle row the one without cash.
        const char* bands[] = {R"("minCount": 0, "maxCount": 10, "cashInterval": 3)",
                               R"("minCount": 10, "maxCount": 50, "cashInterval": 0)",
                               R"("minCount": 50, "maxCount": 100000, "cashInterval": 5)"};
        for (int r = 0; r < 3; ++r) {
            rows += std::string(r ? "," : "") + "{" + bands[r] +
                    R"(, "coinInterval": 4, "goldHookInterval": 8, "minCashCount": 0.5, "maxCashCount": 1.5,
                        "minFirstCashCount": 0, "maxFirstCashCount": 0,
                        "minCoinCount1": 0.2, "maxCoinCount1": 0.3, "minCoinCount2": 0.2, "maxCoinCount2": 0.3,
                        "minCoinCount3": 0.2, "maxCoinCount3": 0.3, "minCoinCount4": 0.2, "maxCoinCount4": 0.3})";
        }
        return "{\"data\": [" + rows + "]}";
    }
};

TEST_F(CashlessBandTest, CashDueIsGivenOnlyWhereTheFirstBandHoldingTheBalanceHasCash) {
    struct Case {
        float cash;
        bool given;
    };
    // 50.0 lies in rows 1 and 2; row 1 comes first and has no cash, so it is withheld. 50.01 lies
    // in row 2 alone and is given.
    const Case cases[] = {{9.99f, true}, {10.0f, true}, {10.01f, false}, {50.0f, false}, {50.01f, true}};
    game::AnalysisController::MustNonOrganic(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        // Log, index and flag are reset for each case, or a message or grant left by an earlier
        // one would pass for this one's.
        harness.ClearLog();
        box().index = 0;
        BoxData::Instance().SetIsCashShow(false);
        game::MoneyData::Instance()->SetGoldMoney(c.cash);
        box().cashCount = 100;
        box().RandomItem();
        EXPECT_EQ(BoxData::Instance().GetIsCashShow(), c.given);
        EXPECT_EQ(harness.LogContains("金满"), !c.given);
    }
}

// Levels 16 and 17 sit on either side of a row change, as 16 / 17 is 0 and 17 / 17 is 1 in whole
// numbers. 4235.625 must give 4235, so the fraction is cut, not rounded. The last amount needs
// more precision than a float has: near 328 million its steps are 32.
TEST_F(CoinBoxTest, CoinsAreTheRowsMapFactorTimesTheThreeUpgradePricesTruncated) {
    struct Case {
        int level;
        int map;
        int64_t coins;
    };
    // Shipped prices: line level 1 70, 16 3100, 17 3600, 34 140000, 51 3700000, 68 73000000;
    // capacity level 1 75; offline level 1 90. The row is the line level / 17.
    const std::vector<Case> cases = {
        {1, 0, 29},          // row 0, map 0: 0.125 x (70 + 75 + 90) = 29.375
        {16, 1, 816},        // row 0, map 1: 0.25 x 3265 = 816.25
        {17, 0, 4235},       // row 1, map 0: 1.125 x 3765 = 4235.625
        {34, 2, 332891},     // row 2, map 2: 2.375 x 140165 = 332891.875
        {51, 3, 12950577},   // row 3, map 3: 3.5 x 3700165 = 12950577.5
        {68, 3, 328500742},  // row 4, map 3: 4.5 x 73000165 = 328500742.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::MapData::Index(3);
        game::MapData::SetIndex(c.map);
        game::SkillData::Instance().SetDeeplevel(c.level);
        // Reading the level back tells a level that was not taken from a wrong coin amount.
        ASSERT_EQ(game::SkillData::Instance().GetDeeplevel(), c.level);
        box().dataQueue = {BoxEnum::coin};
        box().OnBtnClick();
        EXPECT_EQ(game::BoxCoinData::money, c.coins);
        EXPECT_TRUE(IsShown("BoxCoin"));
        EXPECT_EQ(TextOf("BoxCoin/money"), game::ToPriceString(c.coins));
        // Closed again, so that the next case sees the dialog opened by its own press.
        Find("BoxCoin")->SetActive(false);
    }
}

// A press goes by the front item and leaves both in the queue; taking one off is the work of
// EndRandomItem.
TEST_F(RewardBoxTest, PressingTheBoxOpensTheFrontItemsDialog) {
    box().dataQueue = {BoxEnum::goldHook, BoxEnum::coin};
    box().RandomItem();
    harness.Step(1);
    ASSERT_TRUE(Click("RewardBoxUI/BoxManager/box"));
    EXPECT_TRUE(IsShown("GoldHook"));
    EXPECT_EQ(box().dataQueue.size(), 2u);
    // This kind opens no dialog, and the press ends in a log message.
    box().dataQueue = {BoxEnum::crash};
    box().OnBtnClick();
    EXPECT_TRUE(harness.LogContains("Lost BoxEnum"));
}

} // namespace
} // namespace settletest
