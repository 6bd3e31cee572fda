#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class Component;
class GameObject;
class Image;
struct Sprite;
} // namespace engine

namespace game {

class GoldFishOdds;

/// The start bonuses the roulette can give.
enum class StartSelectEnum : int32_t { coin = 0, goldFish = 1, threeFish = 2, tenMax = 3, giftCard = 4 };

/// The start bonus roulette: a panel that flips through the bonus pictures in real time,
/// settles on one, switches that bonus on for the coming cast and then starts it.
class StartSelectManager : public OptimizedComponent {
public:
    /// One option: its bonus and its picture.
    struct Select {
        StartSelectEnum selectEnum = StartSelectEnum::coin;
        const engine::Sprite* sprite = nullptr;
    };

    /// The live roulette, or nullptr.
    static StartSelectManager* Instance() { return _instance.get(); }

    /// Registers itself and hides the panel.
    void Awake() override;
    /// Listens for changes of the attribution status.
    void Start() override;
    void OnDestroy() override;

    /// Shows the panel and spins; `action` runs once the bonus is applied (the cast starts).
    void Begin(std::function<void()> action);
    /// Gives a player who turned non-organic the gift-card option back.
    void Refrese();
    /// Resets every start bonus, then switches on the one for `result`.
    void CallFunction(StartSelectEnum result);

    std::vector<Select> selects;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Animator> imageAni;
    /// Picture changes of the spin, minus one.
    int intervalCount = 0;
    /// Real seconds between picture changes.
    float intervalTime = 0.1f;
    /// Real seconds between the result and the start of the cast.
    float aniTime = 1;
    /// Real seconds between the start of the cast and hiding the panel.
    float offTime = 0.5f;
    /// The scene's fish factory (its GoldFishOdds), found at the first spin and again once gone.
    engine::Ref<engine::Component> fishFactory;
    std::function<void()> action;
    const engine::Sprite* moneySprite = nullptr;
    /// The cash box is active for this cast: the result is the gift card.
    bool isCash = false;
    /// The last result (for the display and tests).
    StartSelectEnum lastResult = StartSelectEnum::coin;

private:
    engine::Routine Spin();
    StartSelectEnum Draw() const;
    GoldFishOdds* Odds() const;

    bool subscribed_ = false;
    static inline engine::Ref<StartSelectManager> _instance;
};

} // namespace game
