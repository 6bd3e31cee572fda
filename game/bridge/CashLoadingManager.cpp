/*
 * Shows a waiting overlay until the host answers or time runs out, then a short overlay after the
 * video. Show starts Waiting and ShowBack replaces it with Back; both routines count in the same
 * timer field. Each loop also ends early when something else hides its overlay.
 */
#include "game/bridge/CashLoadingManager.h"

#include "game/bridge/AdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CashLoadingManager::Awake() { instance_ = this; }

void CashLoadingManager::Show() {
    if (!adLoading) return;
    adLoading->SetActive(true);
    if (adLoadingBack) adLoadingBack->SetActive(false);
    StartRoutine(Waiting());
}

void CashLoadingManager::ShowBack() {
    if (adLoading) adLoading->SetActive(false);
    if (!adLoadingBack) return;
    adLoadingBack->SetActive(true);
    // Waiting must stop before Back starts, because both routines write timer.
    StopAllRoutines();
    // The stopped wait may have been showing its failure notice, which nothing would hide.
    if (adFail) adFail->SetActive(false);
    StartRoutine(Back());
}

engine::Routine CashLoadingManager::Waiting() {
    timer = 0;
    while (adLoading->activeSelf()) {
        // Giving up also cancels the pending rewarded video, so the request does not outlive its
        // overlay.
        if (timer >= kTimeout) {
            adLoading->SetActive(false);
            if (adFail) adFail->SetActive(true);
            AdController::CancelShowRewardedVideo();
            break;
        }
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // Real seconds keep the notice from hanging when game time is paused.
    co_await engine::RealSeconds{kFailSeconds};
    if (adFail) adFail->SetActive(false);
}

engine::Routine CashLoadingManager::Back() {
    timer = 0;
    while (adLoadingBack->activeSelf()) {
        if (timer >= kBackSeconds) {
            adLoadingBack->SetActive(false);
            break;
        }
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

} // namespace game
