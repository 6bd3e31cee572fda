#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Input.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class HostBridge;
}

namespace game {

class IIsViedoReady;

/// The game's end of the bridge to the native host activity: wraps every call to the host
/// and receives the host's callbacks under the object name "CrossAndroidObject".
class CrossAndroid : public OptimizedComponent, public engine::IMessageReceiver {
public:
    /// The name the bridge object takes, which the host addresses its callbacks to.
    static constexpr const char* kReceiverName = "CrossAndroidObject";

    /// The host activity class to look for, and its static field holding the running activity.
    static inline std::string activityClassName = "com.tidewick.game.MainActivity";
    static inline std::string activityField = "activity";

    /// The host activity has been found.
    static inline bool inited = false;
    /// The host activity, absent until found.
    static inline engine::HostBridge* activity = nullptr;
    /// The listener of the readiness query, absent until registered.
    static inline IIsViedoReady* thisIsReadyI = nullptr;

    /// Renames the object to the receiver name, connects, and asks for the host's version.
    void Awake() override;
    void OnHostMessage(const std::string& method, const std::string& text) override;

    /// Connects when not yet connected; true when calls can reach the host.
    static bool CheckInited();
    /// Looks the host activity up; on success also makes sure a bridge object exists.
    static void Init();
    /// Forgets the connection and the listener (a fresh run of the game).
    static void Reset();

    static void GetVersionInfo();
    static void ShowInterstitial();
    static void ShowRewardedVideo(int32_t placement);
    static void HideLoadingRewardVideoWindow();
    /// Asks whether a video is ready; `listener` is told the answer.
    static void RewardVideoIsReady(IIsViedoReady* listener);
    static void RewardVideoCancel();
    /// The host's attribution answer: 1 makes the player non-organic, anything else keeps
    /// the current status; unknown (-1) without a host.
    static int32_t GetAF();
    static void LogEvent(std::string_view name, std::string_view parameters);
    static void LogEvetnForTrackLuckBalance(int32_t j, float balance);
    /// The phone offer, with the depth of the current line-length level.
    static void PostInt(int32_t depth);
    static void GetUrlForIcon();
    /// Vibration pattern in milliseconds (delay, duration), never repeated.
    static void StartVibrator(int64_t delayMs, int64_t durationMs);

    /// The host's callbacks, each with its one text.
    void WatchRewardVideoComplete(const std::string& text);
    void WatchRewardVideoFail(const std::string& text);
    void ShowLoadingRewardVideoWindow(const std::string& text);
    void HideLoadingRewardVideoWindow(const std::string& text);
    void RewardVideoIsReady(const std::string& text);
    void RewardVideoIsReadyCall(const std::string& text);
    void OnAppsFlyerReturnStatus(const std::string& text);
    void OnLuckCallBack(const std::string& text);
    void GetUrlForIconCallBack(const std::string& text);
};

} // namespace game
