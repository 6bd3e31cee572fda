/*
 * Drives the game from the start tap to the running cast: the tap charges energy, a roulette draws
 * one bonus, and the cast begins once it has settled. Every test boots the scene in a harness,
 * steps it by hand and reads the outcome from the game's singletons, the scene's objects and the
 * calls recorded by the scripted host. Some tests skip the tap and call the roulette's Begin or
 * CallFunction directly to pin down one bonus. The player's non-organic flag and the time scale
 * are shared by the whole process, so the fixture puts both back.
 */
#include "game/bridge/AnalysisController.h"
#include "game/core/GameEndTime.h"
#include "game/core/Gaming.h"
#include "game/core/MainControl.h"
#include "game/core/StartSelectManager.h"
#include "game/data/BoxData.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/data/PowerData.h"
#include "game/fish/FishFactory.h"
#include "game/scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace game;

namespace {

class RoundStartTest : public ::testing::Test {
protected:
    // Clearing the flag here, ahead of Boot, gives each test an organic player unless its body
    // sets the flag itself.
    void SetUp() override {
        AnalysisController::MustNonOrganic(false);
    }
    // GoogleTest runs this even after a failed ASSERT has ended the test body early. A time scale
    // left at 0 would otherwise carry over into the next test.
    void TearDown() override {
        AnalysisController::MustNonOrganic(false);
        engine::Time::timeScale = 1;
    }
    // Kept apart from SetUp so that a test can first set the clock, the store or the player flag
    // that the scene should find when it starts.
    void Boot() {
        h.Boot(BuildGameScene);
        h.Step(2);
    }
    // Dereferences without a check, so use it only while the StartSelect object exists. The test
    // that destroys it asks Instance() directly.
    StartSelectManager& Roulette() { return *StartSelectManager::Instance(); }
    bool Shown(const char* name) { return engine::UiTest::Find(h.scene(), name) != nullptr; }
    // Counts the LogEvent calls whose first argument is the event's name. The method check comes
    // first because std::get throws when the argument does not hold a string.
    int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& call : h.host().calls()) {
            if (call.method == "LogEvent" && std::get<std::string>(call.args[0]) == name) ++n;
        }
        return n;
    }
    // Goes through the whole list so that the last match wins, and gives null when there is none,
    // so callers assert on it before reading the arguments. The pointer leads into the host's own
    // list: read it before stepping the game on.
    const engine::ScriptedHost::CallRecord* LastEvent(const std::string& name) {
        const engine::ScriptedHost::CallRecord* found = nullptr;
        for (const auto& call : h.host().calls()) {
            if (call.method == "LogEvent" && std::get<std::string>(call.args[0]) == name) found = &call;
        }
        return found;
    }
    /// Spins the roulette `times` times without starting casts and collects the results.
    std::set<StartSelectEnum> Spin(int times) {
        std::set<StartSelectEnum> seen;
        for (int i = 0; i < times; ++i) {
            bool done = false;
            Roulette().Begin([&done] { done = true; });
            // A spin is over when its callback has run. lastResult is read after that, so it
            // belongs to this spin and not to the one before.
            EXPECT_TRUE(h.StepUntil([&] { return done; }, 5));
            // The set folds repeats together, so comparing it with an expected set checks two
            // things at once: each expected bonus came up, and no other did.
            seen.insert(Roulette().lastResult);
        }
        return seen;
    }

    engine::GameHarness h;
};

