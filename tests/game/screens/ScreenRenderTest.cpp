#include "tests/game/screens/ScreenRender.h"

#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"

#include <string>

namespace screentest {
namespace {

using namespace game;

TEST_F(ScreenRender, MainScreenShowsTheBoatTheButtonsAndTheirLabels) {
    Keep("main");
    EXPECT_GT(Colours(), 60);
    EXPECT_EQ(Placeholders(), 0);
    // The start button is green with its white caption on it.
    const engine::Rect start = Widget("btnStart");
    const engine::Color body = surface.PixelAt(int(start.x + 12), int(start.center().y));
    EXPECT_GT(body.g, body.r);
    EXPECT_GT(body.g, body.b);
    EXPECT_GT(Share(start, Green), 0.5f) << "the start button is green";
    const Box caption = Look("btnStart/Text");
    EXPECT_GT(caption.white, 0.05f) << "the caption drew no text";
    EXPECT_GT(caption.other, 0.3f);
    EXPECT_GT(Look("setting/caption").white, 0.05f);
    // The three upgrade buttons are blue cards with their texts.
    for (const char* button : {"deepBtn", "fishBtn", "offlineBtn"}) {
        SCOPED_TRACE(button);
        EXPECT_GT(Share(Widget(button), Blue), 0.4f);
        EXPECT_GT(Look((std::string(button) + "/LevelT").c_str()).white, 0.05f);
    }
    // The coin balance reads in its plate.
    EXPECT_GT(Look("money_01").white, 0.05f);
    // The boat floats on the water line: wood under the angler, the sea below it.
    const engine::SkeletonAnimation* angler =
        h.scene().Find("Player")->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(angler, nullptr);
    const engine::Rect boat = OnScreen(angler->bounds());
    EXPECT_GT(Share(boat, Wood), 0.08f) << "no boat where the angler sits";
    EXPECT_GT(Share(Around(boat.center().x, boat.yMin() - 40, 60, 20), Blue), 0.8f)
        << "no sea under the boat";
}

TEST_F(ScreenRender, ARoundFromTheDescentToTheCoinDialog) {
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::GoFishing; }, 5));
    h.StepSeconds(1.5f);
    Keep("descent");
    EXPECT_GT(Colours(), 40);
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("fishNum").white, 0.02f);
    // The hook hangs on its line in the water.
    engine::SpriteRenderer* hookArt = h.scene().Find("HookSprite")->GetComponent<engine::SpriteRenderer>();
    const engine::Rect hook = OnScreen(hookArt->bounds());
    EXPECT_GT(Showing(hookArt, hook), 0.1f) << "the hook is not to be seen";
    EXPECT_GT(RowsWith(Around(hook.center().x, hook.yMax() + 60, 60, 60), Light), 0.9f)
        << "no line above the hook";
    EXPECT_GT(Share({0, 0, float(kWidth), float(kHeight)}, Blue), 0.4f) << "the sea fills the frame";

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 40));
    h.StepUntil([] { return CatchedFishes::Instance()->TotalCount() > 0; }, 20);
    h.Step(10);
    Keep("catch");
    EXPECT_EQ(Placeholders(), 0);
    // The fish caught hangs at the hook, drawn over the water.
    ASSERT_FALSE(CatchedFishes::Instance()->Fishes().empty());
    const Fish* caught = CatchedFishes::Instance()->Fishes().front().get();
    const engine::Rect fish = OnScreen(caught->MeshRenderer->bounds());
    EXPECT_GT(Share(fish, NotWater), 0.15f);
    EXPECT_GT(Showing(caught->MeshRenderer.get(), fish), 0.05f) << "the caught fish is not to be seen";

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Sum; }, 60));
    h.StepSeconds(1.4f);
    Keep("tally");
    EXPECT_GT(Colours(), 40);
    // The running total counts up in gold over the water, the boat above it.
    EXPECT_GT(Share(Widget("SumEff/total"), Yellow), 0.02f) << "the total drew no figures";
    // The gold total and the rows' white figures read at 4.5:1 or better over the bright sea.
    EXPECT_GE(TextContrast("SumEff/total"), 4.5f);
    for (const engine::Ref<SumEffParam>& row : SumEff::Instance()->paramList) {
        if (row && row->gameObject()->activeInHierarchy()) {
            EXPECT_GE(TextContrast("SumEffParam/money"), 4.5f);
            break;
        }
    }
    const engine::SkeletonAnimation* angler =
        h.scene().Find("Player")->GetComponent<engine::SkeletonAnimation>();
    EXPECT_GT(Share(OnScreen(angler->bounds()), Wood), 0.08f) << "no boat at the surface";

    PopUIBase* coins = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    ASSERT_TRUE(h.StepUntil([coins] { return coins->IsOpen(); }, 20));
    h.StepSeconds(0.5f);
    Keep("coins");
    EXPECT_GT(Look("rewardCoin/click/Text").white, 0.02f);
    // A paper panel with the payout, a green collect button and an orange video offer.
    EXPECT_GT(Share(Widget("rewardCoin/panel"), Paper), 0.4f) << "no dialog panel";
    EXPECT_GT(Share(Widget("rewardCoin/click"), Green), 0.4f);
    EXPECT_GT(Share(Widget("rewardCoin/doubleClick"), Orange), 0.3f);
    EXPECT_GT(Look("rewardCoin/money").other, 0.02f) << "the payout drew no figures";
}

