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
};

} // namespace game
