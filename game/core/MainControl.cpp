/*
 * Moves a round through its phases and passes each transition on to the registered listeners, then
 * to the screens, sounds, boss and tally it concerns. Other code fires the transitions, but two
 * continue by themselves: BossHide() goes on to Rise() or Fishing(), and ResetState() cleans up
 * and ends in Idle(), which prepares the next cast. The listeners are bare pointers that are not
 * owned here, so each one has to unregister before it is destroyed.
 */
#include "game/core/MainControl.h"

#include "game/audio/SoundController.h"
#include "game/bridge/AnalysisController.h"
#include "game/core/BossEncounter.h"
#include "game/core/Gaming.h"
#include "game/core/GuideManager.h"
#include "game/core/Haul.h"
#include "game/core/RewardBox.h"
#include "game/core/RoundTally.h"
#include "game/core/ScreenSwitch.h"
#include "game/data/BoxData.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"

#include <algorithm>

namespace game {

void MainControl::Register(IGameStateControl* listener) {
    // A second registration of the same listener is ignored, so it hears each transition once and
    // keeps its first place in the order.
    if (std::find(gameListeners.begin(), gameListeners.end(), listener) == gameListeners.end()) {
        gameListeners.push_back(listener);
    }
}

void MainControl::UnRegister(IGameStateControl* listener) { std::erase(gameListeners, listener); }

// Nested transitions run to their end before the outer one goes on. With listeners A and B, if A
// fires Fishing() from its Bottom() handler, B hears Fishing first and Bottom afterwards. The size
// is read again on each pass, so a listener added by a handler still hears the current transition.
void MainControl::Broadcast(void (IGameStateControl::*transition)()) {
    // Index loop: a listener may fire the next transition, which broadcasts over the same list.
    for (std::size_t i = 0; i < gameListeners.size(); ++i) (gameListeners[i]->*transition)();
}

void MainControl::Idle() {
    GameState_ = GameState::Idle;
    Broadcast(&IGameStateControl::Idle);
    if (!GuideData::IsGuidedStartGame()) {
        GuideData::IsGuidedStartGame(true);
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowStartGame();
    }
    PlayerData::CountPlay();
    if (RewardBox* box = RewardBox::Current()) box->RandomItem();
}

void MainControl::StartHook() {
    GameState_ = GameState::StartHook;
    Broadcast(&IGameStateControl::StartHook);
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->MainUI(false);
    if (BossEncounter* boss = BossEncounter::Obtain()) boss->CheckSpawnBoss();
    // Read once per cast and after the broadcast, so a StartHook handler still sees the value of
    // the cast before. ResetState() clears the source flag, which limits a gold hook to one cast.
    AllGold = BoxData::Instance().GetIsDouble();
}

void MainControl::GoFishing() {
    GameState_ = GameState::GoFishing;
    Broadcast(&IGameStateControl::GoFishing);
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->GamingUI(true);
}

void MainControl::Bottom() {
    GameState_ = GameState::Bottom;
    Broadcast(&IGameStateControl::Bottom);
}

void MainControl::Fishing() {
    GameState_ = GameState::Fishing;
    Broadcast(&IGameStateControl::Fishing);
}

void MainControl::EnterCreazy() {
    GameState_ = GameState::Creazy;
    Broadcast(&IGameStateControl::EnterCreazy);
    if (Gaming* gaming = Gaming::Instance()) gaming->EnterCreazy();
}

void MainControl::ExitCreazy() {
    // Leaving is ignored outside the frenzy, so callers may fire this without checking the state
    // first.
    if (GameState_ != GameState::Creazy) return;
    // The state stays Creazy: every caller fires Fishing or Rise right after.
    if (Gaming* gaming = Gaming::Instance()) gaming->ExitCreazy();
    Broadcast(&IGameStateControl::ExitCreazy);
}

void MainControl::BossShow() {
    GameState_ = GameState::BossShow;
    Broadcast(&IGameStateControl::BossShow);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::Alart, false, 1);
}

void MainControl::BossFight() {
    GameState_ = GameState::BossFight;
    Broadcast(&IGameStateControl::BossFight);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::BossAppear, false, 1);
}

void MainControl::BossHide() {
    GameState_ = GameState::BossHide;
    Broadcast(&IGameStateControl::BossHide);
    BossEncounter* boss = BossEncounter::Obtain();
    // A caught boss ends the fishing and sends the line up; with an escaped boss, or none at all,
    // fishing resumes.
    if (boss && boss->IsCatched()) {
        Rise();
    } else {
        Fishing();
    }
}

void MainControl::Rise() {
    GameState_ = GameState::Rise;
    Broadcast(&IGameStateControl::Rise);
}

void MainControl::Sum() {
    GameState_ = GameState::Sum;
    Broadcast(&IGameStateControl::Sum);
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->GamingUI(false);
    if (RoundTally* sum = RoundTally::Current()) sum->StartEnd();
}

void MainControl::ResetState() {
    GameState_ = GameState::ResetState;
    Broadcast(&IGameStateControl::ResetState);
    if (Haul* haul = Haul::Obtain()) haul->Clear();
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->MainUI(true);
    if (BossEncounter* boss = BossEncounter::Obtain()) boss->GameEnd();
    BoxData::Instance().SetIsDouble(false);
    BoxData::Instance().SetIsCashShow(false);
    ChooseUpgradeTutorial();
    // This asks about the round that has just ended, so it has to come before Idle(), which draws
    // the box's items for the next cast. The double and cash flags are cleared above for the same
    // reason.
    RewardBox* box = RewardBox::Current();
    if (box && box->IsFirstShowCash() && !GuideData::IsGuidedClickCash() && AnalysisController::IsNonOrganic()) {
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowClickCash();
    }
    Idle();
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->RefreshDisplay();
}

// Shows at most one upgrade hint per reset, in the order length, strength, earning. An upgrade
// already hinted at or already raised is passed over: at length level 3 the first test fails even
// if that hint was never given, and strength is tried next.
void MainControl::ChooseUpgradeTutorial() {
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    const SkillData& skills = SkillData::Instance();
    if (!GuideData::IsGuidedUpgradeLength() && skills.GetDeeplevel() <= 1) {
        guide->ShowUpgradeLength();
    } else if (!GuideData::IsGuidedUpgradeStrength() && skills.GetFishlevel() < 2) {
        guide->ShowUpgradeStrength();
    } else if (!GuideData::IsGuidedUpgradeEarning() && skills.GetOfflinelevel() <= 1) {
        guide->ShowUpgradeEarning();
    }
}

} // namespace game
