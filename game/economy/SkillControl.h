#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

namespace game {

class Skill2Cash2Coin;

/// The three upgrade buttons of the main screen (line length, capacity, offline earnings):
/// what the current level gives, the price of the next, enabled exactly when the player can
/// pay, and one level bought per press with a sound, an effect on the angler and a short
/// animation on the button, during which the button ignores presses.
class SkillControl : public OptimizedComponent {
public:
    /// The analytics names of the three upgrades.
    static constexpr const char* kLenth = "lenth";
    static constexpr const char* kStrength = "strength";
    static constexpr const char* kEarning = "earning";

    /// The live panel, or nullptr.
    static SkillControl* Instance() { return _instance.get(); }

    void Awake() override;
    /// Binds the buttons and listens for the end of the purchase animations.
    void Start() override;

    /// Recomputes every label and button state.
    void Refresh();
    void onClickDeep();
    void onClickFish();
    void onClickOffline();

    engine::Ref<engine::Button> deepBtn, fishBtn, offlineBtn;
    engine::Ref<engine::Animator> btnDeepAni, btnFishAni, btnOfflineAni;
    engine::Ref<engine::Text> deepLevelT, fishLevelT, offlineLevelT;
    engine::Ref<engine::Text> deepMoneyT, fishMoneyT, offlineMoneyT;
    engine::Ref<engine::SkeletonAnimation> deepAni, fishAni, offlineAni;
    engine::Ref<Skill2Cash2Coin> Skill2Cash2CoinControl;

    bool isDeepMax = false, isFishMax = false, isOfflineMax = false;
    bool isDeepAni = false, isFishAni = false, isOfflineAni = false;

private:
    /// Sends the level event when the new line level is a milestone or the last usable one.
    void onAf(int _lv);
    void PlayPurchase(engine::SkeletonAnimation* ani, bool& flag);
    void ListenForEnd(engine::SkeletonAnimation* ani, bool& flag);

    static inline engine::Ref<SkillControl> _instance;
};

} // namespace game
