/*
 * Passes ad requests to the host bridge and routes the host's answer back to the waiting game
 * code. The two static actions form the single pending request: ShowRewardedVideo sets them, and
 * either callback takes its own action out, clears the other and runs it. A completed video also
 * restarts the cool-down.
 */
#include "game/bridge/AdController.h"

#include "game/bridge/AdCoolDown.h"
#include "game/bridge/CrossAndroid.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <sstream>
#include <utility>

namespace game {

void AdController::ShowRewardedVideo(std::function<void()> onCompleted, VideoRewardPos placement,
                                     std::function<void()> onFailed) {
    // Stored before the host is asked, so an answer that arrives during the call already finds
    // them.
    watchCompletedActionSelf = std::move(onCompleted);
    watchFailActionSelf = std::move(onFailed);
    CrossAndroid::ShowRewardedVideo(static_cast<int32_t>(placement));
}

void AdController::ShowRewardedVideoCallBack() {
    engine::Log::Info("ShowRewardedVideo");
    // Emptied before running, so an action that asks for the next video keeps its request.
    std::function<void()> completed = std::exchange(watchCompletedActionSelf, nullptr);
    // Cleared before the completion action runs; clearing it afterwards would wipe the failure
    // action of a video requested from inside that action.
    watchFailActionSelf = nullptr;
    if (completed) completed();
    // Runs even when no action was pending, as each completion report starts the full 60 seconds
    // again.
    RestartCoolDown();
}

void AdController::ShowRewardedVideoFail() {
    engine::Log::Info("ShowRewardedVideoFail");
    // Emptied first for the same reason as on completion: a retry started by the failure action
    // keeps its own request.
    std::function<void()> failed = std::exchange(watchFailActionSelf, nullptr);
    watchCompletedActionSelf = nullptr;
    if (failed) failed();
}

void AdController::ShowInterstitial() {
    engine::Log::Info("ShowInterstitial");
    CrossAndroid::ShowInterstitial();
}

void AdController::ShowGameStartInterstitial(bool) {}

void AdController::CancelShowRewardedVideo() { CrossAndroid::HideLoadingRewardVideoWindow(); }

void AdController::CancelRewardVideo() { CrossAndroid::RewardVideoCancel(); }

void AdController::VideoIsReady(IIsViedoReady* listener) {
    std::ostringstream from;
    from << static_cast<const void*>(listener);
    engine::Log::Info("IIsViedoReady From ==== " + from.str());
    CrossAndroid::RewardVideoIsReady(listener);
}

void AdController::Reset() {
    watchCompletedActionSelf = nullptr;
    watchFailActionSelf = nullptr;
}

void AdController::RestartCoolDown() {
    // The holder is looked up by name and created only if absent, so repeated videos restart one
    // timer instead of adding more.
    engine::GameObject* holder = engine::GameObject::Find(AdCoolDown::kObjectName);
    if (!holder) holder = engine::GameObject::Create(AdCoolDown::kObjectName);
    if (!holder) return;
    AdCoolDown* coolDown = holder->GetComponent<AdCoolDown>();
    if (!coolDown) coolDown = holder->AddComponent<AdCoolDown>();
    coolDown->Restart(kCoolDownSeconds);
}

} // namespace game
