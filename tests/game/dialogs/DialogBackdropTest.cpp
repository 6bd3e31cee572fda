// A dialog keeps its dark backdrop for as long as it stays: after a skipped video (which pays
// nothing), and after the dialog before it has finished closing, which switches the dialog
// layer off under it. The map choice, shown without the layer, gets no backdrop.
#include "game/bridge/CrossAndroid.h"
#include "game/core/MainControl.h"
#include "game/economy/MoneyData.h"
#include "game/fish/CatchedFishes.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"
#include "tests/game/SeenTutorials.h"
#include "tests/game/SettledTaps.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

class DialogBackdrop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        h.Boot(BuildGameScene);
        gametest::SeeEveryTutorial();
        h.Restart();
        h.Step(2);
    }
    static GameState State() { return MainControl::Instance().gameState(); }
    /// The layer is up, or the tap shield draws its shade in its place.
    bool Backdrop() {
        const engine::GameObject* layer = h.scene().Find("PopUI");
        if (layer && layer->activeInHierarchy()) return true;
        const engine::GameObject* shield = h.scene().Find("TapShield");
        if (!shield || !shield->activeInHierarchy()) return false;
        const engine::Image* shade = shield->GetComponent<engine::Image>();
        return shade && shade->color->a > 0.5f;
    }
    bool LayerUp() {
        const engine::GameObject* layer = h.scene().Find("PopUI");
        return layer && layer->activeInHierarchy();
    }

    /// Casts and steers until the payout is up.
    void PlayARound() {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
        ASSERT_TRUE(h.StepUntil([] { return State() == GameState::Fishing; }, 60));
        ASSERT_TRUE(gametest::SteerUntilThePayout(h, 600));
    }

    /// Presses the video button `path`, and the host reports the video skipped.
    void SkipTheVideoOf(const char* path) {
        ASSERT_TRUE(gametest::SettledClick(h, path));
        h.StepSeconds(0.5f);
        h.host().Send(CrossAndroid::kReceiverName, "WatchRewardVideoFail", "");
        h.StepSeconds(1);
    }

    engine::GameHarness h;
};

TEST_F(DialogBackdrop, ThePayoutAndTheNewSpeciesCardStayOnTheirBackdropAndPayNothing) {
    PlayARound();
    ASSERT_FALSE(CatchedFishes::Instance()->UnlockFishes().empty()) << "a first round catches new species";
    const int64_t coins = MoneyData::Instance()->GetMoney();
    SkipTheVideoOf("rewardCoin/doubleClick");
    PopUIBase* payout = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    EXPECT_TRUE(payout->IsOpen());
    EXPECT_TRUE(Backdrop()) << "the payout lost its backdrop";
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), coins);

    // The plain payout hands on to the cards of the new species.
    ASSERT_TRUE(gametest::SettledClick(h, "rewardCoin/click"));
    PopUIBase* cards = PopUIManager::Instance()->Find(PopUIEnum::newFish);
    ASSERT_TRUE(h.StepUntil([cards] { return cards->IsOpen(); }, 5));
    const int64_t paid = MoneyData::Instance()->GetMoney();
    EXPECT_GT(paid, coins);
    SkipTheVideoOf("NewFish/doubleClick");
    EXPECT_TRUE(cards->IsOpen());
    EXPECT_TRUE(Backdrop()) << "the card lost its backdrop";
    EXPECT_EQ(MoneyData::Instance()->GetMoney(), paid);
    // Still usable: the plain button takes the card.
    ASSERT_TRUE(gametest::SettledClick(h, "NewFish/click"));
    EXPECT_GT(MoneyData::Instance()->GetMoney(), paid);
}

TEST_F(DialogBackdrop, ADialogOpenedWhileTheOneBeforeClosesKeepsTheShadeWhenTheLayerGoes) {
    PopUIManager* pop = PopUIManager::Instance();
    pop->ShowUI(PopUIEnum::goldHook);
    gametest::WaitForDialogsToSettle(h);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "GoldHook/closs"));
    pop->ShowUI(PopUIEnum::repower);
    h.StepSeconds(PopUIBase::kAniTime + 0.1f);
    // The closing dialog's end switched the layer off, as it always does.
    EXPECT_FALSE(LayerUp());
    EXPECT_TRUE(pop->Find(PopUIEnum::repower)->IsOpen());
    EXPECT_TRUE(Backdrop()) << "the energy offer lost its backdrop";
    // Closed, nothing is shaded any more.
    ASSERT_TRUE(gametest::SettledClick(h, "RePower/closs"));
    h.StepSeconds(1);
    EXPECT_FALSE(Backdrop());
    EXPECT_EQ(h.scene().Find("TapShield"), nullptr) << "the shield stays up";
}

TEST_F(DialogBackdrop, TheMapChoiceShowsWithoutTheLayerAndWithoutAShade) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    h.StepSeconds(0.5f);
    ASSERT_TRUE(MapManager::Instance()->self->IsOpen());
    EXPECT_FALSE(Backdrop());
    // Shown while another dialog closes on the layer, it stays unshaded when the layer goes.
    MapManager::Instance()->self->HiddenUI();
    h.StepSeconds(1);
    PopUIManager::Instance()->ShowUI(PopUIEnum::rateUs);
    gametest::WaitForDialogsToSettle(h);
    PopUIManager::Instance()->HiddenUI(PopUIEnum::rateUs);
    MapManager::Instance()->self->ShowUI();
    h.StepSeconds(PopUIBase::kAniTime + 0.1f);
    EXPECT_TRUE(MapManager::Instance()->self->IsOpen());
    EXPECT_FALSE(Backdrop());
}

} // namespace
