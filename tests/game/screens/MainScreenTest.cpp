/*
 * Drives the running main screen by taps and direct calls, then checks what is shown, what is
 * stored and which dialog is open. It covers the cash elements, the switch between main and round
 * displays, the menu dialogs, the settings switches and links, and the choice of map. The
 * fixture's accessors fetch the game's singletons anew at each call and hold no state of their
 * own. Where a check comes straight after a call or tap with no step between, the change has to
 * happen within that call; elsewhere frames are stepped first so that dialogs can open or close.
 */
#include "tests/game/screens/ScreenScene.h"

#include "game/audio/SoundController.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/data/MapData.h"
#include "game/data/SettingData.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/MapParam.h"
#include "game/ui/screens/Setting.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/SettledTaps.h"

#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

// A null reference counts as not shown, and so does an object that is active itself but sits under
// an inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.get() && object.get()->activeInHierarchy();
}

class MainScreen : public ScreenScene {
protected:
    static UIManager& ui() { return *UIManager::Instance(); }
    static MapManager& maps() { return *MapManager::Instance(); }
    // The cast is unchecked: it relies on a dialog being registered under this identifier and on
    // its being a Setting.
    static Setting& setting() {
        return *static_cast<Setting*>(PopUIManager::Instance()->Find(PopUIEnum::setting));
    }
    static bool MapDialogOpen() { return maps().self.get() && maps().self->IsOpen(); }
    static bool Current(int map) { return Shown(maps().mapParam[static_cast<std::size_t>(map)]->now); }
    // A map counts as choosable when its button is visible; whether the button is interactable is
    // not looked at.
    static bool Choosable(int map) {
        return Shown(engine::Ref<engine::GameObject>(
            maps().mapParam[static_cast<std::size_t>(map)]->button->gameObject()));
    }
};

TEST_F(MainScreen, CashElementsFollowTheAttributionAtOnce) {
    ASSERT_FALSE(AnalysisController::IsNonOrganic());
    // The cash balance ("$0.00") is the cash element: only non-organic players see it.
    EXPECT_FALSE(Active("gold_01"));
    EXPECT_FALSE(Shown(ui().cash));
    EXPECT_FALSE(Shown(ui().rankList));
    // These images are the reverse of the cash elements: shown while the player is organic, hidden
    // while not.
    for (const auto& art : ui().imgList) EXPECT_TRUE(Shown(art));

    // No frame is stepped after the status changes, so the display has to follow within the call
    // itself.
    AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
    EXPECT_TRUE(Shown(ui().cash));
    EXPECT_TRUE(Active("gold_01"));
    EXPECT_TRUE(Shown(ui().rankList));
    for (const auto& art : ui().imgList) EXPECT_FALSE(Shown(art));

    AnalysisController::MustNonOrganic(false);
    AnalysisController::AfStatus(AnalysisController::AFStatus::Organic);
    EXPECT_FALSE(Shown(ui().cash));
    EXPECT_FALSE(Active("gold_01"));
    for (const auto& art : ui().imgList) EXPECT_TRUE(Shown(art));
}

TEST_F(MainScreen, MainAndRoundDisplaysTakeTurns) {
    EXPECT_TRUE(Active("MainScreen"));
    EXPECT_FALSE(Shown(ui().gamingUI));
    mc().StartHook();
    h.Step();
    // The two displays need not swap on the same frame: the main screen must be gone one step
    // after the hook starts, but the round display is checked only once the state is GoFishing.
    EXPECT_FALSE(Active("MainScreen"));
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::GoFishing; }, 5));
    EXPECT_TRUE(Shown(ui().gamingUI));
}

// Pairs a button with the handler called for the same dialog, so that the test can call the
// handler directly during a round and tap the button when idle.
struct MenuCase {
    const char* button;
    void (UIManager::*handler)();
    PopUIEnum dialog;
};

class MenuButtons : public MainScreen, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuButtons, OpenTheirDialogOnlyWhileIdle) {
    AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
    h.Step();
    PopUIBase* dialog = PopUIManager::Instance()->Find(GetParam().dialog);
    ASSERT_NE(dialog, nullptr) << "no dialog registered";
    // The handler is called directly because the main screen and its buttons go away in a round.
    // With no step in between, it must refuse from the moment the hook starts.
    mc().StartHook();
    (ui().*GetParam().handler)();
    EXPECT_FALSE(dialog->IsOpen());

    // Back to idle, with two frames for the main screen to return before its button is tapped. The
    // same dialog must now open, so the earlier refusal came from the state.
    mc().ResetState();
    h.Step(2);
    ASSERT_EQ(state(), GameState::Idle);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), GetParam().button));
    EXPECT_TRUE(dialog->IsOpen());
}

