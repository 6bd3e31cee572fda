#pragma once

#include "game/foundation/SingletonComponent.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

/// Shows the one-time tutorial hints. Each show operation switches its hint object on and
/// records in the player's tutorial flags that it was given; callers check the flag first.
class GuideManager : public SingletonComponent<GuideManager> {
public:
    /// The camera of the interface layer; none for a screen overlay, whose positions are
    /// already screen pixels.
    engine::Camera* uiCamera = nullptr;

    /// The hint objects, all inactive at start.
    engine::GameObject* startGame = nullptr;
    engine::GameObject* swipeToCollect = nullptr;
    engine::GameObject* showBottlle = nullptr;
    engine::GameObject* clearFish = nullptr;
    engine::GameObject* unlockFish = nullptr;
    engine::GameObject* upgradeLength = nullptr;
    engine::GameObject* upgradeStrength = nullptr;
    engine::GameObject* upgradeEarning = nullptr;
    engine::GameObject* clickOpen = nullptr;
    engine::GameObject* collectCash = nullptr;
    engine::GameObject* clickCash = nullptr;
    engine::GameObject* clickPaypal = nullptr;

    /// The hint of the start button.
    void ShowStartGame();
    /// The hint of the line-length upgrade.
    void ShowUpgradeLength();
    /// The hint of the capacity upgrade.
    void ShowUpgradeStrength();
    /// The hint of the offline-earnings upgrade.
    void ShowUpgradeEarning();
    /// The hint of the cash balance, after the first cash bottle.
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

private:
    static void Activate(engine::GameObject* hint);
};

} // namespace game
