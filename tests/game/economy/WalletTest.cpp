/*
 * Checks how coins and cash are credited, debited, stored and shown. MoneyManager carries out the
 * changes and drives labels and effects, MoneyData holds the balances, and the store carries them
 * from one run to the next. The balance changes at once, while the coin label and the burst follow
 * over time, so those tests advance the clock by chosen amounts. Tests that restart the game show
 * which values last: coins and the cash ceiling do, the box cash does not.
 */
#include "EconomyHarness.h"

#include "game/economy/MoneyData.h"
#include "game/economy/MoneyManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <vector>

using namespace game;
using economy_test::EconomyTest;

namespace {

class WalletTest : public EconomyTest {
protected:
    // Both accessors look the instance up at each call, so they follow the one that is current at
    // that moment.
    MoneyManager& Wallet() { return *MoneyManager::Instance(); }
    MoneyData& Data() { return *MoneyData::Instance(); }
    // Reads the animator parameter that switches the icon, so it tells the wanted state and not
    // how far the animation has come.
    bool CoinIconOn() { return Wallet().coinAni->GetBool("Enter"); }
    // The effect is a copy placed in the scene, so finding its name means that it has not yet been
    // removed.
    bool HasBurst(const char* name) { return h.scene().Find(name) != nullptr; }
};

TEST_F(WalletTest, FreshStoreHoldsTwoHundredCoinsAndNoCash) {
    Boot();
    EXPECT_EQ(Data().GetMoney(), 200);
    EXPECT_EQ(TextOf("money_01"), "200");
    // The label is kept up to date also while organic players do not see it.
    EXPECT_EQ(Wallet().gold_01->text, "$0.00");
}

// 5000000000 lies above 4294967296, the number of values 32 bits can hold, so a narrower step
// while loading, adding or saving would change the result.
TEST_F(WalletTest, CoinsAreStoredAsDecimalTextBeyondThirtyTwoBits) {
    engine::Store::SetString("_money", "5000000000");
    Boot();
    EXPECT_EQ(Data().GetMoney(), 5000000000LL);
    Wallet().CallBackAMoney(7, 1);
    EXPECT_EQ(engine::Store::GetString("_money"), "5000000007");
    h.Restart();
    h.Step(2);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 5000000007LL);
}

// One change of the balance and the label texts expected at moments counted from that change.
struct CountCase {
    const char* name;
    int64_t start;
    int64_t gain; // negative: spent
    // (seconds after the change, label shown then)
    std::vector<std::pair<float, const char*>> samples;
};

class CountUpTest : public WalletTest, public ::testing::WithParamInterface<CountCase> {};

// The label moves in steps of a fifth of the change, cut to whole coins, and then jumps to the
// true balance.
TEST_P(CountUpTest, LabelStepsFiveTimesThenShowsTheBalance) {
    const CountCase& c = GetParam();
    engine::Store::SetString("_money", std::to_string(c.start));
    Boot();
    h.StepSeconds(2); // the start's own refresh settles
    if (c.gain >= 0) {
        Wallet().CallBackAMoney(c.gain, 1);
    } else {
        // A spend is passed as a positive amount, and the call returns whether it was accepted.
        ASSERT_TRUE(Wallet().CallBackDMoney(-c.gain));
    }
    // Compared before a frame runs: the balance does not wait for the label.
    EXPECT_EQ(Data().GetMoney(), c.start + c.gain);
    float at = 0;
    for (const auto& [seconds, text] : c.samples) {
        // Sample times count from the change, so just the difference is stepped: 0.5 s first, then
        // 0.55 s to reach 1.05 s.
        h.StepSeconds(seconds - at);
        at = seconds;
        EXPECT_EQ(TextOf("money_01"), text) << c.name << " at " << seconds << " s";
    }
}