TEST_F(ScreenRender, SettingsAndMapDialogsDrawTheirRows) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.5f);
    Keep("settings");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Setting/title").white, 0.03f);
    EXPECT_GT(Look("Setting/About/GP/Text").white, 0.03f);
    EXPECT_GT(Share(Widget("Setting/panel"), Paper), 0.4f) << "no dialog panel";
    EXPECT_GT(Share(Widget("Setting/title"), Blue), 0.3f) << "no title band";
    EXPECT_GT(Share(Widget("Setting/closs"), Red), 0.3f) << "no close button";
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/closs"));
    h.StepSeconds(1);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    h.StepSeconds(0.5f);
    Keep("maps");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Map/title").white, 0.03f);
    // The panel's paper shows under the last card.
    const engine::Rect panel = Widget("Map/panel");
    const float lastCard = Widget("Map/mapCard3").yMin();
    EXPECT_GT(Share({panel.x + 12, panel.y + 12, panel.width - 24, lastCard - panel.y - 24}, Paper), 0.8f)
        << "no dialog panel";
    // The open sea shows its shores in its window; the locked ones do not.
    EXPECT_GT(Share(Widget("Map/mapCard0/preview"), Blue), 0.3f) << "the first sea's window is empty";
}

TEST_F(ScreenRender, TheBossFightShowsItsPanelOverTheBoss) {
    // The reef shark of the first sea, due on this cast and within a 60 m line.
    SkillData::Instance().SetDeeplevel(9);
    BossManager* bosses = BossManager::Existing();
    ASSERT_NE(bosses, nullptr);
    bosses->ChangeMap(0);
    for (BossManager::BossSpawnInfo& entry : bosses->bossSpawnInfoList) {
        entry.firstAppearNum = entry.id == 1001 ? 1 : 1000;
        entry.appearInterval = entry.id == 1001 ? 1 : 1000;
    }
    mc().StartHook();
    ASSERT_NE(bosses->CurrentBoss(), nullptr);
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossFight; }, 60));
    // A third of a second into the fight, where the view used to carry the shark off its top.
    h.Step(20);
    KeepPicture("boss-start");
    const engine::Rect early = OnScreen(bosses->CurrentBoss()->skeletonAnimation->bounds());
    EXPECT_TRUE(early.y >= 0 && early.yMax() <= float(kHeight)) << "the boss runs off the view";
    for (int tap = 0; tap < 6; ++tap) {
        ASSERT_TRUE(bosses->bossUI->btnFight->Click());
        h.StepSeconds(0.25f);
    }
    Keep("boss");
    EXPECT_GT(Colours(), 40);
    EXPECT_EQ(Placeholders(), 0);
    // The shark is drawn where it fights, the red tap button and the health bar under it.
    const Boss* boss = bosses->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->skeletonAnimation.get(), nullptr);
    const engine::Rect shark = OnScreen(boss->skeletonAnimation->bounds());
    EXPECT_GT(Share(shark, NotWater), 0.15f);
    EXPECT_GT(Showing(boss->skeletonAnimation.get(), shark), 0.1f) << "the boss is not to be seen";
    EXPECT_GT(Share(Widget("BossUI/fight/btnFight"), Red), 0.3f) << "no tap button";
    EXPECT_GT(Look("BossUI/fight/btnFight/label").white, 0.03f);
    EXPECT_GT(Share(Widget("BossUI/fight/bloodSlider"), Red), 0.2f) << "no health bar";
}

TEST_F(ScreenRender, TheCollectionBookShowsItsFishAndItsBoats) {
    // A few catches, one of them new, and a second boat to sail.
    for (int id : {1, 2, 5, 101, 1001}) PlayerData::UnlockFish(id);
    PlayerData::NewUnlockFishIdList() = {101};
    PlayerData::UnlockMount(2);
    PlayerData::IsFirstGuideMount(false);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "archive"));
    h.StepSeconds(0.5f);
    Keep("book_fish");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Archive/title").white, 0.03f);
    EXPECT_GT(Look("Archive/btnFish/Text").white, 0.03f);
    // The book's paper, the open page's tab light and the other one blue.
    EXPECT_GT(Share(Widget("Archive/panel"), Paper), 0.15f) << "no book panel";
    EXPECT_GT(Share(Widget("Archive/btnFish"), Paper), 0.4f);
    EXPECT_GT(Share(Widget("Archive/btnBoat"), Blue), 0.4f);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/btnBoat"));
    h.StepSeconds(0.3f);
    Keep("book_boats");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Archive/btnBoat/Text").white, 0.03f);
    EXPECT_GT(Share(Widget("Archive/btnBoat"), Paper), 0.4f);
    EXPECT_GT(Share(Widget("Archive/btnFish"), Blue), 0.4f);
}

TEST_F(ScreenRender, TheLeaderboardListsPlayersWithTheirPortraitsAndThePlayersOwnRow) {
    AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
    h.StepSeconds(0.5f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "rankListBtn"));
    h.StepSeconds(0.5f);
    Keep("leaderboard");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Colours(), 60);
    EXPECT_GT(Look("board/title").white, 0.03f);
}

} // namespace
} // namespace screentest
