#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// The in-round display: the catch counter, the gold-fish marks and the frenzy effect.
class Gaming : public OptimizedComponent {
public:
    static Gaming* Instance() { return _instance.get(); }
    void Awake() override;

    void EnterCreazy();
    void ExitCreazy();
    /// Shows the catch counter and the gold-fish marks as they are now.
    void RefreshDisplay();

private:
    static inline engine::Ref<Gaming> _instance;
};

} // namespace game
