#include "tests/game/economy/SettlementFixture.h"

#include "game/economy/CoinText.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/ui/dialogs/RateUs.h"

#include "engine/ui/Text.h"

#include <vector>

namespace settletest {
namespace {

using game::GameState;

class SettlementTest : public Settlement {};

TEST(SpacedThousandsTest, GroupsThenSpacesEveryCharacter) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "9 9 9"},
        {1000, "1 , 0 0 0"},
        {12345, "1 2 , 3 4 5"},
        {1234567, "1 , 2 3 4 , 5 6 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::SpacedThousands(c.amount), c.text) << c.amount;
}

TEST_F(SettlementTest, TallyCountsEveryRowThenOpensThePayout) {
    Known(1);
    Known(2);
    Catch(1, 400);
    Catch(2, 600);
    EndCast();
    ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
    EXPECT_FALSE(IsShown("rewardCoin"));
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    EXPECT_FALSE(IsShown("SumEff/total"));
    EXPECT_EQ(game::SumEff::Instance()->paramList.size(), 2u);
    EXPECT_EQ(TextOf("rewardCoin/money"), "c      1 , 0 0 0");
}

TEST_F(SettlementTest, RunningTotalShowsTheSumSoFar) {
    Known(1);
    Known(2);
    // Caught in the other order: the rows go by species.
    Catch(2, 1600);
    Catch(1, 400);
    EndCast();
    ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
    EXPECT_EQ(TextOf("SumEff/total"), "c     + 4 0 0");
    harness.StepSeconds(game::SumEff::Instance()->interval + 0.05f);
    EXPECT_EQ(TextOf("SumEff/total"), "c     + 2 , 0 0 0");
}

TEST_F(SettlementTest, EmptyHaulStillPaysNothingAndReturnsToIdle) {
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    EXPECT_TRUE(game::SumEff::Instance()->paramList.empty());
    EXPECT_EQ(TextOf("rewardCoin/money"), "c      0");
    const int64_t before = Coins();
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before);
}

TEST_F(SettlementTest, RowsAreReusedOnlyWhenThereAreMoreThanPrices) {
    for (int species : {1, 2, 3, 4, 5}) Known(species);
    auto round = [&](std::vector<int> species) {
        for (int s : species) Catch(s, 10);
        EndCast();
        ASSERT_TRUE(StepUntilShown("rewardCoin"));
        ASSERT_TRUE(Click("rewardCoin/click"));
        ASSERT_TRUE(StepUntilIdle());
    };
    round({1, 2});
    std::vector<game::SumEffParam*> firstRows;
    for (auto& row : game::SumEff::Instance()->paramList) firstRows.push_back(row.get());
    round({1, 2, 3});
    ASSERT_EQ(game::SumEff::Instance()->paramList.size(), 5u);
    round({1, 2, 3, 4});
    EXPECT_EQ(game::SumEff::Instance()->paramList.size(), 5u);
    EXPECT_EQ(game::SumEff::Instance()->paramList[0].get(), firstRows[0]);
}

TEST_F(SettlementTest, FullRoundPaysTheHaulOnceAndComesBackToIdle) {
    Known(3);
    Catch(3, 250);
    const int64_t before = Coins();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(haul().TotalCount(), 0);
    EXPECT_EQ(chain().index, 0);
    EXPECT_TRUE(harness.LogContains("This Count Sum Pop UI All Over"));
    EXPECT_EQ(harness.host().CountCalls("showInterstitial"), 1);
}

TEST_F(SettlementTest, VideoTriplesThePayout) {
    Known(3);
    Catch(3, 250);
    Catch(3, 150);
    const int64_t before = Coins();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    EXPECT_EQ(TextOf("rewardCoin/moneyx3_02"), "1.2K");
    ASSERT_TRUE(Click("rewardCoin/doubleClick"));
    // The host tells the round's payout video by its number.
    EXPECT_EQ(LastVideoPlacement(), 5);
    EXPECT_EQ(Coins(), before);
    VideoCompletes();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + 1200);
}

/// What the host does with the video the payout asked for.
enum class Answer { Fails, NeverAnswers, CompletesTwice };

class VideoAnswerTest : public Settlement, public ::testing::WithParamInterface<Answer> {};

TEST_P(VideoAnswerTest, PaysAtMostOnceAndNeverLosesThePayout) {
    Known(3);
    Catch(3, 250);
    const int64_t earnings = 250;
    const int64_t before = Coins();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/doubleClick"));
    switch (GetParam()) {
    case Answer::Fails:
        VideoFails();
        break;
    case Answer::NeverAnswers:
        harness.StepSeconds(30);
        break;
    case Answer::CompletesTwice:
        VideoCompletes();
        VideoCompletes();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(Coins(), before + 3 * earnings);
        EXPECT_EQ(chain().index, 0);
        EXPECT_EQ(control().gameState(), GameState::Idle);
        return;
    }
    // Nothing paid, the dialog still up and usable: the plain payout still works.
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(IsShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + earnings);
}

INSTANTIATE_TEST_SUITE_P(Answers, VideoAnswerTest,
                         ::testing::Values(Answer::Fails, Answer::NeverAnswers, Answer::CompletesTwice));

TEST_F(SettlementTest, PlainPayoutThenLateVideoDoesNotPayAgain) {
    Known(3);
    Catch(3, 250);
    const int64_t before = Coins();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/doubleClick"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    VideoCompletes();
    harness.StepSeconds(1);
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(chain().index, 0);
}

TEST_F(SettlementTest, ChainRunsItsStepsInOrderAndEndsAtIdle) {
    Known(1);
    Catch(1, 100);
    Catch(7, 100); // a species the player has not caught before
    CatchBottle();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilShown("NewFish"));
    EXPECT_EQ(TextOf("NewFish/fishName"), game::GameData::FishInfoDic().At(7).name);
    ASSERT_TRUE(Click("NewFish/click"));
    ASSERT_TRUE(StepUntilShown("Bottle"));
    ASSERT_TRUE(Click("Bottle/click"));
    EXPECT_FALSE(IsShown("Bottle"));
    ASSERT_TRUE(IsShown("rewardCash"));
    harness.Step(1);
    ASSERT_TRUE(Click("rewardCash/closs"));
    ASSERT_TRUE(StepUntilShown("RateUs"));
    EXPECT_NE(control().gameState(), GameState::Idle);
    ASSERT_TRUE(Click("RateUs/btnClose"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(chain().index, 0);
    EXPECT_TRUE(game::PlayerData::IsUnlockFish(7));
    EXPECT_FALSE(haul().IsCatchedBottle());
}

TEST_F(SettlementTest, RoundWithoutNewSpeciesOrBottleSkipsTheirSteps) {
    Known(1);
    Catch(1, 100);
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    bool skippedShown = false;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            skippedShown = skippedShown || IsShown("NewFish") || IsShown("Bottle") || IsShown("RateUs");
            return control().gameState() == GameState::Idle;
        },
        5));
    EXPECT_FALSE(skippedShown);
    EXPECT_FALSE(game::RateUs::Rated);
}

TEST_F(SettlementTest, StepWithoutHandlersStopsTheChainWithAWarning) {
    chain().SumPopList[1].call.clear();
    Known(1);
    Catch(1, 100);
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    harness.StepSeconds(2);
    EXPECT_TRUE(harness.LogContains("Pop === 1 ==== is Nil"));
    EXPECT_EQ(chain().index, 1);
    EXPECT_EQ(control().gameState(), GameState::Sum);
}

} // namespace
} // namespace settletest
