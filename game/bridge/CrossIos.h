#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Input.h"

#include <functional>
#include <string>

namespace game {

class IIsViedoReady;

/// The other phone platform's receiver. Inert in this build: its calls do nothing and its
/// connection check is false; the callbacks a host might still send are handled as below.
class CrossIos : public OptimizedComponent, public engine::IMessageReceiver {
public:
    /// Never connected.
    static bool CheckInited() { return false; }
    /// Calls to the host: nothing reaches one.
    static void ShowInterstitial() {}
    static void ShowRewardedVideo(int) {}
    static void LogEvent(const std::string&, const std::string&) {}

    /// Callbacks run once when an interstitial or a video opens or closes (none is stored).
    static inline std::function<void()> interstitialOpen, interstitialClose, rewardVideoOpen,
        rewardVideoClose;
    /// The readiness listener (never registered).
    static inline IIsViedoReady* thisIsReadyI = nullptr;

    void OnHostMessage(const std::string& method, const std::string& text) override;

    void InterstitialAdOpen(const std::string& text);
    void InterstitialAdClose(const std::string& text);
    void RewardVideoOpen(const std::string& text);
    void RewardVideoClose(const std::string& text);
    void WatchRewardVideoComplete(const std::string& text);
    void HideLoadingRewardVideoWindow(const std::string& text);
    void ShowLoadingRewardVideoWindow(const std::string&) {}
    void ShowGameStartInterstitial(const std::string&) {}
    void RewardVideoIsReady(const std::string& text);
    void RewardVideoIsReadyCall(const std::string& text);
    void AppsFlyerState(const std::string& text);
};

} // namespace game
