/*
 * Shows a loading overlay with a time limit; the Waiting routine follows the overlay's active
 * state, so hiding it from elsewhere also ends the wait without a failure notice.
 */
#include "game/bridge/ADLoading.h"

#include "game/bridge/AdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace game {

void ADLoading::Awake() { instance_ = this; }

void ADLoading::Start() {
    if (closs) closs->onClick.AddListener([this] { OnClickCloss(); });
}

void ADLoading::ShowLoading() {
    if (!loadingObj) return;
    // Must be active before Waiting starts, because its loop would otherwise end at once.
    loadingObj->SetActive(true);
    // A second notice while one runs starts the wait afresh.
    StopRoutine(waiting_);
    if (failObj) failObj->SetActive(false);
    waiting_ = StartRoutine(Waiting());
}

void ADLoading::HiddenLoading() {
    if (loadingObj) loadingObj->SetActive(false);
}

engine::Routine ADLoading::Waiting() {
    timer = 0;
    while (loadingObj->activeSelf()) {
        if (timer >= kTimeout) {
            loadingObj->SetActive(false);
            if (failObj) failObj->SetActive(true);
            // Reached only on timeout; the player's own cancel goes through OnClickCloss and sends
            // a different call to the host.
            AdController::CancelShowRewardedVideo();
            break;
        }
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    co_await engine::RealSeconds{kFailSeconds};
    if (failObj) failObj->SetActive(false);
}

void ADLoading::OnClickCloss() {
    AdController::CancelRewardVideo();
    HiddenLoading();
}

} // namespace game