// Two buttons share the Archive handler and dialog; naming the cases after the button keeps their
// test names distinct.
INSTANTIATE_TEST_SUITE_P(Dialogs, MenuButtons,
                         ::testing::Values(MenuCase{"setting", &UIManager::Setting, PopUIEnum::setting},
                                           MenuCase{"crash", &UIManager::Crash, PopUIEnum::crash},
                                           MenuCase{"archive", &UIManager::Archive, PopUIEnum::archive},
                                           MenuCase{"btnMount", &UIManager::Archive, PopUIEnum::archive}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainScreen, SoundSwitchStoresAndTurnsVibrationLeavingMusicAlone) {
    ASSERT_TRUE(SettingData::Music());
    ASSERT_TRUE(UtilsAndroid::IsVibrator());
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.3f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/soundRow/sound"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Store::GetInt("SettingData_sound", -1), 0);
    EXPECT_EQ(engine::Store::GetInt("IsVibrator", -1), 0);
    EXPECT_TRUE(SettingData::Music());
    // IsSoundOn follows the music switch, not this one: it stays true here and turns false in the
    // music test below.
    EXPECT_TRUE(SoundController::Instance()->IsSoundOn());
    EXPECT_FALSE(Shown(setting().soundOn));
    EXPECT_TRUE(Shown(setting().soundOff));

    // The same button toggles: the first tap stored 0, this one stores 1 and brings vibration
    // back.
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/soundRow/sound"));
    EXPECT_EQ(engine::Store::GetInt("SettingData_sound", -1), 1);
    EXPECT_TRUE(UtilsAndroid::IsVibrator());
    EXPECT_TRUE(Shown(setting().soundOn));
}

TEST_F(MainScreen, MusicSwitchPausesTheMusicAndKeepsVibration) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.3f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/musicRow/music"));
    EXPECT_EQ(engine::Store::GetInt("SettingData_music", -1), 0);
    EXPECT_FALSE(SoundController::Instance()->IsSoundOn());
    EXPECT_TRUE(UtilsAndroid::IsVibrator());
    EXPECT_TRUE(Shown(setting().musicoOff));
    EXPECT_FALSE(Shown(setting().musicOn));
}

TEST_F(MainScreen, SwitchesAreLockedWhileTheSettingsClose) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.3f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/closs"));
    // Read right after the tap, while the dialog is still closing: the switches must lock when the
    // close begins, not when the dialog has gone.
    EXPECT_FALSE(setting().music->interactable);
    EXPECT_FALSE(setting().sound->interactable);
    h.StepSeconds(1);
    EXPECT_FALSE(Active("Setting"));
}

TEST_F(MainScreen, TheAboutLinksOpenTheirPagesInTheSystemBrowser) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.3f);
    for (const char* link : {"Setting/About/GP", "Setting/About/FB", "Setting/About/PP", "Setting/About/TOS"})
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), link)) << link;
    // Comparing whole lists checks the order of the taps too, and that no page was opened twice.
    EXPECT_EQ(h.pages().opened(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tidewick.fishing",
                                        "https://www.facebook.com/tidewickgame",
                                        "https://tidewick.example.com/privacy",
                                        "https://tidewick.example.com/terms"}));
    // The host is not asked to open anything.
    EXPECT_EQ(h.host().CountCalls("openURL"), 0);
}

TEST_F(MainScreen, AFreshInstallPlaysMapZeroWithOnlyItChoosable) {
    EXPECT_EQ(MapData::GetIndex(), 0);
    EXPECT_TRUE(Shown(maps().BGList[0]));
    // MapData::max is the last valid index, not a count, so the loop includes it.
    for (int m = 1; m <= MapData::max; ++m) EXPECT_FALSE(Shown(maps().BGList[static_cast<std::size_t>(m)]));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    EXPECT_TRUE(MapDialogOpen());
    EXPECT_TRUE(Current(0));
    EXPECT_TRUE(Choosable(0));
    EXPECT_FALSE(Choosable(1));
    EXPECT_FALSE(Active("Dialogs/PopUI")) << "the map dialog opens without the dialog layer";
}

TEST_F(MainScreen, UnlockingAMapOffersItAndKeepsTheCurrentOne) {
    // Index is the highest unlocked map and GetIndex the one being played. Both start at 1 here;
    // unlocking 2 moves Index to 2 and leaves GetIndex at 1 until the player picks the new map.
    MapData::Index(1);
    maps().ChangeMap(1);
    maps().UnLockMapChick(2);
    h.Step();
    EXPECT_TRUE(MapDialogOpen());
    EXPECT_EQ(MapData::Index(), 2);
    EXPECT_EQ(engine::Store::GetInt("MapData_Index"), 2);
    EXPECT_EQ(MapData::GetIndex(), 1);
    EXPECT_TRUE(Current(1));
    EXPECT_TRUE(Choosable(2));
    EXPECT_FALSE(Choosable(3));

    ASSERT_TRUE(gametest::SettledClick(h, "btnMap2"));
    EXPECT_EQ(MapData::GetIndex(), 2);
    EXPECT_TRUE(Current(2));
    EXPECT_FALSE(Current(1));
    EXPECT_TRUE(Shown(maps().BGList[2]));
    EXPECT_FALSE(Shown(maps().BGList[1]));
    // Picking a map also closes the dialog, without a tap on a close button.
    h.StepSeconds(1);
    EXPECT_FALSE(MapDialogOpen());
}

TEST_F(MainScreen, UnlockingBeyondTheLastMapStopsAtIt) {
    // A number past the end is cut to the last map, and every map up to it becomes choosable.
    maps().UnLockMapChick(MapData::max + 3);
    EXPECT_EQ(MapData::Index(), MapData::max);
    for (int m = 0; m <= MapData::max; ++m) EXPECT_TRUE(Choosable(m)) << m;
}

TEST_F(MainScreen, TheNextRunStartsOnTheHighestUnlockedMap) {
    maps().UnLockMapChick(2);
    // Unlocking alone does not change the map being played, so it is the new start that moves play
    // to map 2, from the stored index.
    h.Restart();
    h.Step(2);
    EXPECT_EQ(MapData::GetIndex(), 2);
    EXPECT_TRUE(Shown(MapManager::Instance()->BGList[2]));
}

} // namespace
} // namespace screentest
