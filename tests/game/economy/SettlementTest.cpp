/*
 * Plays the end of a fishing round, from the landed haul through the tally and the payout dialogs
 * back to Idle, and checks what is shown, logged and paid. A test first marks species as known,
 * then adds catches, ends the cast and steps frames until the dialog it waits for is up. Clicks
 * and video answers then move the popup chain on, and its index is back at 0 once the round is
 * over. Coins are read before the payout and compared afterwards, so the starting balance does not
 * matter.
 */
#include "tests/game/economy/SettlementFixture.h"

#include "game/economy/CoinText.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/ui/dialogs/RateUs.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fish/TriggerAnimator.h"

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
    // The digits are grouped with commas first and then a space goes between all characters, the
    // commas included: 1000 becomes "1,000" and then "1 , 0 0 0". Below 1000 there is no comma,
    // and a single digit gets no space.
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
    // The total has to be seen before the payout is awaited, otherwise a tally that was skipped
    // altogether would also pass.
    ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
    EXPECT_FALSE(IsShown("rewardCoin"));
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    EXPECT_FALSE(IsShown("SumEff/total"));
    // The rows stay in the list after the tally has closed, one for each of the two fish, so they
    // can still be counted here.
    EXPECT_EQ(game::SumEff::Instance()->paramList.size(), 2u);
    EXPECT_EQ(TextOf("rewardCoin/money"), "c      1 , 0 0 0");
}

TEST_F(SettlementTest, RunningTotalShowsTheSumSoFar) {
    Known(1);
    Known(2);
    // Caught in the other order: the rows go by species.
    Catch(2, 1600);
    // Species 1 was caught last but is counted first, so the first total is 400 and not 1600.
    Catch(1, 400);
    EndCast();
    ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
    EXPECT_EQ(TextOf("SumEff/total"), "c     + 4 0 0");
    // One interval brings the second row, and the extra 0.05 s puts the check safely past its
    // start. The total is then 400 + 1600 = 2000.
    harness.StepSeconds(game::SumEff::Instance()->interval + 0.05f);
    EXPECT_EQ(TextOf("SumEff/total"), "c     + 2 , 0 0 0");
}

// An empty haul does not skip the payout: the dialog opens with 0 and its click is still what
// leads the round back to Idle.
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

// The list is reused only if it already holds more rows than the round has prices; otherwise a
// full new set is added. Round one has 2 prices and makes 2 rows. Round two has 3 prices, 2 rows
// are not more than 3, so 3 are added and the list holds 5. Round three has 4 prices, 5 is more
// than 4, and nothing is made.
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
    // The addresses are kept only to prove in the last round that the very same row object is
    // still first in the list.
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
    // Read before the cast ends, so that a payment at any later point of the round shows up in the
    // difference.
    const int64_t before = Coins();
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + 250);
    // The haul must be empty and the chain back at its first step by now, or the next round would
    // start with this round's fish or in the middle of the popups.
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
    // The tripled sum is shown in short form: 250 + 150 = 400, times 3 is 1200, written "1.2K".
    EXPECT_EQ(TextOf("rewardCoin/moneyx3_02"), "1.2K");
    ASSERT_TRUE(Click("rewardCoin/doubleClick"));
    // The host tells the round's payout video by its number.
    EXPECT_EQ(LastVideoPlacement(), 5);
    // The click only asks for the video. Coins come with its completion, so the balance has not
    // moved yet.
    EXPECT_EQ(Coins(), before);
    VideoCompletes();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + 1200);
}

/// What the host does with the video the payout asked for.
enum class Answer { Fails, NeverAnswers, CompletesTwice };

// Runs the settlement fixture once per answer of the host, with the answer read through
// GetParam().
class VideoAnswerTest : public Settlement, public ::testing::WithParamInterface<Answer> {};

