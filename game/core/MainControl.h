#pragma once

#include "game/core/GameState.h"
#include "game/core/IGameStateControl.h"
#include "game/foundation/Singleton.h"

#include <vector>

namespace game {

/// The round state machine. Parts of the game report that a phase has ended by calling one
/// of the transitions; each stores the new state, tells every listener in registration order
/// and then does its own side effects. Listeners may fire the next transition from inside
/// their handler, so a handler must not assume GameState still equals what it handles.
class MainControl : public IGameStateControl {
public:
    static MainControl& Instance() { return Singleton<MainControl>::Instance(); }

    void Register(IGameStateControl* listener);
    void UnRegister(IGameStateControl* listener);

    void Idle() override;
    void StartHook() override;
    void GoFishing() override;
    void Bottom() override;
    void Fishing() override;
    void EnterCreazy() override;
    void ExitCreazy() override;
    void BossShow() override;
    void BossFight() override;
    void BossHide() override;
    void Rise() override;
    void Sum() override;
    void ResetState() override;

    /// The current state; change it only through the transitions.
    GameState gameState() const { return GameState_; }
    const std::vector<IGameStateControl*>& listeners() const { return gameListeners; }

    /// Gold-hook cast: every fish of this cast is gold. Set at each StartHook.
    bool AllGold = false;

private:
    void Broadcast(void (IGameStateControl::*transition)());
    void ChooseUpgradeTutorial();

    GameState GameState_ = GameState::Idle;
    std::vector<IGameStateControl*> gameListeners;
};

} // namespace game
