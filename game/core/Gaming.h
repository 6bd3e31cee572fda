#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

/// The in-round display: the catch counter (caught over capacity), the row of gold-fish
/// marks that fills towards the frenzy, and the frenzy effect.
class Gaming : public OptimizedComponent {
public:
    static Gaming* Instance() { return _instance.get(); }
    void Awake() override;
    void OnEnable() override;

    /// The frenzy starts: its effect shows instead of the catch counter.
    void EnterCreazy();
    /// The frenzy ends: the counter is back and the gold marks are emptied.
    void ExitCreazy();
    /// Shows the catch counter and the gold-fish marks as they are now.
    void RefreshDisplay();

    engine::Ref<engine::Text> fishNum;
    engine::Ref<engine::GameObject> goldParent;
    std::vector<engine::Ref<engine::GameObject>> goldNums;
    engine::Ref<engine::GameObject> crazyEffect;

private:
    static inline engine::Ref<Gaming> _instance;
};

} // namespace game
