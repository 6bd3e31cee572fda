/*
 * Plays a rewarded video and refills the power from its callback, but only if the dialog is still
 * open, then closes.
 */
#include "game/ui/dialogs/RePower.h"

#include "game/bridge/AdController.h"
#include "game/economy/PowerSystem.h"

namespace game {

void RePower::OnClick() {
    AdController::ShowRewardedVideo([this] { Refill(); }, VideoRewardPos::Power, nullptr);
}

void RePower::Refill() {
    if (!IsOpen()) return;
    if (PowerSystem* power = PowerSystem::Instance()) power->ReAddPowerWithOutTime();
    HiddenUI();
}

} // namespace game