// A gain of 7 steps by 7 / 5 = 1 up to 5, and the last jump supplies the missing 2. A gain begins
// to count after about a second, while a spend shows its first step at once: 200 - 30 = 170 at 0
// s. The samples lie between the steps, which are a tenth of a second apart.
INSTANTIATE_TEST_SUITE_P(
    Wallet, CountUpTest,
    ::testing::Values(
        CountCase{
            "gain 200 to 1200",
            200,
            1000,
            {{0.5f, "200"}, {1.05f, "400"}, {1.15f, "600"}, {1.25f, "800"}, {1.35f, "1000"}, {1.6f, "1.2K"}}},
        CountCase{"gain 0 to 7", 0, 7, {{0.9f, "0"}, {1.05f, "1"}, {1.35f, "4"}, {1.45f, "5"}, {1.6f, "7"}}},
        CountCase{
            "spend 150 of 200",
            200,
            -150,
            {{0.0f, "170"}, {0.15f, "140"}, {0.25f, "110"}, {0.35f, "80"}, {0.45f, "50"}, {0.6f, "50"}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(WalletTest, GainShowsABurstAndTheCoinIconWhileSpendingShowsNothing) {
    Boot();
    h.StepSeconds(2);
    // The spend comes before the gains, because a burst left over from a gain would still be found
    // under the same name.
    ASSERT_TRUE(Wallet().CallBackDMoney(50));
    h.Step();
    EXPECT_FALSE(HasBurst("CoinEff"));
    h.StepSeconds(1.2f);
    EXPECT_FALSE(CoinIconOn());

    Wallet().CallBackAMoney(10, 1);
    h.Step();
    EXPECT_TRUE(HasBurst("CoinEff"));
    // The icon follows the gain by about a second, as the label's count does.
    h.StepSeconds(1.05f);
    EXPECT_TRUE(CoinIconOn());
    h.StepSeconds(0.25f); // the small burst keeps the icon on for 0.2 s
    EXPECT_FALSE(CoinIconOn());
    h.StepSeconds(0.8f); // the copy lives 2 s
    EXPECT_FALSE(HasBurst("CoinEff"));

    // The second argument multiplies the gain, 10 * 3 = 30, and the larger factor brings the large
    // burst in place of the small one.
    Wallet().CallBackAMoney(10, 3);
    EXPECT_EQ(Data().GetMoney(), 150 + 10 + 30);
    h.Step();
    EXPECT_TRUE(HasBurst("CoinBigEff"));
    // The small burst's icon was already off 1.3 s after its gain. The large one must still be on
    // at 1.4 s and off at 1.6 s.
    h.StepSeconds(1.4f);
    EXPECT_TRUE(CoinIconOn()); // 0.52 s after the large burst
    h.StepSeconds(0.2f);
    EXPECT_FALSE(CoinIconOn());
}

// Counting must not depend on the main screen being active. The gain is 1000 * 3, so 200 becomes
// 3200, shown as 3.2K.
TEST_F(WalletTest, LabelCountsUpWhileTheMainScreenIsHidden) {
    Boot();
    h.scene().Find("MainScreen")->SetActive(false);
    Wallet().CallBackAMoney(1000, 3);
    h.StepSeconds(2);
    EXPECT_EQ(Wallet().money_01->text, "3.2K");
}

// The check is inclusive: 200 of 200 may be spent, 201 may not, and a refused spend leaves the
// balance as it was.
TEST_F(WalletTest, SpendingIsRefusedBeyondTheBalanceAndAllowedToZero) {
    Boot();
    EXPECT_FALSE(Wallet().CallBackDMoney(201));
    EXPECT_EQ(Data().GetMoney(), 200);
    EXPECT_TRUE(Wallet().IsMoneyEnough(200));
    EXPECT_FALSE(Wallet().IsMoneyEnough(201));
    EXPECT_TRUE(Wallet().CallBackDMoney(200));
    EXPECT_EQ(Data().GetMoney(), 0);
    // An emptied wallet is saved as the text 0, which differs from the absent key that gives a new
    // player 200 coins.
    EXPECT_EQ(engine::Store::GetString("_money"), "0");
}

// A credit or debit of 0 means that the call is left out.
struct CashCase {
    float start;
    float credit; // added with CallBackAGoldMoney
    float debit;  // then taken with CallBackDGoldMoney
    float expected;
    const char* label;
};

class CashTest : public WalletTest, public ::testing::WithParamInterface<CashCase> {};

// The amount itself is floored before it is applied. Taking 0.257 from 2.50 takes 0.25 and leaves
// 2.25; flooring the difference of 2.243 instead would give 2.24.
TEST_P(CashTest, AmountsAreFlooredToWholeCents) {
    const CashCase& c = GetParam();
    engine::Store::SetFloat("_goldMoney", c.start);
    Boot();
    if (c.credit > 0) Wallet().CallBackAGoldMoney(c.credit);
    if (c.debit > 0) Wallet().CallBackDGoldMoney(c.debit);
    EXPECT_FLOAT_EQ(Data().GetGoldMoney(), c.expected);
    EXPECT_FLOAT_EQ(engine::Store::GetFloat("_goldMoney"), c.expected);
    EXPECT_EQ(Wallet().gold_01->text, c.label);
}

INSTANTIATE_TEST_SUITE_P(Wallet, CashTest,
                         ::testing::Values(CashCase{0, 0.129f, 0, 0.12f, "$0.12"},
                                           CashCase{0, 0.999f, 0, 0.99f, "$0.99"},
                                           CashCase{2.5f, 0, 1, 1.5f, "$1.50"},
                                           CashCase{2.5f, 0, 0.257f, 2.25f, "$2.25"},
                                           // No guard on the debit: the dialog opens only above 1.
                                           CashCase{0.5f, 0, 1, -0.5f, "$-0.50"}));

TEST_F(WalletTest, CashCreditReportsTheNewBalance) {
    engine::Store::SetFloat("_goldMoney", 1.0f);
    Boot();
    // Drops what the boot sent, so that the checks below see the credit's own calls.
    h.host().ClearCalls();
    Wallet().CallBackAGoldMoney(0.25f);
    // Comparing the whole list also proves that the event is sent once. The payload holds the
    // balance after the credit, 1.00 + 0.25.
    EXPECT_EQ(Events("tidewick_RB_luck_balance"), std::vector<std::string>{"{\"balance\":\"1.25\"}"});
    const auto* track = h.host().LastCall("LogEvetnForTrackLuckBalance");
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->args.size(), 2u);
    EXPECT_EQ(std::get<int>(track->args[0]), 100);
    EXPECT_FLOAT_EQ(std::get<float>(track->args[1]), 1.25f);

    // A debit sends nothing.
    h.host().ClearCalls();
    Wallet().CallBackDGoldMoney(1);
    EXPECT_TRUE(Events("tidewick_RB_luck_balance").empty());
    EXPECT_EQ(h.host().CountCalls("LogEvetnForTrackLuckBalance"), 0);
}

// The ceiling is drawn at the first start, between 93 and 95, and saved. Later runs must read it
// back.
TEST_F(WalletTest, CashCeilingIsDrawnOnceAndKept) {
    Boot();
    const float limit = Data().GetGoldMoneyLimit();
    EXPECT_GE(limit, 93.0f);
    EXPECT_LE(limit, 95.0f);
    // The default of -1 lies outside the range, so a missing key cannot pass for a saved ceiling.
    EXPECT_FLOAT_EQ(engine::Store::GetFloat("_goldMoneyLimit", -1), limit);
    EXPECT_TRUE(h.LogContains("FixGoldLimit ==== "));
    // Three restarts make it very unlikely that a fresh draw would match the first value by chance
    // each time.
    for (int run = 0; run < 3; ++run) {
        h.Restart();
        h.Step(2);
        EXPECT_FLOAT_EQ(MoneyData::Instance()->GetGoldMoneyLimit(), limit);
    }
}

// The value is written before the first boot, so the start must take it over and log it rather
// than draw one.
TEST_F(WalletTest, StoredCeilingIsNotRedrawn) {
    engine::Store::SetFloat("_goldMoneyLimit", 94.2f);
    Boot();
    EXPECT_FLOAT_EQ(Data().GetGoldMoneyLimit(), 94.2f);
    EXPECT_TRUE(h.LogContains("FixGoldLimit ==== 94.2"));
}

// The amount is set on MoneyData and read through MoneyManager. It is 0 after a restart because it
// does not come back from the store.
TEST_F(WalletTest, BoxCashIsHeldForTheRunOnly) {
    Boot();
    Data().SetBoxGoldMoney(0.37f);
    EXPECT_FLOAT_EQ(Wallet().PowGoldMoney(), 0.37f);
    h.Restart();
    h.Step(2);
    EXPECT_FLOAT_EQ(MoneyManager::Instance()->PowGoldMoney(), 0.0f);
}

} // namespace
