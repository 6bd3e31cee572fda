#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// The waiting overlay of the cash prize's video.
class CashLoadingManager : public OptimizedComponent {
public:
    static CashLoadingManager* Instance() { return instance_.get(); }
    void Awake() override;

    /// Puts up the waiting overlay.
    void Show();
    /// Takes the waiting overlay down and shows the after-video overlay.
    void ShowBack();

private:
    static inline engine::Ref<CashLoadingManager> instance_;
};

} // namespace game