TEST_F(RoundStartTest, StartTapSpendsEnergyRunsTheRouletteAndStartsTheCast) {
    // The harness's clock only moves when told; it stands off the top of the hour, so the
    // cast's start time cannot match the reset value (0) by chance.
    h.clock().Set({2025, 6, 1, 12, 34, 56, 0});
    // The clock has to be set before this, so the scene never runs on another time.
    Boot();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    // Energy is charged at the tap and not at the cast: it already reads 29 here, while the state
    // below is still Idle and no start event has been logged.
    EXPECT_EQ(PowerData::GetPowerInt(), 29);
    EXPECT_FALSE(Shown("StartPanel"));
    EXPECT_TRUE(Shown("StartSelectPanel"));
    EXPECT_EQ(MainControl::Instance().gameState(), GameState::Idle);
    EXPECT_EQ(EventCount("tidewick_RB_game_start"), 0);

    ASSERT_TRUE(h.StepUntil([] { return MainControl::Instance().gameState() != GameState::Idle; }, 5));
    const auto* start = LastEvent("tidewick_RB_game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::get<std::string>(start->args[1]), "");
    // The hour is left out of the start time: 12:34:56 is kept as 34 * 60 + 56 = 2096.
    EXPECT_EQ(GameEndTime::startTime, 34 * 60 + 56);
    // The bonus the roulette settled on is in force for the cast, and only that one.
    const StartSelectEnum result = Roulette().lastResult;
    const SkillData& skills = SkillData::Instance();
    // The draw is random, so the expected values are worked out from the result. With goldFish the
    // offset is 10 and the three flags are false; with giftCard all four bonuses are off.
    EXPECT_EQ(GameData::isCoinUp, result == StartSelectEnum::coin);
    EXPECT_EQ(h.scene().FindObjectOfType<FishFactory>()->GetGoldFishPercentageOffset(),
              result == StartSelectEnum::goldFish ? 10 : 0);
    EXPECT_EQ(skills.isGetFishUp, result == StartSelectEnum::threeFish);
    EXPECT_EQ(skills.isDeepUp, result == StartSelectEnum::tenMax);
    // The panel names the bonus under its picture, and stays up for offTime after the cast
    // has started.
    h.Step(1);
    // Indexed by the enum's numeric value, so the order here has to follow the enum: coin,
    // goldFish, threeFish, tenMax, giftCard.
    const char* const words[] = {"+10% coins", "More gold fish", "+3 fish", "+10 m line", "A cash bottle!"};
    EXPECT_EQ(engine::UiTest::TextOf(h.scene(), "StartSelectPanel/selectText"), words[static_cast<int>(result)]);
    EXPECT_TRUE(Shown("StartSelectPanel"));
    // Together with the step above, this has to outlast offTime; a longer offTime needs a longer
    // wait here.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Shown("StartSelectPanel"));
}

TEST_F(RoundStartTest, RouletteRunsInRealTimeWhileTheGameIsPaused) {
    Boot();
    // A roulette that counted scaled time would stand still at 0 and run into the wait's limit.
    // TearDown puts the scale back to 1.
    engine::Time::timeScale = 0;
    bool done = false;
    Roulette().Begin([&done] { done = true; });
    EXPECT_TRUE(h.StepUntil([&] { return done; }, 5));
}

TEST_F(RoundStartTest, WithoutARouletteTheTapStartsTheCastAtOnce) {
    Boot();
    engine::GameObject::Destroy(h.scene().Find("StartSelect"));
    h.Step();
    // Makes sure the tap below really meets a missing roulette. The checks after it run without a
    // single step, so the cast must start and log its event within the click itself.
    ASSERT_EQ(StartSelectManager::Instance(), nullptr);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    EXPECT_NE(MainControl::Instance().gameState(), GameState::Idle);
    EXPECT_EQ(EventCount("tidewick_RB_game_start"), 1);
}

TEST_F(RoundStartTest, OneSpinPictureBeforeTheResult) {
    Boot();
    // With no extra pictures to run through, the spin lasts intervalTime + aniTime = 0.5 + 0.5 = 1
    // second. The test looks on both sides of that: at 0.9 it is not done, at 1.1 it is.
    Roulette().intervalCount = 0;
    Roulette().intervalTime = 0.5f;
    Roulette().aniTime = 0.5f;
    engine::Image* image = Roulette().image.get();
    // Emptied first, so that a picture left from boot cannot pass for the one that Begin puts up
    // before any step.
    image->sprite = nullptr;
    bool done = false;
    Roulette().Begin([&done] { done = true; });
    EXPECT_EQ(image->sprite, Roulette().selects[0].sprite);
    h.StepSeconds(0.9f);
    EXPECT_FALSE(done);
    h.StepSeconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(RoundStartTest, OrganicPlayersGetOnlyTheFirstThreeBonuses) {
    Boot();
    // Forty spins make a missed bonus very unlikely: with an even draw among three, the chance
    // that one stays out is about 3 * (2/3)^40, less than one in a million.
    const std::set<StartSelectEnum> seen = Spin(40);
    EXPECT_EQ(seen, (std::set<StartSelectEnum>{StartSelectEnum::coin, StartSelectEnum::goldFish,
                                               StartSelectEnum::threeFish}));
    // The list is longer than the set of results: the gift card has been taken out, while tenMax
    // stays in it without being drawn.
    EXPECT_EQ(Roulette().selects.size(), 4u);
}

TEST_F(RoundStartTest, NonOrganicPlayersNeverDrawTheGiftCard) {
    AnalysisController::MustNonOrganic(true);
    Boot();
    const std::set<StartSelectEnum> seen = Spin(40);
    EXPECT_EQ(seen, (std::set<StartSelectEnum>{StartSelectEnum::coin, StartSelectEnum::goldFish,
                                               StartSelectEnum::threeFish, StartSelectEnum::tenMax}));
    // Here the gift card does stay in the list, so its absence from the results comes from the
    // draw and not from a shortened list.
    EXPECT_EQ(Roulette().selects.size(), 5u);
}

TEST_F(RoundStartTest, ActiveCashBoxAlwaysEndsOnTheGiftCard) {
    AnalysisController::MustNonOrganic(true);
    Boot();
    // Pictures of their own, so the test does not depend on the generated art.
    static const engine::Sprite pictures[5]{};
    // Each entry gets an address of its own, which lets the checks below tell the pictures apart
    // by pointer. The array holds five because a non-organic player keeps all five entries; the
    // gift card is the last, at index 4.
    for (std::size_t i = 0; i < Roulette().selects.size(); ++i) Roulette().selects[i].sprite = &pictures[i];
    BoxData::Instance().SetIsCashShow(true);
    EXPECT_EQ(Spin(5), std::set<StartSelectEnum>{StartSelectEnum::giftCard});
    // The pictures were swapped after Boot, so this also shows that moneySprite is taken from the
    // list later than that, during a spin.
    EXPECT_EQ(Roulette().moneySprite, &pictures[4]);
    EXPECT_EQ(Roulette().image->sprite, &pictures[4]);
}

TEST_F(RoundStartTest, PlayerTurningNonOrganicGetsTheGiftCardBack) {
    Boot();
    // One spin as an organic player is what the test uses to get the gift card out of the list.
    Spin(1);
    ASSERT_EQ(Roulette().selects.size(), 4u);
    AnalysisController::MustNonOrganic(true);
    // No step or spin lies in between, so the entry must be back as soon as MustNonOrganic
    // returns.
    ASSERT_EQ(Roulette().selects.size(), 5u);
    EXPECT_EQ(Roulette().selects.back().selectEnum, StartSelectEnum::giftCard);
    EXPECT_EQ(Roulette().selects.back().sprite, Roulette().moneySprite);
    // Another change adds no second one.
    AnalysisController::MustNonOrganic(false);
    AnalysisController::MustNonOrganic(true);
    EXPECT_EQ(Roulette().selects.size(), 5u);
}

// One roulette result and what it should change. The revenue, fish and depth figures are added to
// a baseline measured in the test, while goldOffset is compared as it stands.
struct BonusCase {
    const char* name;
    StartSelectEnum result;
    int extraRevenueUp, goldOffset, fishUp, deepUp;
};

class BonusTest : public RoundStartTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, ResultSwitchesOnItsBonusAndOnlyThatOne) {
    const BonusCase& c = GetParam();
    Boot();
    Spin(1); // finds the fish factory
    SkillData& skills = SkillData::Instance();
    // The gift card switches on none of the four bonuses, so it gives a clean baseline. Without
    // it, a coin result from the spin above would already be counted in revenue, and the coin case
    // would then look for 10 too much.
    Roulette().CallFunction(StartSelectEnum::giftCard);
    const int revenue = GameData::ExtraRevenue();
    const int64_t fish = skills.GetFish();
    const int64_t deep = skills.GetDeep();
    // Switch every other bonus on first: the result must reset them.
    for (StartSelectEnum other : {StartSelectEnum::coin, StartSelectEnum::goldFish,
                                  StartSelectEnum::threeFish, StartSelectEnum::tenMax})
        Roulette().CallFunction(other);
    // The case's own bonus was switched on in the loop as well, so this also catches stacking:
    // coin called twice must still give +10, not +20.
    Roulette().CallFunction(c.result);
    EXPECT_EQ(GameData::ExtraRevenue(), revenue + c.extraRevenueUp);
    EXPECT_EQ(h.scene().FindObjectOfType<FishFactory>()->GetGoldFishPercentageOffset(), c.goldOffset);
    EXPECT_EQ(skills.GetFish(), fish + c.fishUp);
    EXPECT_EQ(skills.GetDeep(), deep + c.deepUp);
}

// The last argument names each case after its name field, which must therefore be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(RoundStart, BonusTest,
                         ::testing::Values(BonusCase{"coin", StartSelectEnum::coin, 10, 0, 0, 0},
                                           BonusCase{"goldFish", StartSelectEnum::goldFish, 0, 10, 0, 0},
                                           BonusCase{"threeFish", StartSelectEnum::threeFish, 0, 0, 3, 0},
                                           BonusCase{"tenMax", StartSelectEnum::tenMax, 0, 0, 0, 10},
                                           BonusCase{"giftCard", StartSelectEnum::giftCard, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundStartTest, ThreeFishBonusShowsInTheCatchCounterUntilTheNextResult) {
    Boot();
    Roulette().CallFunction(StartSelectEnum::threeFish);
    Gaming::Instance()->RefreshDisplay();
    // The text is the catch so far over the capacity: 3 plus the bonus of 3 gives 6, and the coin
    // result further down brings it back to 3.
    EXPECT_EQ(Gaming::Instance()->fishNum->text, "0/6");
    // The end of a round does not reset it; the next result does.
    MainControl::Instance().ResetState();
    Gaming::Instance()->RefreshDisplay();
    EXPECT_EQ(Gaming::Instance()->fishNum->text, "0/6");
    Roulette().CallFunction(StartSelectEnum::coin);
    Gaming::Instance()->RefreshDisplay();
    EXPECT_EQ(Gaming::Instance()->fishNum->text, "0/3");
}

TEST_F(RoundStartTest, PlayTimeCountsOnlyMinutesAndSeconds) {
    h.clock().Set({2025, 6, 1, 10, 59, 50, 0});
    Boot();
    GameEndTime::StartGame();
    h.clock().Set({2025, 6, 1, 11, 0, 5, 0});
    GameEndTime::EndGame();
    const auto* end = LastEvent("tidewick_RB_game_end");
    ASSERT_NE(end, nullptr);
    // The start at 59:50 counts as 3590 and the end at 00:05 as 5, so the logged value is 5 - 3590
    // = -3585; the change of hour plays no part.
    EXPECT_EQ(std::get<std::string>(end->args[1]), "{\"playtime\":\"-3585\"}");
}

TEST_F(RoundStartTest, GoldMarksFillTowardsTheFrenzyAndEmptyWhenItEnds) {
    // Stored before Boot, so the scene starts with two gold fish already caught and lights two of
    // the three marks.
    engine::Store::SetInt("CatchedGoldFishCount", 2);
    Boot();
    Gaming& gaming = *Gaming::Instance();
    gaming.RefreshDisplay();
    // An ASSERT and not an EXPECT, because the lines below index up to 2.
    ASSERT_EQ(gaming.goldNums.size(), 3u);
    EXPECT_TRUE(gaming.goldNums[0]->activeSelf());
    EXPECT_TRUE(gaming.goldNums[1]->activeSelf());
    EXPECT_FALSE(gaming.goldNums[2]->activeSelf());

    // The frenzy swaps the catch counter for the effect, and leaving it swaps them back. Leaving
    // also sets the caught count to 0 and updates the marks without a call to RefreshDisplay here.
    gaming.EnterCreazy();
    EXPECT_TRUE(gaming.crazyEffect->activeSelf());
    EXPECT_FALSE(gaming.fishNum->gameObject()->activeSelf());
    gaming.ExitCreazy();
    EXPECT_FALSE(gaming.crazyEffect->activeSelf());
    EXPECT_TRUE(gaming.fishNum->gameObject()->activeSelf());
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
    for (const auto& mark : gaming.goldNums) EXPECT_FALSE(mark->activeSelf());
}

TEST_F(RoundStartTest, GoldHookHidesTheGoldMarks) {
    Boot();
    BoxData::Instance().SetIsDouble(true);
    Gaming::Instance()->RefreshDisplay();
    // Looks at the parent's own flag: switching goldParent off hides the marks under it, whatever
    // their own flags say.
    EXPECT_FALSE(Gaming::Instance()->goldParent->activeSelf());
    BoxData::Instance().SetIsDouble(false);
    Gaming::Instance()->RefreshDisplay();
    EXPECT_TRUE(Gaming::Instance()->goldParent->activeSelf());
}

TEST_F(RoundStartTest, StartPanelComesBackAtTheNextIdle) {
    Boot();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    EXPECT_FALSE(Shown("StartPanel"));
    // The roulette has not finished here, so the state is still Idle from before the tap. The
    // panel must come back even though the state never left Idle, and without a step.
    MainControl::Instance().ResetState();
    EXPECT_TRUE(Shown("StartPanel"));
}

} // namespace
