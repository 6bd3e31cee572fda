#include "tests/game/screens/ScreenScene.h"

#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyManager.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiTest.h"

#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

// How a player leaves each dialog: the button that closes it (or hands it on).
struct Exit {
    PopUIEnum id;
    const char* button;
};
const Exit kExits[] = {
    {PopUIEnum::setting, "Setting/closs"},       {PopUIEnum::rewardCoin, "rewardCoin/click"},
    {PopUIEnum::crash, "RedeemUI/btnClose"},     {PopUIEnum::goldHook, "GoldHook/closs"},
    {PopUIEnum::BoxCoin, "BoxCoin/closs"},       {PopUIEnum::bottle, "Bottle/click"},
    {PopUIEnum::rewardCash, "rewardCash/closs"}, {PopUIEnum::newFish, "NewFish/click"},
    {PopUIEnum::offline, "Offline/closs"},       {PopUIEnum::archive, "Archive/closs"},
    {PopUIEnum::repower, "RePower/closs"},       {PopUIEnum::cash2coin, "Cash2Coin/closs"},
    {PopUIEnum::rateUs, "RateUs/btnClose"},      {PopUIEnum::redeemUI2, "RedeemUI2/btnClose"},
};

class DialogLayer : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // Every cash element is on the screen too.
        AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
        h.Step(2);
    }
    static PopUIManager& pop() { return *PopUIManager::Instance(); }
    bool LayerUp() { return Active("PopUI"); }
    /// The dialog that is up, or nullptr.
    static const Exit* OpenDialog() {
        for (const Exit& exit : kExits) {
            const PopUIBase* dialog = pop().Find(exit.id);
            if (dialog && dialog->self.get() && dialog->self->activeInHierarchy()) return &exit;
        }
        return nullptr;
    }
    /// Leaves dialog after dialog as a player would, until none is up; false if one stays.
    bool CloseEverything() {
        for (int handedOn = 0; handedOn < 4; ++handedOn) {
            const Exit* open = OpenDialog();
            if (!open) return true;
            if (!engine::UiTest::Click(h.scene(), open->button)) {
                ADD_FAILURE() << "cannot tap " << open->button;
                return false;
            }
            h.StepSeconds(1);
        }
        return OpenDialog() == nullptr;
    }
    /// The main screen takes a tap: the settings button opens its dialog, and it closes again.
    bool ScreenTakesTaps() {
        if (!engine::UiTest::Click(h.scene(), "setting")) return false;
        h.StepSeconds(0.5f);
        const bool opened = pop().Find(PopUIEnum::setting)->IsOpen();
        return opened && engine::UiTest::Click(h.scene(), "Setting/closs") && (h.StepSeconds(1), !LayerUp());
    }
};

TEST_F(DialogLayer, EveryDialogLeavesTheMainScreenTakingTaps) {
    for (int value = 0; value <= 13; ++value) {
        SCOPED_TRACE("dialog " + std::to_string(value));
        ASSERT_EQ(state(), GameState::Idle);
        pop().ShowUI(static_cast<PopUIEnum>(value));
        h.StepSeconds(0.5f);
        // The new-fish cards with no new fish close at once.
        if (!OpenDialog()) {
            EXPECT_FALSE(LayerUp()) << "the layer is up with no dialog";
        }
        ASSERT_TRUE(CloseEverything());
        h.StepSeconds(1);
        EXPECT_FALSE(LayerUp());
        EXPECT_TRUE(ScreenTakesTaps());
        // The settlement steps some dialogs report to end by going back to idle.
        h.StepUntil([] { return state() == GameState::Idle; }, 5);
    }
}

TEST_F(DialogLayer, AnIdentifierWithoutADialogChangesNothingAndIsLoggedOnce) {
    for (int value : {14, 99, -1}) {
        h.ClearLog();
        pop().ShowUI(static_cast<PopUIEnum>(value));
        h.Step();
        EXPECT_FALSE(LayerUp()) << value;
        int errors = 0;
        for (const std::string& line : h.logLines())
            errors += line.find("no dialog for") != std::string::npos;
        EXPECT_EQ(errors, 1) << value;
        EXPECT_TRUE(ScreenTakesTaps()) << value;
    }
}

TEST_F(DialogLayer, ALayerLeftWithNoDialogGoesAtTheEndOfTheFrame) {
    pop().ShowUI(PopUIEnum::goldHook);
    h.Step();
    // Hidden by hand, without its close: nothing would switch the layer off.
    pop().Find(PopUIEnum::goldHook)->self->SetActive(false);
    h.Step();
    EXPECT_FALSE(LayerUp());
    // Taps reach the screen again once the moment kept for a just-closed dialog has passed.
    h.StepSeconds(DialogTapGuard::kGraceSeconds);
    EXPECT_TRUE(ScreenTakesTaps());
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.get() && object.get()->activeInHierarchy();
}

TEST_F(DialogLayer, ABoatUnlockedByAnUpgradeShowsItsMarkerAtOnce) {
    UIManager& ui = *UIManager::Instance();
    MoneyManager::Instance()->CallBackAMoney(1000000000, 1);
    h.StepSeconds(3);
    ASSERT_FALSE(Shown(ui.newBoatRemind));
    // Boat 2 comes with offline earnings level 5.
    while (SkillData::Instance().GetOfflinelevel() < 5) {
        const int before = SkillData::Instance().GetOfflinelevel();
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "offlineBtn"));
        ASSERT_EQ(SkillData::Instance().GetOfflinelevel(), before + 1);
        EXPECT_EQ(Shown(ui.newBoatRemind), before + 1 >= 5) << "level " << before + 1;
        h.StepSeconds(1);
    }
    EXPECT_TRUE(PlayerData::IsUnlockMountId(2));
    EXPECT_TRUE(Shown(ui.firstGuideMount));
}

TEST_F(DialogLayer, ABoatDueAtStartShowsItsMarkerOnTheFirstFrame) {
    engine::Store::SetInt("SkillData_Offline", 5);
    h.Restart();
    h.Step();
    EXPECT_TRUE(PlayerData::IsUnlockMountId(2));
    EXPECT_TRUE(Shown(UIManager::Instance()->newBoatRemind));
    EXPECT_TRUE(Shown(UIManager::Instance()->firstGuideMount));
}

} // namespace
} // namespace screentest
