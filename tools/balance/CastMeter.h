#pragma once

#include "tools/balance/CastRow.h"

#include "game/core/GameStateControl.h"

#include <cstdint>
#include <string>
#include <utility>

namespace balance {

/// Measures one cast after another from the round's transitions and the frames in between:
/// the time of each part, the catch, the frenzy, the boss and the coins of the payout.
class CastMeter {
public:
    /// The player tapped start: a new cast begins (its roulette counts as its start).
    void Started();
    /// One frame of `seconds` has passed in the current state.
    void Frame(float seconds);
    /// A transition of the round, by name.
    void Heard(const std::string& transition);

    /// The start tap started nothing after all.
    void Cancel() { running_ = false; }
    /// Whether the cast begun by the last Started has come back to the main screen since the
    /// last call.
    bool TakeFinished() { return std::exchange(finished_, false); }
    /// A cast is under way (started, not yet back on the main screen).
    bool Running() const { return running_; }
    /// The measured fields of the cast (the shopping fields are left to the caller).
    const CastRow& Row() const { return row_; }
    /// Seconds since the round last changed state.
    float SecondsInState() const { return inState_; }

private:
    void Passed();

    CastRow row_;
    bool running_ = false;
    bool finished_ = false;
    enum class Part { Start, Descent, Climb, Boss, Rise, Settle } part_ = Part::Start;
    float inState_ = 0;
    float bottomY_ = 0;
    int64_t balanceAtSum_ = 0;
};

/// Tells a CastMeter every transition of the round, from inside the scene.
class RoundWatcher : public game::GameStateControl {
public:
    CastMeter* meter = nullptr;

    void Idle() override { Tell("Idle"); }
    void StartHook() override { Tell("StartHook"); }
    void GoFishing() override { Tell("GoFishing"); }
    void Bottom() override { Tell("Bottom"); }
    void Fishing() override { Tell("Fishing"); }
    void BossShow() override { Tell("BossShow"); }
    void BossFight() override { Tell("BossFight"); }
    void BossHide() override { Tell("BossHide"); }
    void Rise() override { Tell("Rise"); }
    void Sum() override { Tell("Sum"); }
    void ResetState() override { Tell("ResetState"); }
    void EnterCreazy() override { Tell("EnterCreazy"); }
    void ExitCreazy() override { Tell("ExitCreazy"); }

private:
    void Tell(const char* transition) {
        if (meter) meter->Heard(transition);
    }
};

} // namespace balance
