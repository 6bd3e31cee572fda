#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Routine.h"

namespace game {

/// Starts the game: reads the attribution, fires the first Idle and, at most once an hour,
/// opens the offline-earnings dialog by itself.
class GameSetUp : public OptimizedComponent {
public:
    void Start() override;

private:
    engine::Routine Boot();
};

} // namespace game
