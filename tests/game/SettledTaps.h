#pragma once

#include "game/core/GameState.h"
#include "game/core/MainControl.h"
#include "game/core/PopUIEnum.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

#include <cmath>
#include <string_view>

namespace gametest {

/// Steps until the screen takes deliberate taps again: a dialog that has just appeared
/// swallows taps for a moment (so a tap meant for what was there before does not press it),
/// and so does the screen for a moment after the last dialog has gone.
inline void WaitForDialogsToSettle(engine::GameHarness& h) {
    h.StepUntil(
        [&h] {
            const engine::GameObject* arming = h.scene().Find("ArmShield");
            const engine::GameObject* shield = h.scene().Find("TapShield");
            const game::DialogTapGuard* guard = h.scene().FindObjectOfType<game::DialogTapGuard>();
            const bool armed = arming && arming->activeInHierarchy();
            const bool afterClose = shield && shield->activeInHierarchy() && guard && !guard->AnyDialogUp();
            return !armed && !afterClose;
        },
        2 * (game::DialogTapGuard::kArmSeconds + game::DialogTapGuard::kGraceSeconds));
}

/// A deliberate tap on a settled screen: UiTest::Click once the dialogs have settled.
inline bool SettledClick(engine::GameHarness& h, std::string_view path) {
    WaitForDialogsToSettle(h);
    return engine::UiTest::Click(h.scene(), path);
}

/// Holds a finger on the water at height `fingerY` and sweeps it from side to side until the
/// round reaches its tally (or `maxFrames` frames have passed), then lifts it.
inline void SteerUntilTheTally(engine::GameHarness& h, float fingerY, int maxFrames = 60 * 60) {
    engine::Vector2 finger{540, fingerY};
    h.PointerDown(finger);
    for (int frame = 0; game::MainControl::Instance().gameState() != game::GameState::Sum && frame < maxFrames;
         ++frame) {
        finger.x = 540 + 420 * std::sin(frame * 0.05f);
        h.PointerMove(finger);
        h.Step();
    }
    h.PointerUp(finger);
}

/// Steers as SteerUntilTheTally, then steps until the coin payout is open; false when it does
/// not open within a minute.
[[nodiscard]] inline bool SteerUntilThePayout(engine::GameHarness& h, float fingerY) {
    SteerUntilTheTally(h, fingerY);
    game::PopUIBase* payout = game::PopUIManager::Instance()->Find(game::PopUIEnum::rewardCoin);
    return h.StepUntil([payout] { return payout->IsOpen(); }, 60);
}

} // namespace gametest
