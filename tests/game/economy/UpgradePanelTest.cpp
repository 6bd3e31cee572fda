/*
 * Boots the game with a chosen balance and checks the upgrade panel: which buttons can be pressed,
 * what their labels say, what a purchase changes, and which offers and events come with it. Saved
 * values go into the store before the boot, so that the game starts from them. A test then presses
 * a button by its scene name or calls the panel's handler directly. It reads the outcome back from
 * MoneyData, SkillData, the store, the labels or the calls recorded by the host. The price edges,
 * the level events and the exchange offer run as tables of cases.
 */
#include "EconomyHarness.h"

#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/economy/Skill2Cash2Coin.h"
#include "game/economy/SkillControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using namespace game;
using economy_test::EconomyTest;

namespace {

// Level 1 prices of the shipped tables: line 70, capacity 75, offline 90.
constexpr int64_t kDeepPrice = 70;
constexpr int64_t kFishPrice = 75;
constexpr int64_t kOfflinePrice = 90;

class UpgradePanelTest : public EconomyTest {
protected:
    // Writes the balance as decimal text under the key the wallet reads, then boots. Other saved
    // values a test needs, such as skill levels, have to be in the store before this call.
    void BootWith(int64_t coins) {
        engine::Store::SetString("_money", std::to_string(coins));
        Boot();
    }
    engine::Button* Btn(const char* name) { return engine::UiTest::FindButton(h.scene(), name); }
    // The name must belong to a button of the booted scene, because the pointer from Btn is used
    // without a check.
    bool Enabled(const char* name) { return Btn(name)->interactable; }
    // Presence stands for visibility here: the exchange button counts as shown when a lookup by
    // its name finds an object.
    bool ExchangeShown(const char* name) { return engine::UiTest::Find(h.scene(), name) != nullptr; }
    // Needs a booted game, as the instance pointer is dereferenced at once.
    SkillControl& Panel() { return *SkillControl::Instance(); }
};

// A balance and, for each of the three upgrades, whether that balance can pay its level 1 price.
struct PriceCase {
    int64_t coins;
    bool deep, fish, offline;
};

class PriceEdgeTest : public UpgradePanelTest, public ::testing::WithParamInterface<PriceCase> {};

// The comparison with the price is inclusive. With 74 coins the line (70) can be bought while
// capacity (75) and offline (90) cannot, so click01 is absent and click02 and click03 are present.
TEST_P(PriceEdgeTest, ButtonIsEnabledAtThePriceAndNotOneCoinBelow) {
    const PriceCase& c = GetParam();
    BootWith(c.coins);
    EXPECT_EQ(Enabled("deepBtn"), c.deep);
    EXPECT_EQ(Enabled("fishBtn"), c.fish);
    EXPECT_EQ(Enabled("offlineBtn"), c.offline);
    // The exchange button lies over exactly the buttons the player cannot pay.
    EXPECT_EQ(ExchangeShown("click01"), !c.deep);
    EXPECT_EQ(ExchangeShown("click02"), !c.fish);
    EXPECT_EQ(ExchangeShown("click03"), !c.offline);
}

// Each price is tried exactly and one coin below: 69 and 70, 74 and 75, 89 and 90. As the prices
// rise from left to right, the later rows also show that the cheaper buttons stay enabled.
INSTANTIATE_TEST_SUITE_P(Upgrades, PriceEdgeTest,
                         ::testing::Values(PriceCase{kDeepPrice - 1, false, false, false},
                                           PriceCase{kDeepPrice, true, false, false},
                                           PriceCase{kFishPrice - 1, true, false, false},
                                           PriceCase{kFishPrice, true, true, false},
                                           PriceCase{kOfflinePrice - 1, true, true, false},
                                           PriceCase{kOfflinePrice, true, true, true}));

// LevelT describes the level already owned and MoneyT the cost of the next one, so the two labels
// of a button speak of different levels.
TEST_F(UpgradePanelTest, LabelsShowWhatTheLevelGivesAndTheNextPrice) {
    // 200 coins cover any one of the three prices, so the labels are read while no button is
    // unaffordable.
    BootWith(200);
    EXPECT_EQ(TextOf("deepBtn/LevelT"), "20M");
    EXPECT_EQ(TextOf("fishBtn/LevelT"), "3 Fish");
    EXPECT_EQ(TextOf("offlineBtn/LevelT"), "4/MIN");
    EXPECT_EQ(TextOf("deepBtn/MoneyT"), "c70");
    EXPECT_EQ(TextOf("fishBtn/MoneyT"), "c75");
    EXPECT_EQ(TextOf("offlineBtn/MoneyT"), "c90");
}

// The purchase of one upgrade has to refresh the whole panel: 70 - 70 leaves 0, so the two buttons
// that were not pressed must be disabled as well.
TEST_F(UpgradePanelTest, BuyingWithExactlyThePriceLeavesZeroAndDisablesTheRest) {
    BootWith(kDeepPrice);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "deepBtn"));
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 0);
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 2);
    // The new level must be in the store right after the press, without a save step or a restart.
    EXPECT_EQ(engine::Store::GetInt("SkillData_Deep"), 2);
    EXPECT_FALSE(Enabled("deepBtn"));
    EXPECT_FALSE(Enabled("fishBtn"));
    EXPECT_FALSE(Enabled("offlineBtn"));
    EXPECT_EQ(TextOf("deepBtn/LevelT"), "25M");
    EXPECT_EQ(TextOf("deepBtn/MoneyT"), "c100");
}

