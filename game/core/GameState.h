#pragma once

#include <cstdint>

namespace game {

/// The states of one round (one cast), in their fixed numbering.
enum class GameState : int32_t {
    Idle = 0,
    StartHook = 1,
    GoFishing = 2,
    Bottom = 3,
    Fishing = 4,
    Creazy = 5,
    BossShow = 6,
    BossFight = 7,
    BossHide = 8,
    Rise = 9,
    Sum = 10,
    ResetState = 11,
};

const char* ToString(GameState state);

} // namespace game
