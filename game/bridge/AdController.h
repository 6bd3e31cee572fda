#pragma once

#include "game/bridge/VideoRewardPos.h"

#include <functional>

namespace game {

/// The only way game code asks for ads.
class AdController {
public:
    /// Asks the host for a rewarded video for `placement`; `onCompleted` runs when it has been
    /// watched, `onFailed` (may be empty) when it fails.
    static void ShowRewardedVideo(std::function<void()> onCompleted, VideoRewardPos placement,
                                  std::function<void()> onFailed);
    /// Asks the host for an interstitial.
    static void ShowInterstitial();
};

} // namespace game
