#pragma once

#include "game/core/IGameStateControl.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

/// The start panel with the start button: spends one unit of energy, runs the start bonus
/// roulette and then starts the cast. The panel hides while a round runs and comes back at
/// the next idle, so it listens to the state machine for as long as it exists.
class Main : public OptimizedComponent, public IGameStateControl {
public:
    void Awake() override;
    /// Binds the start button.
    void Start() override;
    void OnDestroy() override;

    /// The start button's handler.
    void OnClickStart();
    /// Starts the cast once the roulette has decided.
    void Delay();

    engine::Ref<engine::Button> btnStart;

    void Idle() override;
    void StartHook() override {}
    void GoFishing() override {}
    void Bottom() override {}
    void Fishing() override {}
    void EnterCreazy() override {}
    void ExitCreazy() override {}
    void BossShow() override {}
    void BossFight() override {}
    void BossHide() override {}
    void Rise() override {}
    void Sum() override {}
    void ResetState() override {}
};

} // namespace game
