#pragma once

#include "game/bridge/VideoRewardPos.h"

#include <functional>

namespace game {

class IIsViedoReady;

/// The only way game code asks for ads. Holds at most one pending rewarded video: a new
/// request replaces the actions of an unanswered one, and the first outcome empties them.
class AdController {
public:
    /// Runs when the pending video completes; empty when no request is pending.
    static inline std::function<void()> watchCompletedActionSelf;
    /// Runs when the pending video fails; may be empty.
    static inline std::function<void()> watchFailActionSelf;
    /// Seconds of the cool-down after a completed video.
    static constexpr float kCoolDownSeconds = 60;

    /// Asks the host for a rewarded video for `placement`; `onCompleted` runs when it has been
    /// watched, `onFailed` (may be empty) when it fails.
    static void ShowRewardedVideo(std::function<void()> onCompleted, VideoRewardPos placement,
                                  std::function<void()> onFailed);
    /// The host reports the pending video watched to the end: pays it, once.
    static void ShowRewardedVideoCallBack();
    /// The host reports the pending video failed.
    static void ShowRewardedVideoFail();
    /// Asks the host for an interstitial.
    static void ShowInterstitial();
    /// No interstitial is shown at the start of the game; the flag is accepted and ignored.
    static void ShowGameStartInterstitial(bool hasCash);
    /// Asks the host to take its video-loading window down.
    static void CancelShowRewardedVideo();
    /// Tells the host the player cancelled the pending video.
    static void CancelRewardVideo();
    /// Asks the host whether a video is ready; `listener` is told the answer.
    static void VideoIsReady(IIsViedoReady* listener);
    /// Forgets the pending request (a fresh run of the game).
    static void Reset();

private:
    static void RestartCoolDown();
};

} // namespace game
