/*
 * Plays the game's dialogs in a headless harness and checks what each one shows, pays, costs and
 * leaves behind. A test sets up balances or catches, opens a dialog through the shared
 * PopUIManager, taps buttons by their scene path, steps simulated time and then reads labels,
 * balances and recorded calls. Dialogs are found before they open, so a continuation can be
 * injected and counted when the dialog closes. Rewarded videos finish only when a test says so,
 * which separates what a tap does from what a completed video does. Closing is animated, so checks
 * on a closed dialog usually follow a time step.
 */
#include "tests/game/economy/SettlementFixture.h"

#include "game/data/BoxData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/BoxManager.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/OfflineSystem.h"
#include "game/data/PowerData.h"
#include "game/ui/dialogs/Cash2Coin.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/RateUs.h"
#include "game/ui/dialogs/rewardCoin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <string>
#include <vector>

namespace settletest {
namespace {

using game::PopUIEnum;

class DialogsTest : public Settlement {
protected:
    game::PopUIManager& pop() { return *game::PopUIManager::Instance(); }
    // The layer is an object of its own beside the dialogs, so a dialog can be shown while this is
    // false.
    bool LayerUp() { return IsShown("PopUI"); }
    // Goes straight to the manager, past any button or chain that would normally lead to the
    // dialog, then runs one step so that checks see the dialog after an update.
    void Open(PopUIEnum id) {
        pop().ShowUI(id);
        harness.Step(1);
    }
};

TEST_F(DialogsTest, CloseLocksTheButtonsSoASecondTapDoesNothing) {
    int continued = 0;
    auto* payout = dynamic_cast<game::rewardCoin*>(pop().Find(PopUIEnum::rewardCoin));
    ASSERT_NE(payout, nullptr);
    // The continuation runs when the payout closes; counting it shows whether extra taps would
    // have closed the dialog twice.
    payout->Inject([&] { ++continued; });
    Open(PopUIEnum::rewardCoin);
    ASSERT_TRUE(LayerUp());
    ASSERT_TRUE(Click("rewardCoin/click"));
    EXPECT_FALSE(engine::UiTest::FindButton(harness.scene(), "rewardCoin/click")->interactable);
    // The first tap has locked both buttons, so a tap on either is refused while the closing
    // animation still shows the dialog.
    EXPECT_FALSE(Click("rewardCoin/click"));
    EXPECT_FALSE(Click("rewardCoin/doubleClick"));
    EXPECT_TRUE(IsShown("rewardCoin"));
    // The margin of 0.05 s carries the clock just past the end of the closing animation.
    harness.StepSeconds(game::PopUIBase::kAniTime + 0.05f);
    EXPECT_FALSE(IsShown("rewardCoin"));
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(continued, 1);
    // Opened again, its buttons work again.
    Open(PopUIEnum::rewardCoin);
    EXPECT_TRUE(engine::UiTest::FindButton(harness.scene(), "rewardCoin/click")->interactable);
}

TEST_F(DialogsTest, ClosingDialogStillTurnsTheLayerOffUnderTheNextOne) {
    Open(PopUIEnum::goldHook);
    ASSERT_TRUE(Click("GoldHook/closs"));
    // The second dialog opens while the first is still in its closing animation. When that
    // animation ends, it turns off the shared layer although the new dialog is up, and the new
    // dialog must stay shown and usable.
    Open(PopUIEnum::repower);
    harness.StepSeconds(game::PopUIBase::kAniTime + 0.05f);
    EXPECT_FALSE(LayerUp());
    EXPECT_TRUE(IsShown("RePower"));
    EXPECT_TRUE(Click("RePower/closs"));
}

TEST_F(DialogsTest, OnlyRewardDialogsChime) {
    struct Case {
        PopUIEnum id;
        const char* root;
        bool chimes;
    };
    // Every dialog identifier: the six reward dialogs chime once, the others open silently.
    const std::vector<Case> cases = {
        {PopUIEnum::setting, "Setting", false},      {PopUIEnum::rewardCoin, "rewardCoin", true},
        {PopUIEnum::crash, "RedeemUI", true},        {PopUIEnum::goldHook, "GoldHook", true},
        {PopUIEnum::BoxCoin, "BoxCoin", true},       {PopUIEnum::bottle, "Bottle", false},
        {PopUIEnum::rewardCash, "rewardCash", true}, {PopUIEnum::newFish, "NewFish", false},
        {PopUIEnum::offline, "Offline", true},       {PopUIEnum::archive, "Archive", false},
        {PopUIEnum::repower, "RePower", false},      {PopUIEnum::cash2coin, "Cash2Coin", false},
        {PopUIEnum::rateUs, "RateUs", false},        {PopUIEnum::redeemUI2, "RedeemUI2", false}};
    Catch(7, 10); // the species card has a species to show
    auto chimes = [this] {
        // Counts only play commands for the reward clip, so other sounds a dialog starts do not
        // matter.
        int n = 0;
        for (const auto& command : harness.audio().commands()) {
            if (command.op == engine::HeadlessAudioDevice::Op::Play && command.clip == "Sounds/Reward") ++n;
        }
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // The device keeps its commands from case to case; without clearing them, the count would
        // include chimes of earlier dialogs.
        harness.audio().ClearCommands();
        Open(c.id);
        EXPECT_EQ(chimes(), c.chimes ? 1 : 0);
        // Hidden directly instead of through its close button, so no closing animation runs on
        // into the next case.
        if (engine::GameObject* open = Find(c.root)) open->SetActive(false);
    }
}

TEST_F(DialogsTest, DialogWithoutAnimatorClosesInTheSameFrame) {
    int continued = 0;
    auto* payout = dynamic_cast<game::rewardCoin*>(pop().Find(PopUIEnum::rewardCoin));
    payout->Inject([&] { ++continued; });
    // With no animator there is no animation to wait for, so the continuation, the dialog and the
    // layer are all checked without a step after the tap.
    payout->ani = nullptr;
    Open(PopUIEnum::rewardCoin);
    ASSERT_TRUE(engine::UiTest::Press(harness.scene(), "rewardCoin/click"));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsShown("rewardCoin"));
    EXPECT_FALSE(LayerUp());
}

TEST_F(DialogsTest, FirstPayoutShowsTheAdButtonWhateverTheReadiness) {
    auto* payout = dynamic_cast<game::rewardCoin*>(pop().Find(PopUIEnum::rewardCoin));
    // False means the hint has not been seen yet. In that state the ad button stays up even when
    // told that no video is ready, and the loading sign stays hidden.
    game::GuideData::IsGuidedClearFish(false);
    Open(PopUIEnum::rewardCoin);
    payout->isReady(false);
    EXPECT_TRUE(IsShown("rewardCoin/doubleClick"));
    EXPECT_FALSE(IsShown("rewardCoin/loadingVideoGo"));
    Find("rewardCoin")->SetActive(false);

    // Once the hint has been seen, readiness decides.
    game::GuideData::IsGuidedClearFish(true);
    // Same call as above, opposite result: with the hint seen, an unready video swaps the ad
    // button for the loading sign, and readiness brings the button back.
    Open(PopUIEnum::rewardCoin);
    payout->isReady(false);
    EXPECT_FALSE(IsShown("rewardCoin/doubleClick"));
    EXPECT_TRUE(IsShown("rewardCoin/loadingVideoGo"));
    payout->isReady(true);
    EXPECT_TRUE(IsShown("rewardCoin/doubleClick"));
}

TEST_F(DialogsTest, UnknownIdentifierOpensNothing) {
    // 99 matches no dialog, and the log line must name the number that was asked for.
    pop().ShowUI(static_cast<PopUIEnum>(99));
    EXPECT_TRUE(harness.LogContains("PopUIManager: no dialog for 99"));
}

TEST_F(DialogsTest, OneVideoPaysTenTimesOnEverySpeciesCard) {
    Catch(7, 10);
    Catch(8, 10);
    Catch(9, 10);
    const auto& fish = game::GameData::FishInfoDic();
    // Summed before the cards open, because the single video has to cover all three species.
    const int64_t rewards = fish.At(7).unlockReward + fish.At(8).unlockReward + fish.At(9).unlockReward;
    const int64_t before = Coins();
    Open(PopUIEnum::newFish);
    EXPECT_EQ(TextOf("NewFish/fishName"), fish.At(7).name);
    EXPECT_EQ(TextOf("NewFish/moneyx3_02"), game::ToPriceString(fish.At(7).unlockReward * 10));
    ASSERT_TRUE(Click("NewFish/doubleClick"));
    EXPECT_EQ(LastVideoPlacement(), 6); // the species card's video
    VideoCompletes();
    EXPECT_EQ(TextOf("NewFish/fishName"), fish.At(8).name);
    // These two taps move through the remaining cards without asking for a video, so the call
    // count stays at one while each card still pays ten times its reward.
    ASSERT_TRUE(Click("NewFish/doubleClick"));
    ASSERT_TRUE(Click("NewFish/doubleClick"));
    EXPECT_EQ(harness.host().CountCalls("showRewardedVideo"), 1);
    harness.StepSeconds(1);
    EXPECT_EQ(Coins(), before + 10 * rewards);
    EXPECT_FALSE(IsShown("NewFish"));
    for (int id : {7, 8, 9}) EXPECT_TRUE(game::PlayerData::IsUnlockFish(id));

    // The next showing needs its own video.
    haul().Clear();
    Catch(10, 10);
    Open(PopUIEnum::newFish);
    ASSERT_TRUE(Click("NewFish/doubleClick"));
    // The count runs over the whole test, so two means exactly one more video for this showing.
    EXPECT_EQ(harness.host().CountCalls("showRewardedVideo"), 2);
}

TEST_F(DialogsTest, RareSpeciesCardShowsItsMarker) {
    Catch(101, 10);
    Open(PopUIEnum::newFish);
    EXPECT_TRUE(IsShown("NewFish/rare"));
    ASSERT_TRUE(Click("NewFish/click"));
    harness.StepSeconds(1);
    EXPECT_FALSE(IsShown("NewFish"));
}

TEST_F(DialogsTest, BoxCoinPaysTheEvenPartAfterAVideoAndHidesTheBox) {
    // Odd on purpose: the label shows the full 1001, but the payout is the even part, 1000.
    game::BoxCoinData::money = 1001;
    game::BoxManager::Instance()->dataQueue = {game::BoxEnum::coin};
    game::BoxManager::Instance()->self->SetActive(true);
    const int64_t before = Coins();
    Open(PopUIEnum::BoxCoin);
    EXPECT_EQ(TextOf("BoxCoin/money"), game::ToPriceString(1001));
    ASSERT_TRUE(Click("BoxCoin/closs"));
    harness.StepSeconds(1);
    // Closing without the video pays nothing, and the offer is still there to open again.
    EXPECT_EQ(Coins(), before);
    Open(PopUIEnum::BoxCoin);
    ASSERT_TRUE(Click("BoxCoin/click"));
    EXPECT_EQ(LastVideoPlacement(), 2); // the coin box's video
    VideoCompletes();
    harness.StepSeconds(1);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_FALSE(IsShown("RewardBoxUI/BoxManager/box"));
    // Paying out hides the box but leaves its entry in the queue.
    EXPECT_EQ(game::BoxManager::Instance()->dataQueue.size(), 1u);
}

TEST_F(DialogsTest, GoldHookAfterAVideoMakesTheNextCastGold) {
    Open(PopUIEnum::goldHook);
    ASSERT_TRUE(Click("GoldHook/click"));
    // The tap only asks for the video; the gold cast is granted when the video completes.
    EXPECT_FALSE(game::BoxData::Instance().GetIsDouble());
    VideoCompletes();
    EXPECT_TRUE(game::BoxData::Instance().GetIsDouble());
    harness.StepSeconds(1);
    EXPECT_FALSE(IsShown("GoldHook"));
}

TEST_F(DialogsTest, CashToCoinsTakesOneDollarForAnEvenOffer) {
    game::MoneyData::Instance()->SetGoldMoney(5.0f);
    const int64_t before = Coins();
    const game::SkillData& skills = game::SkillData::Instance();
    const double price = static_cast<double>(skills.GetDeepData(skills.GetDeeplevel()).price);
    Open(PopUIEnum::cash2coin);
    const int64_t coin = dynamic_cast<game::Cash2Coin*>(pop().Find(PopUIEnum::cash2coin))->coin;
    // The offer is not one fixed number, so it is held to a range of 0.9 to 1.2 times the price at
    // the current depth level. A price of 100 allows 90 to 120.
    EXPECT_GE(coin, static_cast<int64_t>(std::trunc(0.9 * price)));
    EXPECT_LE(coin, static_cast<int64_t>(std::trunc(1.2 * price)));
    EXPECT_EQ(TextOf("Cash2Coin/money"), game::ToPriceString(coin));
    ASSERT_TRUE(Click("Cash2Coin/click"));
    // Integer division drops an odd coin: an offer of 95 pays 94. The dollar is taken either way,
    // 5.0 becoming 4.0.
    EXPECT_EQ(Coins(), before + coin / 2 * 2);
    EXPECT_FLOAT_EQ(game::MoneyData::Instance()->GetGoldMoney(), 4.0f);
}

TEST_F(DialogsTest, OfflineEarningsStayWhenClosedAndResetWhenTaken) {
    game::OfflineSystem* offline = game::OfflineSystem::Instance();
    offline->offlineMoney = 500;
    const int64_t before = Coins();
    Open(PopUIEnum::offline);
    EXPECT_EQ(TextOf("Offline/money"), game::ToPriceString(500));
    EXPECT_EQ(TextOf("Offline/moneyx3_02"), game::ToPriceString(1500));
    ASSERT_TRUE(Click("Offline/closs"));
    harness.StepSeconds(1);
    // Closing neither pays nor loses the earnings, so the second opening can still offer the same
    // 500.
    EXPECT_EQ(offline->GetOfflineMoney(), 500);
    EXPECT_EQ(Coins(), before);
    Open(PopUIEnum::offline);
    ASSERT_TRUE(Click("Offline/doubleClick"));
    VideoCompletes();
    // Three times 500, paid as soon as the video completes; the stored earnings drop to zero so
    // they cannot be taken again.
    EXPECT_EQ(Coins(), before + 1500);
    EXPECT_EQ(offline->GetOfflineMoney(), 0);
}

TEST_F(DialogsTest, CashPrizeIsPaidOnlyAfterACompletedVideo) {
    int continued = 0;
    dynamic_cast<game::IInjectFunction*>(pop().Find(PopUIEnum::rewardCash))->Inject([&] { ++continued; });
    // The third decimal shows that the prize is cut to whole cents, not rounded: 1.239 becomes
    // $1.23, where rounding would give $1.24.
    game::MoneyData::Instance()->SetBoxGoldMoney(1.239f);
    const float cashBefore = game::MoneyData::Instance()->GetGoldMoney();
    Open(PopUIEnum::rewardCash);
    EXPECT_EQ(TextOf("rewardCash/money"), "$1.23");
    ASSERT_TRUE(Click("rewardCash/click"));
    // The tap does not start the video at once; the request has gone out by the time 1.6 s have
    // passed.
    EXPECT_EQ(harness.host().CountCalls("showRewardedVideo"), 0);
    harness.StepSeconds(1.6f);
    ASSERT_EQ(harness.host().CountCalls("showRewardedVideo"), 1);
    EXPECT_EQ(LastVideoPlacement(), 1); // the cash prize's video
    VideoFails();
    // A failed video leaves the balance alone and the dialog open, so the prize can still be won
    // by another try.
    EXPECT_FLOAT_EQ(game::MoneyData::Instance()->GetGoldMoney(), cashBefore);
    EXPECT_TRUE(IsShown("rewardCash"));
    // The after-video overlay covers the dialog for a moment; then the player tries again.
    harness.StepSeconds(1.6f);
    ASSERT_TRUE(Click("rewardCash/click"));
    harness.StepSeconds(1.6f);
    VideoCompletes();
    // The amount paid is the cut one, 1.23, the same as on the label; the tolerance absorbs float
    // error in the sum.
    EXPECT_NEAR(game::MoneyData::Instance()->GetGoldMoney(), cashBefore + 1.23f, 1e-4f);
    harness.StepSeconds(1);
    // Two attempts, but the continuation runs once, since only the completed video closes the
    // dialog.
    EXPECT_EQ(continued, 1);
}

TEST_F(DialogsTest, BottleShowsTheBalanceAndHandsOverToTheCashPrize) {
    game::MoneyData::Instance()->SetGoldMoney(2.5f);
    Open(PopUIEnum::bottle);
    EXPECT_EQ(TextOf("Bottle/money"), "$2.50");
    // Opening the bottle is enough to store this flag; no tap is needed.
    EXPECT_EQ(engine::Store::GetInt("guideClickOpen", 0), 1);
    ASSERT_TRUE(Click("Bottle/click"));
    // Checked without a step: the bottle goes and the cash prize comes up within the tap itself,
    // with the layer still on beneath it.
    EXPECT_FALSE(IsShown("Bottle"));
    EXPECT_TRUE(IsShown("rewardCash"));
    EXPECT_TRUE(LayerUp());
}

class RateUsTest : public DialogsTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the dialog lookup below needs the running game.
        DialogsTest::SetUp();
        dynamic_cast<game::IInjectFunction*>(pop().Find(PopUIEnum::rateUs))->Inject([this] { ++continued; });
    }
    int continued = 0;
};

