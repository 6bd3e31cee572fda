#pragma once

#include "game/ui/dialogs/DialogTapGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

#include <string_view>

namespace gametest {

/// Steps until a dialog that has just appeared takes taps (its first moment swallows them,
/// so a tap meant for what was there before does not press it).
inline void WaitForDialogsToSettle(engine::GameHarness& h) {
    h.StepUntil(
        [&h] {
            const engine::GameObject* arming = h.scene().Find("ArmShield");
            return !arming || !arming->activeInHierarchy();
        },
        2 * game::DialogTapGuard::kArmSeconds);
}

/// A deliberate tap on a settled screen: UiTest::Click once the dialogs have settled.
inline bool SettledClick(engine::GameHarness& h, std::string_view path) {
    WaitForDialogsToSettle(h);
    return engine::UiTest::Click(h.scene(), path);
}

} // namespace gametest
