#pragma once

#include "game/core/RewardBox.h"
#include "game/economy/BoxEnum.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <deque>

namespace engine {
class Button;
}

namespace game {

struct BoxDataC;

/// Draws and offers the reward-box items between casts: coin and gold-hook boxes wait in a
/// queue behind the box button; cash, when due and allowed, is drawn at once and goes into
/// the water as a bottle in the coming cast. Counters and the band live for the run.
class BoxManager : public OptimizedComponent, public RewardBox {
public:
    static BoxManager* Instance() { return instance_.get(); }
    /// Registers the instance, also as the round's RewardBox.
    void Awake() override;
    /// Binds the box button.
    void Start() override;

    /// Draws the items for the coming cast; called at every idle.
    void RandomItem() override;
    /// A round starts: the front item is dropped and the box hides when none is left.
    void EndRandomItem() override;
    /// Hides the box; a dialog has paid its item.
    void OnBtnClickCallBack();
    /// The box button: opens the dialog of the front item.
    void OnBtnClick();

    /// The box button's object, shown while items wait.
    engine::Ref<engine::GameObject> self;
    /// The box button.
    engine::Ref<engine::Button> btn;
    /// Waiting coin and gold-hook boxes.
    std::deque<BoxEnum> dataQueue;
    /// Casts counted toward the next coin box, cash and gold-hook box.
    int coinCount = 0;
    int cashCount = 0;
    int goldHookCount = 0;
    /// The band row in use; only moves forward during a run.
    int index = 0;
    /// This round is the first-cash tutorial round.
    bool FirstShowCash = false;
    bool IsFirstShowCash() const override { return FirstShowCash; }

private:
    /// Cash may be given now: a non-organic install below the cash ceiling in a band with cash.
    static bool CanGetCash();
    void DrawCash(const BoxDataC& row);
    void ShowBox(bool show);

    static inline engine::Ref<BoxManager> instance_;
};

} // namespace game