TEST_F(RateUsTest, LowScoreIsDroppedAndTheChainGoesOn) {
    Open(PopUIEnum::rateUs);
    EXPECT_TRUE(game::RateUs::Rated);
    // Submit stays locked until a star is chosen, so an empty score cannot be sent.
    EXPECT_FALSE(engine::UiTest::FindButton(harness.scene(), "RateUs/btnSubmit")->interactable);
    ASSERT_TRUE(Click("RateUs/star3"));
    EXPECT_TRUE(IsShown("RateUs/star3/start3"));
    EXPECT_FALSE(IsShown("RateUs/star4/start4"));
    ASSERT_TRUE(Click("RateUs/btnSubmit"));
    harness.StepSeconds(1);
    EXPECT_TRUE(harness.pages().opened().empty());
    EXPECT_FALSE(game::PlayerData::IsRated());
    EXPECT_EQ(continued, 1);

    // Not again in this run, even after another bottle.
    CatchBottle();
    // Cleared first, so that the true seen below can only come from ShowRateUs passing over the
    // dialog.
    chain().thisIndexJump = false;
    chain().ShowRateUs();
    EXPECT_TRUE(chain().thisIndexJump);
    EXPECT_FALSE(IsShown("RateUs"));
}

TEST_F(RateUsTest, OnlyAllFiveStarsOpenTheStore) {
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        Open(PopUIEnum::rateUs);
        const std::string star = "RateUs/star" + std::to_string(stars);
        ASSERT_TRUE(Click(star));
        ASSERT_TRUE(Click("RateUs/btnSubmit"));
        harness.StepSeconds(1);
        // All rounds share one game and the opened pages add up, so the count stays 0 through four
        // stars and becomes 1 at five. The continuation also adds up, once per round, whatever the
        // score.
        EXPECT_EQ(harness.pages().opened().size(), stars == 5 ? 1u : 0u);
        EXPECT_EQ(game::PlayerData::IsRated(), stars == 5);
        EXPECT_EQ(continued, stars);
    }
}