// The failing and the silent host share the checks after the switch, where the plain payout must
// still work. The double completion finishes inside its own case.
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
        // Half a minute passes without an answer, which must neither pay nor close the dialog by
        // itself.
        harness.StepSeconds(30);
        break;
    case Answer::CompletesTwice:
        VideoCompletes();
        // The repeated completion must change nothing: the balance rises by 3 * 250 = 750, not by
        // 1500.
        VideoCompletes();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(Coins(), before + 3 * earnings);
        EXPECT_EQ(chain().index, 0);
        EXPECT_EQ(control().gameState(), GameState::Idle);
        // The dialog has been used up by the video payout, so the plain payout checked below no
        // longer applies.
        return;
    }
    // Nothing paid, the dialog still up and usable: the plain payout still works.
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(IsShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Coins(), before + earnings);
}

// An answer added to the enum runs only if it is listed here as well, and it needs its own case in
// the switch.
INSTANTIATE_TEST_SUITE_P(Answers, VideoAnswerTest,
                         ::testing::Values(Answer::Fails, Answer::NeverAnswers, Answer::CompletesTwice));

// The player asks for the video but takes the plain payout before it is done. The 250 coins close
// the round, and the completion that comes in afterwards must neither add 750 nor start the chain
// again.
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
    // Leaves a second for anything the late completion might set off before the balance is read.
    harness.StepSeconds(1);
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(chain().index, 0);
}

// Gives every optional step a reason to appear: species 7 brings the new fish dialog and the
// bottle brings its own, followed by the cash reward and the rating request. The state must not be
// Idle until the last of them is closed.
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
    // No frame is stepped after the click, so the bottle has to close and the cash reward to open
    // within the click itself.
    EXPECT_FALSE(IsShown("Bottle"));
    ASSERT_TRUE(IsShown("rewardCash"));
    harness.Step(1);
    ASSERT_TRUE(Click("rewardCash/closs"));
    ASSERT_TRUE(StepUntilShown("RateUs"));
    EXPECT_NE(control().gameState(), GameState::Idle);
    ASSERT_TRUE(Click("RateUs/btnClose"));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(chain().index, 0);
    // The new species is unlocked by the end of the round and the bottle is cleared, so neither
    // can bring its dialog again next time.
    EXPECT_TRUE(game::PlayerData::IsUnlockFish(7));
    EXPECT_FALSE(haul().IsCatchedBottle());
}

