#pragma once

#include "game/foundation/SingletonComponent.h"

namespace game {

/// Shows the one-time tutorial hints.
class GuideManager : public SingletonComponent<GuideManager> {
public:
    void ShowStartGame();
    void ShowUpgradeLength();
    void ShowUpgradeStrength();
    void ShowUpgradeEarning();
    void ShowClickCash();
    /// The swipe hint shown while the first cast waits, paused, at the bottom.
    void ShowSwipeToCollect();
    /// The hint pointing at the player's first cash bottle, shown with the cast paused.
    void ShowBottleGuide();
    /// The hint of the round's coin payout.
    void ShowClearFish();
    /// The hint of the cash prize.
    void ShowCollectCash();
    /// The hint of the new-species card.
    void ShowUnlockFish();
    /// The hint of the first bottle ever opened.
    void ShowClickOpen();
    /// The hint of the cash wallet.
    void ShowClickPaypal();
};

} // namespace game