TEST_F(RateUsTest, FullScoreOpensTheStoreEvenFromClose) {
    Open(PopUIEnum::rateUs);
    ASSERT_TRUE(Click("RateUs/star5"));
    // The close button honours the chosen score just as submit does.
    ASSERT_TRUE(Click("RateUs/btnClose"));
    harness.StepSeconds(1);
    EXPECT_EQ(harness.pages().opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tidewick.fishing"});
    EXPECT_TRUE(game::PlayerData::IsRated());
    EXPECT_EQ(continued, 1);
}

TEST_F(DialogsTest, EachGiftCardPageShowsItsOwnText) {
    Open(PopUIEnum::crash);
    EXPECT_GE(harness.host().CountCalls("LogEvent"), 1);
    ASSERT_TRUE(Click("RedeemUI/card0"));
    harness.Step(1);
    EXPECT_TRUE(IsShown("RedeemUI2"));
    EXPECT_TRUE(LayerUp());
    const std::string first = TextOf("RedeemUI2/text");
    EXPECT_NE(first.find("Coffee"), std::string::npos) << first;
    // The page says it once.
    EXPECT_EQ(engine::UiTest::Find(harness.scene(), "RedeemUI2/text2"), nullptr);
    ASSERT_TRUE(Click("RedeemUI2/btnClose"));
    harness.StepSeconds(1);
    // The wallet stays open beneath the gift card page, so another card can be tapped once the
    // page is closed.
    ASSERT_TRUE(IsShown("RedeemUI"));
    ASSERT_TRUE(Click("RedeemUI/card3"));
    harness.StepSeconds(1);
    EXPECT_NE(TextOf("RedeemUI2/text").find("Travel"), std::string::npos);
}

} // namespace
} // namespace settletest

