#pragma once

#include "game/core/IGameStateControl.h"
#include "game/foundation/OptimizedComponent.h"

namespace game {

/// Base of the scene components that react to the round: listens to the state machine
/// while its object is active. Derived classes that override OnEnable or OnDisable call
/// the base.
class GameStateControl : public OptimizedComponent, public IGameStateControl {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Idle() override = 0;
    void StartHook() override = 0;
    void GoFishing() override = 0;
    void Bottom() override = 0;
    void Fishing() override = 0;
    void BossShow() override = 0;
    void BossFight() override = 0;
    void BossHide() override = 0;
    void Rise() override = 0;
    void Sum() override = 0;
    void ResetState() override = 0;
    void EnterCreazy() override = 0;
    void ExitCreazy() override = 0;
};

} // namespace game
