/*
 * Receives named messages from a host and runs the matching handler, in the same way as
 * CrossAndroid. Open and close messages run a stored callback once, the loading message hides the
 * overlay, and readiness goes to a listener. Texts that carry a value are parsed first and ignored
 * with an error when malformed. The callbacks and the listener are static, so every instance
 * shares them.
 */
#include "game/bridge/CrossIos.h"

#include "game/bridge/ADLoading.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/HostText.h"
#include "game/bridge/IIsViedoReady.h"

#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"

#include <utility>

namespace game {
namespace {

// The slot is emptied before the callback runs. A callback may therefore store a successor in the
// same slot without losing it, and a message arriving during the run does not start it twice. An
// empty slot does nothing.
void RunOnce(std::function<void()>& callback) {
    if (std::function<void()> run = std::exchange(callback, nullptr)) run();
}

} // namespace

// Matches the name exactly and stops at the first hit; an unknown name is logged and otherwise
// ignored.
void CrossIos::OnHostMessage(const std::string& method, const std::string& text) {
    using Callback = void (CrossIos::*)(const std::string&);
    struct Entry {
        std::string_view name;
        Callback callback;
    };
    // Messages with an empty handler are listed too, so they are accepted silently instead of
    // being logged as unknown.
    static constexpr Entry kCallbacks[] = {
        {"InterstitialAdOpen", &CrossIos::InterstitialAdOpen},
        {"InterstitialAdClose", &CrossIos::InterstitialAdClose},
        {"RewardVideoOpen", &CrossIos::RewardVideoOpen},
        {"RewardVideoClose", &CrossIos::RewardVideoClose},
        {"WatchRewardVideoComplete", &CrossIos::WatchRewardVideoComplete},
        {"HideLoadingRewardVideoWindow", &CrossIos::HideLoadingRewardVideoWindow},
        {"ShowLoadingRewardVideoWindow", &CrossIos::ShowLoadingRewardVideoWindow},
        {"ShowGameStartInterstitial", &CrossIos::ShowGameStartInterstitial},
        {"RewardVideoIsReady", &CrossIos::RewardVideoIsReady},
        {"RewardVideoIsReadyCall", &CrossIos::RewardVideoIsReadyCall},
        {"AppsFlyerState", &CrossIos::AppsFlyerState},
    };
    for (const Entry& e : kCallbacks) {
        if (e.name == method) {
            (this->*e.callback)(text);
            return;
        }
    }
    engine::Log::Warning("CrossIos: unknown host callback " + engine::LogExcerpt(method));
}

void CrossIos::InterstitialAdOpen(const std::string&) {
    engine::Log::Info(" InterstitialAdOpen ");
    RunOnce(interstitialOpen);
}

void CrossIos::InterstitialAdClose(const std::string&) {
    engine::Log::Info(" InterstitialAdClose ");
    RunOnce(interstitialClose);
}

void CrossIos::RewardVideoOpen(const std::string&) {
    engine::Log::Info(" RewardVideoOpen ");
    RunOnce(rewardVideoOpen);
}

void CrossIos::RewardVideoClose(const std::string&) {
    engine::Log::Info(" RewardVideoClose ");
    RunOnce(rewardVideoClose);
}

// Writes to the log only; unlike the CrossAndroid handler it does not call AdController.
void CrossIos::WatchRewardVideoComplete(const std::string&) { engine::Log::Info("WatchRewardVideoComplete"); }

void CrossIos::HideLoadingRewardVideoWindow(const std::string&) {
    if (ADLoading* loading = ADLoading::Instance()) loading->HiddenLoading();
}

void CrossIos::RewardVideoIsReady(const std::string& text) {
    std::optional<bool> ready = host_text::ParseBool(text);
    // Bad text must not reach the listener as a "not ready" answer, so it ends here.
    if (!ready) {
        engine::Log::Error("RewardVideoIsReady: \"" + engine::LogExcerpt(text) +
                           "\" is not a boolean; the callback is ignored");
        return;
    }
    if (thisIsReadyI) thisIsReadyI->isReady(*ready);
}

// Arrival alone means ready; the text is not read.
void CrossIos::RewardVideoIsReadyCall(const std::string&) {
    if (thisIsReadyI) thisIsReadyI->isReady(true);
}

void CrossIos::AppsFlyerState(const std::string& text) {
    std::optional<int> status = host_text::ParseInt(text);
    if (!status) {
        engine::Log::Error("AppsFlyerState: \"" + engine::LogExcerpt(text) +
                           "\" is not an integer; the callback is ignored");
        return;
    }
    // Any integer is passed on, not just 1: "0" sets Organic and "1" sets NonOrganic. This differs
    // from CrossAndroid, where a message can only promote. AfStatus ignores a repeated value, so
    // the same message twice notifies once.
    AnalysisController::AfStatus(static_cast<AnalysisController::AFStatus>(*status));
    engine::Log::Info("AppsFlyerState === " + engine::LogExcerpt(text));
}

} // namespace game
