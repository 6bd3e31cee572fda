/*
 * Checks when each tutorial hint comes up, what makes it go away and that the game remembers
 * having shown it. The tests boot the scene in a GameHarness, put the player at some point of
 * progress, then cast, tap or call ResetState and look at the hint objects, the GuideData flags,
 * the game state and the time scale. Order matters: stored values such as coins are written before
 * Boot, while flags and FirstShowCash are set after it, but before the cast or the ResetState
 * whose hint they decide.
 */
#include "game/bridge/AnalysisController.h"
#include "game/core/GuideManager.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/economy/BoxManager.h"
#include "game/scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::GameState;
using game::GuideData;
using game::GuideManager;
using game::MainControl;

class TutorialTest : public ::testing::Test {
protected:
    // With 0 coins nothing is written and the store keeps what it has. Otherwise the amount goes
    // in as text, 100000 as "100000", before the scene is booted.
    void Boot(int64_t coins = 0) {
        if (coins) engine::Store::SetString("_money", std::to_string(coins));
        h.Boot(game::BuildGameScene);
        h.Step(2);
    }
    bool Active(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    /// The object at `path` (as the tests name widgets) is on screen.
    bool Shown(const char* path) {
        // Unlike Active, this takes a path, so a part such as the hand can be asked about apart
        // from the hint that holds it.
        engine::GameObject* object = engine::UiTest::Find(h.scene(), path);
        return object && object->activeInHierarchy();
    }
    GameState State() { return MainControl::Instance().gameState(); }
    /// A real tap through the frame's input, as a finger would make it.
    void Tap(const char* path) { h.Tap(engine::UiTest::ScreenCenter(h.scene(), path)); }
    /// The player's start hint and first cast are behind them.
    void SeenTheFirstCast() {
        // With an argument these set the flag, without one they read it. The tests call this after
        // Boot, so it settles only the hints still to come.
        GuideData::IsGuidedStartGame(true);
        GuideData::IsGuidedCatchFish(true);
    }
    /// Casts and waits for the hook to reach the bottom of the line.
    void CastToTheBottom() {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
        ASSERT_TRUE(h.StepUntil([&] { return State() == GameState::Bottom; }, 60));
        h.Step(2);
    }

    engine::GameHarness h;
};

TEST_F(TutorialTest, EachHintShowsItsObjectAndRemembersIt) {
    Boot();
    struct Case {
        const char* object;
        void (GuideManager::*show)();
        std::function<bool()> flag;
    };
    const Case cases[] = {
        {"startGame", &GuideManager::ShowStartGame, [] { return GuideData::IsGuidedStartGame(); }},
        {"swipeToCollect", &GuideManager::ShowSwipeToCollect, [] { return GuideData::IsGuidedCatchFish(); }},
        {"showBottlle", &GuideManager::ShowBottleGuide, [] { return GuideData::IsGuidedCatchBottle(); }},
        {"clearFish", &GuideManager::ShowClearFish, [] { return GuideData::IsGuidedClearFish(); }},
        {"unlockFish", &GuideManager::ShowUnlockFish, [] { return GuideData::IsGuidedUnlockFish(); }},
        {"upgradeLength", &GuideManager::ShowUpgradeLength,
         [] { return GuideData::IsGuidedUpgradeLength(); }},
        {"upgradeStrength", &GuideManager::ShowUpgradeStrength,
         [] { return GuideData::IsGuidedUpgradeStrength(); }},
        {"upgradeEarning", &GuideManager::ShowUpgradeEarning,
         [] { return GuideData::IsGuidedUpgradeEarning(); }},
        {"clickOpen", &GuideManager::ShowClickOpen, [] { return GuideData::IsGuidedOpenBottle(); }},
        {"collectCash", &GuideManager::ShowCollectCash, [] { return GuideData::IsGuidedCollectCash(); }},
        {"clickCash", &GuideManager::ShowClickCash, [] { return GuideData::IsGuidedClickCash(); }},
        {"clickPaypal", &GuideManager::ShowClickPaypal, [] { return GuideData::IsGuidedClickPaypal(); }},
    };
    GuideManager* guide = GuideManager::Instance();
    ASSERT_NE(guide, nullptr);
    for (const Case& c : cases) {
        (guide->*c.show)();
        engine::GameObject* hint = engine::GameObject::Find(c.object);
        ASSERT_NE(hint, nullptr) << c.object;
        EXPECT_TRUE(hint->activeInHierarchy()) << c.object;
        // No frame is stepped after the call, so showing a hint must switch the object on and set
        // its flag at once.
        EXPECT_TRUE(c.flag()) << c.object;
        hint->SetActive(false);
    }
}

TEST_F(TutorialTest, FreshInstallShowsTheStartHintOnceUntilThePlayerTaps) {
    Boot();
    EXPECT_TRUE(Active("startGame"));
    // The flag is set by showing the hint, not by the tap, which has not happened yet.
    EXPECT_TRUE(GuideData::IsGuidedStartGame());
    // The hint only points: the start button under it still takes the tap.
    Tap("btnStart");
    h.Step(2);
    EXPECT_FALSE(Active("startGame"));
    EXPECT_TRUE(h.StepUntil([&] { return State() != GameState::Idle; }, 10));

    // What the player has seen must outlast the restart, so the hint stays away this time.
    h.Restart();
    h.Step(2);
    EXPECT_FALSE(Active("startGame"));
}

// The leaderboard covers the main screen: the start hint's hand and words do not sit on it,
// and they come back once it has gone.
TEST_F(TutorialTest, TheStartHintStaysUnderTheLeaderboard) {
    game::AnalysisController::AfStatus(game::AnalysisController::AFStatus::NonOrganic);
    Boot();
    ASSERT_TRUE(Shown("startGame/hand"));
    Tap("rankListBtn");
    h.StepSeconds(0.5f);
    ASSERT_TRUE(Active("RankList"));
    // The hint's root stays active while its hand and words are hidden. That is what tells a
    // covered hint from one that has ended.
    EXPECT_FALSE(Shown("startGame/hand"));
    EXPECT_FALSE(Shown("startGame/bubble"));
    EXPECT_TRUE(Active("startGame")) << "the hint is still to come";
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "board/closs"));
    h.StepSeconds(1);
    ASSERT_FALSE(Active("RankList"));
    EXPECT_TRUE(Shown("startGame/hand"));
    EXPECT_TRUE(Shown("startGame/bubble"));
}

