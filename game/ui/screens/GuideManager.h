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
};

} // namespace game