TEST_F(SettlementTest, RoundWithoutNewSpeciesOrBottleSkipsTheirSteps) {
    Known(1);
    Catch(1, 100);
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    ASSERT_TRUE(Click("rewardCoin/click"));
    // Gathers over all frames of the wait. A dialog that flashed up for a single frame would be
    // missed by one look at the end.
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
    // Index 1 is the step reached by closing the payout. With its handlers removed nobody can move
    // the chain on, so it has to stay at 1 in state Sum and leave a warning in the log.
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

namespace settletest {
namespace {

/// The rows of the tally on show now, by their screen boxes.
std::vector<engine::Rect> ShownRows() {
    // Rows are kept in the list after use, so empty references and rows hidden by themselves or by
    // a parent are left out. The boxes are in list order.
    std::vector<engine::Rect> shown;
    for (const engine::Ref<game::SumEffParam>& row : game::SumEff::Instance()->paramList) {
        if (row && row->gameObject()->activeInHierarchy())
            shown.push_back(engine::RectTransform::Of(row->gameObject())->ScreenRect());
    }
    return shown;
}

TEST_F(SettlementTest, TallyRowsTakeTheirOwnPlacesAndNothingIsLeftWhenThePayoutOpens) {
    Known(1);
    for (int i = 0; i < 9; ++i) Catch(1, 10 + i);
    EndCast();
    ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
    // The largest number of rows seen together in one frame. It proves that the overlap check had
    // pairs to compare.
    std::size_t most = 0;
    while (!IsShown("rewardCoin")) {
        const std::vector<engine::Rect> rows = ShownRows();
        most = std::max(most, rows.size());
        for (std::size_t a = 0; a < rows.size(); ++a) {
            // Starting at a + 1 compares each pair once and no row with itself.
            for (std::size_t b = a + 1; b < rows.size(); ++b) {
                // The comparisons are strict, so rows that only touch do not overlap: with one
                // ending at y 40 and the next starting at 40, 40 < 40 is false.
                const bool overlap = rows[a].x < rows[b].xMax() && rows[b].x < rows[a].xMax() &&
                                     rows[a].y < rows[b].yMax() && rows[b].y < rows[a].yMax();
                ASSERT_FALSE(overlap) << "two rows of the tally lie over each other";
            }
        }
        // The condition holds at once, so the call serves only to let time move on between two
        // looks at the rows. Without it the loop would see the same frame forever.
        ASSERT_TRUE(harness.StepUntil([] { return true; }, 1));
    }
    // Rows started at 0, 0.3 and 0.6 s are all still up at 0.6 s, which gives the least count of
    // 3.
    EXPECT_GE(most, 3u) << "rows show a second each, one every 0.3 s";
    EXPECT_TRUE(ShownRows().empty()) << "a row stays behind the payout";
    EXPECT_FALSE(IsShown("SumEff/totalPlate"));
    EXPECT_FALSE(IsShown("SumEff/hurry"));
    EXPECT_FALSE(IsShown("SumEff/hurryHint"));
}

TEST_F(SettlementTest, ALongTallySaysATapHurriesItAndATapDoes) {
    struct Case {
        int fish;
        bool tapped;
        bool hinted;
        float atMost;       // seconds from the haul's landing to the payout
        const char* payout; // the payout: ten coins a fish
    };
    const float interval = game::SumEff::Instance()->interval;
    // With an interval of 0.3 s the limits for 30 fish are 30 * 0.3 + 2.5 = 11.5 s untapped and
    // 2.25 + 2.5 + 0.3 = 5.05 s tapped. The 9 s of an unhurried tally could not meet the second,
    // so the tap must really speed it up. Three fish are too few for the hint.
    const Case cases[] = {
        {3, false, false, 10, "c      3 0"},
        {30, false, true, 30 * interval + 2.5f, "c      3 0 0"},
        {30, true, true, 30 * interval * 0.25f + 2.5f + interval, "c      3 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fish) + (c.tapped ? " fish, tapped" : " fish"));
        Known(1);
        for (int i = 0; i < c.fish; ++i) Catch(1, 10);
        EndCast();
        ASSERT_TRUE(harness.StepUntil([&] { return IsShown("SumEff/total"); }, 2));
        EXPECT_EQ(IsShown("SumEff/hurryHint"), c.hinted);
        // Counted in frames and turned into seconds below at 60 frames a second, so the speed of
        // the machine running the test does not matter.
        const int start = engine::Time::frameCount;
        if (c.tapped) {
            ASSERT_TRUE(engine::UiTest::Click(harness.scene(), "SumEff/hurry"));
            EXPECT_TRUE(game::SumEff::Instance()->hurried());
            EXPECT_FALSE(IsShown("SumEff/hurryHint"));
        }
        ASSERT_TRUE(StepUntilShown("rewardCoin", 40));
        EXPECT_LE((engine::Time::frameCount - start) / 60.0f, c.atMost);
        EXPECT_EQ(TextOf("rewardCoin/money"), c.payout);
        // Each case must end at Idle, because the next one starts its round in the same scene.
        ASSERT_TRUE(Click("rewardCoin/click"));
        ASSERT_TRUE(StepUntilIdle());
    }
}

TEST_F(SettlementTest, TheThrownCatchShrinksOutOfSightInsteadOfHangingInTheSky) {
    Known(1);
    game::Fish* a = Catch(1, 10);
    game::Fish* b = Catch(1, 20);
    EndCast();
    ASSERT_TRUE(StepUntilShown("rewardCoin"));
    // The throw's arc lasts about three seconds from the haul.
    harness.StepSeconds(2);
    for (const game::Fish* fish : {a, b}) {
        // The scale of the animated child is checked, not that of the fish object, and it must be
        // exactly 0, since a small rest would still be drawn.
        EXPECT_EQ(fish->FishAni->transform()->localScale().x, 0) << "a thrown fish is still drawn";
    }
}

} // namespace
} // namespace settletest