TEST_F(TutorialTest, FirstCastPausesAtTheBottomUntilTheSwipeHintsTargetIsTapped) {
    Boot();
    CastToTheBottom();
    ASSERT_TRUE(Active("swipeToCollect"));
    EXPECT_EQ(engine::Time::timeScale, 0);

    // Taps beside the target are swallowed; the cast stays paused.
    h.Tap({100, 1800});
    h.Tap({980, 200});
    // The harness goes on stepping frames while the game is paused, so a cast set going by either
    // tap would have a second to show it.
    h.StepSeconds(1);
    EXPECT_TRUE(Active("swipeToCollect"));
    EXPECT_EQ(State(), GameState::Bottom);
    EXPECT_EQ(engine::Time::timeScale, 0);

    // A plain tap on the target is enough, no swipe is needed. The hint, the state and the time
    // scale must all have changed by the time it returns.
    h.Tap(engine::UiTest::ScreenCenter(h.scene(), "swipeToCollect/target"));
    EXPECT_FALSE(Active("swipeToCollect"));
    EXPECT_EQ(State(), GameState::Fishing);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(TutorialTest, TheCastWithTheFirstCashBottlePausesWithTheBottleHint) {
    Boot();
    SeenTheFirstCast();
    // With the first-cast hints marked as seen, this flag is the one difference from
    // LaterCastsWaitAtTheBottomWithoutAHint, where the cast reaches the bottom without a hint or a
    // pause.
    game::BoxManager::Instance()->FirstShowCash = true;
    CastToTheBottom();
    ASSERT_TRUE(Active("showBottlle"));
    EXPECT_FALSE(Active("swipeToCollect"));
    EXPECT_TRUE(GuideData::IsGuidedCatchBottle());
    EXPECT_EQ(engine::Time::timeScale, 0);
    // Far below the hook, where the target is not.
    h.Tap({540, 300});
    EXPECT_TRUE(Active("showBottlle"));
    h.Tap(engine::UiTest::ScreenCenter(h.scene(), "showBottlle/target"));
    EXPECT_FALSE(Active("showBottlle"));
    EXPECT_EQ(State(), GameState::Fishing);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(TutorialTest, LaterCastsWaitAtTheBottomWithoutAHint) {
    Boot();
    SeenTheFirstCast();
    CastToTheBottom();
    EXPECT_FALSE(Active("swipeToCollect"));
    EXPECT_FALSE(Active("showBottlle"));
    // Nothing has paused the cast, so it must go on to Fishing without a tap.
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(h.StepUntil([&] { return State() == GameState::Fishing; }, 5));
}

TEST_F(TutorialTest, UpgradeHintsFollowEachOtherAsTheUpgradesAreBought) {
    Boot(100000);
    SeenTheFirstCast();
    // Returns to the main screen directly instead of playing a round for it. The upgrade hints are
    // decided at this point, so the coins and flags have to be set by now.
    MainControl::Instance().ResetState();
    h.Step(1);
    EXPECT_TRUE(Active("upgradeLength"));
    EXPECT_FALSE(Active("upgradeStrength"));

    Tap("deepBtn");
    EXPECT_FALSE(Active("upgradeLength"));
    EXPECT_TRUE(Active("upgradeStrength"));
    EXPECT_FALSE(Active("upgradeEarning"));

    h.StepSeconds(2);
    Tap("fishBtn");
    EXPECT_FALSE(Active("upgradeStrength"));
    EXPECT_TRUE(Active("upgradeEarning"));
    EXPECT_TRUE(GuideData::IsGuidedUpgradeEarning());

    // Each shows once: the next return to the main screen shows none of them.
    h.StepSeconds(2);
    Tap("offlineBtn");
    MainControl::Instance().ResetState();
    h.Step(1);
    for (const char* hint : {"upgradeLength", "upgradeStrength", "upgradeEarning"})
        EXPECT_FALSE(Active(hint)) << hint;
}

TEST_F(TutorialTest, ALongerLineSkipsStraightToTheCapacityHint) {
    engine::Store::SetInt("SkillData_Deep", 3);
    Boot();
    SeenTheFirstCast();
    MainControl::Instance().ResetState();
    h.Step(1);
    EXPECT_FALSE(Active("upgradeLength"));
    // A skipped hint is not marked as seen, unlike one that was shown.
    EXPECT_FALSE(GuideData::IsGuidedUpgradeLength());
    EXPECT_TRUE(Active("upgradeStrength"));
}

TEST_F(TutorialTest, OnlyNonOrganicPlayersSeeTheCashBalanceHint) {
    struct Case {
        const char* answer;
        bool shown;
    };
    for (const Case& c : {Case{"0", false}, Case{"1", true}}) {
        // Both passes share one harness, so what the pass before has stored must go before the
        // next Boot.
        h.store().DeleteAll();
        h.host().Answer("getAF", c.answer);
        Boot();
        SeenTheFirstCast();
        // Set for both answers, so the host's answer is the only thing that differs between the
        // passes.
        game::BoxManager::Instance()->FirstShowCash = true;
        MainControl::Instance().ResetState();
        h.Step(1);
        EXPECT_EQ(Active("clickCash"), c.shown) << c.answer;
        EXPECT_EQ(GuideData::IsGuidedClickCash(), c.shown) << c.answer;
    }
}

} // namespace
