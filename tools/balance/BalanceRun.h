#pragma once

#include "tools/balance/CastRow.h"
#include "tools/balance/PlayerKind.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace balance {

/// One player's game from a fresh install.
struct RunOptions {
    PlayerKind kind;
    int casts = 300;
    uint64_t seed = 1;
    /// Frame length, seconds: the phone's 60 frames a second halved, which still takes every
    /// fish the hook touches.
    float dt = 1.0f / 30.0f;
    /// Game time in one state of the round without any change that counts as a trap.
    float trapSeconds = 600;
    /// Folders of the shipped assets and of the generated art.
    std::string assetsDir;
    std::string generatedDir;
    /// Called with each cast's row as soon as it is complete (for progress or a CSV).
    std::function<void(const CastRow&)> onRow;
};

struct RunResult {
    std::vector<CastRow> rows;
    /// Upgrades bought before the first cast (a new player's starting coins).
    int boughtBeforeFirstCast = 0;
    /// Breaks taken (the energy ran out).
    int breaks = 0;
    /// Empty, or what held the player when the game stopped moving.
    std::string trapped;
};

/// Plays `options.casts` casts with a BalanceBot on the real scene (headless harness, memory
/// store, organic install, seeded): the game is closed for each break and started again
/// after the break's minutes on the clock.
RunResult PlayRun(const RunOptions& options);

} // namespace balance
