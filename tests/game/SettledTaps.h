#pragma once

#include "game/ui/dialogs/DialogTapGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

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

} // namespace gametest