TEST_F(UpgradePanelTest, PressDuringThePurchaseAnimationIsIgnored) {
    // 1000 coins would pay for both presses, so a lack of money cannot be what stops the second
    // one.
    BootWith(1000);
    // The first press takes 70 and raises isDeepAni. The second finds the flag set and must leave
    // level and balance alone, which gives 930 coins.
    Panel().onClickDeep();
    Panel().onClickDeep();
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 2);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 1000 - 70);
    EXPECT_TRUE(Panel().isDeepAni);
    // Once the animation has completed the button buys again.
    ASSERT_TRUE(h.StepUntil([&] { return !Panel().isDeepAni; }, 3));
    // This press pays the level 2 price of 100, so the balance goes from 930 to 830.
    Panel().onClickDeep();
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 3);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 1000 - 70 - 100);
}

// The two handlers run with no frame between them, which shows that one button's purchase
// animation does not block another button. The balance ends at 1000 - 75 - 90 = 835.
TEST_F(UpgradePanelTest, EachButtonBuysItsOwnUpgrade) {
    BootWith(1000);
    Panel().onClickFish();
    Panel().onClickOffline();
    EXPECT_EQ(SkillData::Instance().GetFishlevel(), 2);
    EXPECT_EQ(SkillData::Instance().GetOfflinelevel(), 2);
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 1);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 1000 - kFishPrice - kOfflinePrice);
    EXPECT_EQ(TextOf("fishBtn/LevelT"), "4 Fish");
    EXPECT_EQ(TextOf("offlineBtn/LevelT"), "5/MIN");
}

// Calling the handler goes around the disabled button, so this covers the handler's own check of
// the balance.
TEST_F(UpgradePanelTest, PressFromCodeWithoutTheCoinsBuysNothing) {
    BootWith(kDeepPrice - 1);
    Panel().onClickDeep();
    EXPECT_EQ(SkillData::Instance().GetDeeplevel(), 1);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), kDeepPrice - 1);
}

// The label follows the capped level, not the saved one: the line starts at 20 m and gains 5 m a
// level, so level 17 gives 20 + 16 * 5 = 100 m.
TEST_F(UpgradePanelTest, MapCapBelowTheSavedLevelShowsMax) {
    // Map 0 caps the line at level 17.
    engine::Store::SetInt("SkillData_Deep", 20);
    // With a million coins the refused purchase further down cannot be put down to the price.
    BootWith(1000000);
    EXPECT_EQ(TextOf("deepBtn/LevelT"), "100M");
    EXPECT_EQ(TextOf("deepBtn/MoneyT"), "MAX");
    EXPECT_TRUE(Panel().isDeepMax);
    Panel().onClickDeep();
    // The cap applies to what is shown and sold. The saved level 20 is not cut down to 17.
    EXPECT_EQ(engine::Store::GetInt("SkillData_Deep"), 20);
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), 1000000);
}

// The map being played, the line level before the purchase, and whether reaching fromLevel + 1
// must send an event.
struct LevelEventCase {
    int map;
    int fromLevel;
    bool sent;
};

class LevelEventTest : public UpgradePanelTest, public ::testing::WithParamInterface<LevelEventCase> {};

