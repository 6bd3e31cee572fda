#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// The end-of-round payout animation and the start of the settlement chain.
class SumEff : public OptimizedComponent {
public:
    static SumEff* Instance() { return instance_.get(); }
    void Awake() override;

    void StartEnd();

private:
    static inline engine::Ref<SumEff> instance_;
};

} // namespace game
