/*
 * Turns the separate game state callbacks into one call: each override passes its own name as text
 * to Hear, which a derived test class must supply. One handler can then record or compare
 * transitions by name, and a callback added to the base needs its own line here to be heard.
 */
#pragma once

#include "game/core/GameStateControl.h"

#include <string>

namespace gametest {

/// A state listener for tests: every transition reaches Hear by its name.
class NamedStateListener : public game::GameStateControl {
public:
    void Idle() override { Hear("Idle"); }
    void StartHook() override { Hear("StartHook"); }
    void GoFishing() override { Hear("GoFishing"); }
    void Bottom() override { Hear("Bottom"); }
    void Fishing() override { Hear("Fishing"); }
    void BossShow() override { Hear("BossShow"); }
    void BossFight() override { Hear("BossFight"); }
    void BossHide() override { Hear("BossHide"); }
    void Rise() override { Hear("Rise"); }
    void Sum() override { Hear("Sum"); }
    void ResetState() override { Hear("ResetState"); }
    void EnterCreazy() override { Hear("EnterCreazy"); }
    void ExitCreazy() override { Hear("ExitCreazy"); }

protected:
    virtual void Hear(const std::string& transition) = 0;
};

} // namespace gametest