namespace settletest {
namespace {

/// The coin (or other picture) kept before the label `path` is drawn.
bool IconShown(engine::GameHarness& h, const std::string& path) {
    engine::GameObject* label = engine::UiTest::Find(h.scene(), path);
    // A label that does not exist counts as having no icon, so a wrong path fails the caller's
    // check instead of crashing.
    if (!label) return false;
    for (std::size_t i = 0; i < label->transform().childCount(); ++i) {
        engine::GameObject* child = label->transform().GetChild(i)->gameObject();
        const engine::Image* image = child->GetComponent<engine::Image>();
        // A picture counts only if it can be drawn: active along with its parents, enabled and
        // holding a sprite. Only direct children of the label are looked at.
        if (child->activeInHierarchy() && image && image->enabled() && image->sprite) return true;
    }
    return false;
}

class RewardWordsTest : public DialogsTest {};

TEST_F(RewardWordsTest, VideoOffersSayHowManyTimesAndAmountsShowTheirCoin) {
    struct Case {
        PopUIEnum id;
        const char* root;
        const char* times; // on the ad button, or nullptr for a plain "Watch video"
        // Label paths below the dialog's root, each of which must show a coin.
        std::vector<const char*> amounts;
    };
    const Case cases[] = {
        {PopUIEnum::rewardCoin, "rewardCoin", "x3", {"doubleClick/moneyx3_01", "moneyx3_02"}},
        {PopUIEnum::offline, "Offline", "x3", {"money", "doubleClick/moneyx3_01", "moneyx3_02"}},
        {PopUIEnum::BoxCoin, "BoxCoin", nullptr, {"money"}},
        {PopUIEnum::cash2coin, "Cash2Coin", nullptr, {"money"}},
    };
    game::MoneyManager::Instance()->CallBackAMoney(500, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        Open(c.id);
        harness.Step(2);
        const std::string root(c.root);
        if (c.times) {
            EXPECT_EQ(TextOf(root + "/doubleClick/times"), c.times);
            EXPECT_TRUE(IsShown(root + "/doubleClick/video"));
        }
        for (const char* amount : c.amounts) {
            const std::string path = root + "/" + amount;
            // Either form of coin will do: a picture under the label, or text that begins with
            // "c", which is what the rfind at position 0 tests.
            EXPECT_TRUE(IconShown(harness, path) || TextOf(path).rfind("c", 0) == 0)
                << amount << " has no coin";
        }
        Find(c.root)->SetActive(false);
        harness.Step(2);
    }
}

TEST_F(RewardWordsTest, OutOfEnergySaysWhatTheVideoGivesAndWhenEnergyComesBackByItself) {
    // Each successful call uses up energy, so the empty loop runs until none is left.
    while (game::PowerData::GetPower()) {
    }
    harness.Step(2);
    Open(PopUIEnum::repower);
    harness.StepSeconds(1.1f);
    EXPECT_EQ(TextOf("RePower/refill"), "+10");
    EXPECT_TRUE(IconShown(harness, "RePower/refill"));
    const std::string countdown = TextOf("RePower/timerpop");
    // Minutes, a colon and two digits of seconds, as the main screen's countdown.
    ASSERT_GE(countdown.size(), 4u) << countdown;
    // The size check above keeps this index in range: in "9:59", size 4 puts the colon at index 1,
    // while a shorter text could wrap the unsigned subtraction.
    EXPECT_EQ(countdown[countdown.size() - 3], ':') << countdown;
    // Both countdowns are read with no step between them, so they must match to the second.
    EXPECT_EQ(countdown, TextOf("powerTimer"));
}

} // namespace
} // namespace settletest
