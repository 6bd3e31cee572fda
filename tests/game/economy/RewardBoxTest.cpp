#include "tests/game/economy/SettlementFixture.h"

#include "game/bridge/AnalysisController.h"
#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/BoxData.h"
#include "game/economy/BoxManager.h"
#include "game/foundation/Debuger.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>

namespace settletest {
namespace {

using game::BoxData;
using game::BoxEnum;
using game::BoxManager;

/// The reward box with its counters back at the start of a run and an empty queue.
class RewardBoxTest : public Settlement {
protected:
    void SetUp() override {
        Settlement::SetUp();
        box().dataQueue.clear();
        box().coinCount = box().cashCount = box().goldHookCount = 0;
        box().index = 0;
        game::GuideData::IsGuidedCatchBottle(true);
        game::Debuger::EnableLog = true;
    }
    void TearDown() override {
        game::Debuger::EnableLog = false;
        game::AnalysisController::MustNonOrganic(false);
        Settlement::TearDown();
    }
    BoxManager& box() { return *BoxManager::Instance(); }
    const game::BoxDataC& band0() { return BoxData::Instance().DataList()[0]; }
    bool BoxShown() { return IsShown("RewardBoxUI/BoxManager/box"); }
};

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

TEST_F(RewardBoxTest, CashDueForAnOrganicInstallIsWithheld) {
    engine::Store::SetInt("BSetBoxData_RemeberCashNum", 1);
    box().cashCount = band0().cashInterval;
    box().RandomItem();
    EXPECT_TRUE(harness.LogContains("金满"));
    EXPECT_EQ(box().cashCount, 1);
    EXPECT_FALSE(BoxData::Instance().GetIsCashShow());
}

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

    BoxData::Instance().SetIsCashShow(false);
    box().cashCount = row.cashInterval;
    box().RandomItem();
    ASSERT_TRUE(BoxData::Instance().GetIsCashShow());
    const float later = game::MoneyData::Instance()->GetBoxGoldMoney();
    EXPECT_GE(later, row.minCashCount);
    EXPECT_LE(later, row.maxCashCount);
}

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
    box().RandomItem();
    EXPECT_FALSE(box().FirstShowCash);
    EXPECT_FALSE(BoxData::Instance().GetIsCashShow());
}

TEST_F(RewardBoxTest, FirstGetIsFalseOnlyTheFirstTimePerBand) {
    EXPECT_FALSE(BoxData::Instance().isFirstGet(3));
    EXPECT_TRUE(BoxData::Instance().isFirstGet(3));
    EXPECT_FALSE(BoxData::Instance().isFirstGet(4));
}

TEST_F(RewardBoxTest, CoinBoxUsesTheRowOfTheLineLevelAndTheFactorsOfTheMap) {
    struct Case {
        int level;
        int map;
        std::size_t row;
    };
    const std::vector<Case> cases = {{1, 0, 0}, {16, 1, 0}, {17, 0, 1}, {34, 2, 2}};
    for (const Case& c : cases) {
        game::MapData::Index(3);
        game::MapData::SetIndex(c.map);
        game::SkillData& skills = game::SkillData::Instance();
        skills.SetDeeplevel(c.level);
        ASSERT_EQ(skills.GetDeeplevel(), c.level);
        const auto& row = BoxData::Instance().DataList().at(c.row);
        const float lows[] = {row.minCoinCount1, row.minCoinCount2, row.minCoinCount3, row.minCoinCount4};
        const float highs[] = {row.maxCoinCount1, row.maxCoinCount2, row.maxCoinCount3, row.maxCoinCount4};
        const double prices = static_cast<double>(skills.GetDeepData(c.level).price +
                                                  skills.GetFishData(skills.GetFishlevel()).price +
                                                  skills.GetOfflineData(skills.GetOfflinelevel()).price);
        box().dataQueue = {BoxEnum::coin};
        box().OnBtnClick();
        EXPECT_GE(game::BoxCoinData::money, static_cast<int64_t>(std::trunc(lows[c.map] * prices)))
            << c.level;
        EXPECT_LE(game::BoxCoinData::money, static_cast<int64_t>(std::trunc(highs[c.map] * prices)))
            << c.level;
        EXPECT_TRUE(IsShown("BoxCoin"));
        Find("BoxCoin")->SetActive(false);
    }
}

TEST_F(RewardBoxTest, PressingTheBoxOpensTheFrontItemsDialog) {
    box().dataQueue = {BoxEnum::goldHook, BoxEnum::coin};
    box().RandomItem();
    harness.Step(1);
    ASSERT_TRUE(Click("RewardBoxUI/BoxManager/box"));
    EXPECT_TRUE(IsShown("GoldHook"));
    EXPECT_EQ(box().dataQueue.size(), 2u);
    box().dataQueue = {BoxEnum::crash};
    box().OnBtnClick();
    EXPECT_TRUE(harness.LogContains("Lost BoxEnum"));
}

} // namespace
} // namespace settletest
