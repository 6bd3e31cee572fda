#pragma once

namespace game {

/// Receives every transition of the round state machine, one operation per state (the
/// frenzy has two: entering and leaving).
class IGameStateControl {
public:
    virtual ~IGameStateControl() = default;
    virtual void Idle() = 0;
    virtual void StartHook() = 0;
    virtual void GoFishing() = 0;
    virtual void Bottom() = 0;
    virtual void Fishing() = 0;
    virtual void EnterCreazy() = 0;
    virtual void ExitCreazy() = 0;
    virtual void BossShow() = 0;
    virtual void BossFight() = 0;
    virtual void BossHide() = 0;
    virtual void Rise() = 0;
    virtual void Sum() = 0;
    virtual void ResetState() = 0;
};

} // namespace game
