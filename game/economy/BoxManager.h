#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// Draws and offers the reward-box items between casts.
class BoxManager : public OptimizedComponent {
public:
    static BoxManager* Instance() { return instance_.get(); }
    void Awake() override;

    /// Decides whether a box is offered on the main screen before the next cast.
    void RandomItem();
    /// A round starts: the front item of the queue is used up.
    void EndRandomItem();

    /// This round is the first-cash tutorial round.
    bool FirstShowCash = false;

private:
    static inline engine::Ref<BoxManager> instance_;
};

} // namespace game
