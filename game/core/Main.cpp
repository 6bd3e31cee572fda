/*
 * Turns a press of the start button into a cast. The click passes the energy check, the roulette
 * runs if one lives, and Delay() then fires MainControl's StartHook(). The panel is registered
 * from Awake() to OnDestroy(), so the Idle() broadcast can reach it while it is hidden.
 */
#include "game/core/Main.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/DialogOpener.h"
#include "game/core/GameEndTime.h"
#include "game/core/MainControl.h"
#include "game/core/RewardBox.h"
#include "game/core/StartSelectManager.h"
#include "game/data/PowerData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void Main::Awake() { MainControl::Instance().Register(this); }

void Main::OnDestroy() { MainControl::Instance().UnRegister(this); }

void Main::Start() {
    if (engine::Button* start = btnStart.get()) start->onClick.AddListener([this] { OnClickStart(); });
}

void Main::OnClickStart() {
    if (!PowerData::GetPower()) {
        if (DialogOpener* pop = DialogOpener::Current()) pop->ShowUI(PopUIEnum::repower);
        return;
    }
    // With a roulette, Delay() waits for the result; without one, the cast starts here with no new
    // bonus, before the panel is hidden below.
    if (StartSelectManager* roulette = StartSelectManager::Instance()) {
        roulette->Begin([this] { Delay(); });
    } else {
        Delay();
    }
    gameObject()->SetActive(false);
}

void Main::Delay() {
    if (RewardBox* box = RewardBox::Current()) box->EndRandomItem();
    MainControl::Instance().StartHook();
    AnalysisController::TraceEvent("tidewick_RB_game_start", "");
    GameEndTime::StartGame();
    if (engine::Button* start = btnStart.get()) start->interactable = true;
}

// The start panel comes back with the main screen for the next cast.
void Main::Idle() { gameObject()->SetActive(true); }

} // namespace game