// Buys one line level and looks for the event named after the level reached. For {0, 9, true} that
// is level 10, and the payload carries 10 for the line, 3 for the fish level saved below and 1 for
// the untouched offline level.
TEST_P(LevelEventTest, MilestonesAndTheLastUsableLevelAreReported) {
    const LevelEventCase& c = GetParam();
    engine::Store::SetInt("SkillData_Deep", c.fromLevel);
    engine::Store::SetInt("SkillData_Fish", 3);
    // Large enough that the price does not decide the outcome at the levels tested.
    BootWith(1000000000);
    MapData::Index(3);
    MapData::SetIndex(c.map);
    // The panel was built during the boot, before the map was chosen, so it has to be refreshed to
    // work with the new map's cap.
    Panel().Refresh();
    // Stops the case if the map's cap or the boot changed the starting level, since the event
    // checks would then be about another level.
    ASSERT_EQ(SkillData::Instance().GetDeeplevel(), c.fromLevel);
    Panel().onClickDeep();
    const int lv = c.fromLevel + 1;
    ASSERT_EQ(SkillData::Instance().GetDeeplevel(), lv);
    const auto events = Events("tidewick_RB_game_lv" + std::to_string(lv));
    if (c.sent) {
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0],
                  "{\"lenth\":\"" + std::to_string(lv) + "\",\"strength\":\"3\",\"earning\":\"1\"}");
    } else {
        EXPECT_TRUE(events.empty());
    }
    // No other level event is sent.
    int levelEvents = 0;
    for (const auto& call : h.host().calls()) {
        // The method name is tested first because std::get throws when the first argument is not a
        // string. rfind with position 0 matches at the start of the name and so finds events of
        // whatever level.
        if (call.method == "LogEvent" && std::get<std::string>(call.args[0]).rfind("tidewick_RB_game_lv", 0) == 0)
            ++levelEvents;
    }
    EXPECT_EQ(levelEvents, c.sent ? 1 : 0);
}

// Levels 10, 20, 30, 40 and 45 are milestones; the last usable level of the map being played
// (17, 34, 51, 68) is reported too; the levels around them are not.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, LevelEventTest,
    ::testing::Values(LevelEventCase{0, 9, true}, LevelEventCase{0, 10, false}, LevelEventCase{0, 15, false},
                      LevelEventCase{0, 16, true}, LevelEventCase{1, 18, false}, LevelEventCase{1, 19, true},
                      LevelEventCase{1, 20, false}, LevelEventCase{1, 29, true}, LevelEventCase{1, 30, false},
                      LevelEventCase{1, 33, true}, LevelEventCase{2, 39, true}, LevelEventCase{2, 40, false},
                      LevelEventCase{2, 43, false}, LevelEventCase{2, 44, true}, LevelEventCase{2, 45, false},
                      LevelEventCase{2, 50, true}, LevelEventCase{3, 51, false}, LevelEventCase{3, 66, false},
                      LevelEventCase{3, 67, true}));

// The unlock comes from the purchase itself: the saved level 4 is not enough, and one press brings
// it to 5.
TEST_F(UpgradePanelTest, BuyingTheOfflineLevelOfABoatUnlocksIt) {
    // Boat 2 unlocks at offline level 5.
    engine::Store::SetInt("SkillData_Offline", 4);
    BootWith(1000);
    EXPECT_FALSE(PlayerData::IsUnlockMountId(2));
    Panel().onClickOffline();
    EXPECT_TRUE(PlayerData::IsUnlockMountId(2));
}

// Saved cash, the player's origin, and whether a press must open the Cash2Coin dialog.
struct ExchangeCase {
    const char* name;
    float cash;
    bool nonOrganic;
    bool opens;
};

class ExchangeOfferTest : public UpgradePanelTest, public ::testing::WithParamInterface<ExchangeCase> {};

// The press marks the offer as used whether or not a dialog opens, so IsOnec is also true in the
// cases where Cash2Coin stays absent.
TEST_P(ExchangeOfferTest, OnePressUsesTheOfferUpForTheRound) {
    const ExchangeCase& c = GetParam();
    engine::Store::SetFloat("_goldMoney", c.cash);
    AnalysisController::MustNonOrganic(c.nonOrganic);
    // With no coins none of the three upgrades can be paid, so both click01 and click02 are there
    // to be pressed.
    BootWith(0);
    EXPECT_FALSE(Skill2Cash2Coin::IsOnec());
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "click01"));
    EXPECT_TRUE(Skill2Cash2Coin::IsOnec());
    EXPECT_EQ(engine::UiTest::Find(h.scene(), "Cash2Coin") != nullptr, c.opens);
    // A second press changes nothing, and the flag lives for the run only.
    ASSERT_TRUE(engine::UiTest::Press(h.scene(), "click02"));
    EXPECT_TRUE(Skill2Cash2Coin::IsOnec());
    EXPECT_FLOAT_EQ(MoneyData::Instance()->GetGoldMoney(), c.cash);
    h.Restart();
    h.Step(2);
    EXPECT_FALSE(Skill2Cash2Coin::IsOnec());
}

// The dialog needs a non-organic player and enough cash together: 0.8 fails on cash, 2.0 passes,
// and 2.0 with an organic player fails on origin. The case name becomes the test's suffix, so it
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Upgrades, ExchangeOfferTest,
                         ::testing::Values(ExchangeCase{"nonOrganicLowCash", 0.8f, true, false},
                                           ExchangeCase{"nonOrganicEnoughCash", 2.0f, true, true},
                                           ExchangeCase{"organicEnoughCash", 2.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
