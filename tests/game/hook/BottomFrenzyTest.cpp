#include "HookRound.h"

#include "game/core/Gaming.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <deque>

using namespace game;

namespace {

// The frenzy on the scene's own hook: the third gold fish caught while the hook waits at the
// bottom, and a save whose count already stands past the trigger.
class BottomFrenzyTest : public ::testing::Test {
protected:
    hooktest::HookRound r;
    std::deque<FishInfo> infos;

    FishFactory& factory() { return *FishFactory::Instance(); }

    // A fish of species 1 right on the hook, caught in the frame that follows.
    Fish* CatchOne(bool gold) {
        FishInfo& info = infos.emplace_back(GameData::FishInfoDic().At(1).WorkingCopy());
        info.isGold = gold;
        Fish* fish = factory().CreateFish(info, r.hook().position().y);
        fish->transform()->SetPosition(r.hook().position());
        r.harness.Step(1);
        return fish;
    }
    bool FrenzyLook() {
        Gaming* gaming = Gaming::Instance();
        return gaming->crazyEffect->activeSelf() && !gaming->fishNum->gameObject()->activeSelf();
    }
};

TEST_F(BottomFrenzyTest, ThirdGoldFishAtTheBottomStartsAFrenzyThatRunsItsCourse) {
    const float bottomWait = GameData::GameConfig().bottomWaitSeconds;
    PlayerData::CatchedGoldFishCount(2);
    ASSERT_TRUE(r.CastUntil(GameState::Bottom));
    Fish* gold = CatchOne(true);
    ASSERT_TRUE(gold->isCatched);
    ASSERT_EQ(r.state(), GameState::Creazy);
    EXPECT_TRUE(FrenzyLook());

    // The bottom wait ends inside the frenzy: the hook climbs, the frenzy goes on and its band fills.
    const float bottomY = r.hook().position().y;
    r.harness.StepSeconds(bottomWait + 0.2f);
    EXPECT_EQ(r.state(), GameState::Creazy);
    EXPECT_GT(r.hook().position().y, bottomY);
    EXPECT_EQ(static_cast<int>(factory().creazyFishes.size()), GameData::CrazyInfo().count);

    // Once the hook has passed the band the frenzy ends like any other.
    ASSERT_TRUE(r.StepUntilState(GameState::Fishing, 60));
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
    EXPECT_FALSE(FrenzyLook());
    EXPECT_FALSE(Gaming::Instance()->crazyEffect->activeSelf());
    EXPECT_TRUE(Gaming::Instance()->fishNum->gameObject()->activeSelf());

    // And the count can reach the trigger again.
    PlayerData::CatchedGoldFishCount(2);
    CatchOne(true);
    EXPECT_EQ(r.state(), GameState::Creazy);
}

TEST_F(BottomFrenzyTest, FrenzyBegunWhileTheFirstCastIsPausedSurvivesTheHintsTap) {
    r.Restart(/*tutorialSeen=*/false);
    PlayerData::CatchedGoldFishCount(2);
    ASSERT_TRUE(r.CastUntil(GameState::Bottom));
    ASSERT_EQ(engine::Time::timeScale, 0);
    CatchOne(true);
    ASSERT_EQ(r.state(), GameState::Creazy);

    r.harness.Tap(engine::UiTest::ScreenCenter(r.harness.scene(), "swipeToCollect/target"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(r.state(), GameState::Creazy);
    ASSERT_TRUE(r.StepUntilState(GameState::Fishing, 60));
    EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
    EXPECT_FALSE(FrenzyLook());
}

TEST_F(BottomFrenzyTest, SavedCountPastTheTriggerStartsTheNextFrenzyAndStartsOver) {
    struct Case {
        const char* name;
        bool goldCaught;
    };
    // Room on the line for whatever the hook meets on its own before the test's fish.
    SkillData::Instance().SetFishlevel(20);
    for (const Case& c : {Case{"plain fish", false}, Case{"gold fish", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.CastUntil(GameState::Fishing));
        // What an older version could leave in the save.
        PlayerData::CatchedGoldFishCount(5);
        Fish* fish = CatchOne(c.goldCaught);
        ASSERT_TRUE(fish->isCatched);
        ASSERT_EQ(r.state(), GameState::Creazy);
        ASSERT_TRUE(r.StepUntilState(GameState::Sum, 120));
        EXPECT_EQ(PlayerData::CatchedGoldFishCount(), 0);
        // Back to the main screen for the next case.
        r.control().ResetState();
        r.harness.Step(2);
    }
}

} // namespace
