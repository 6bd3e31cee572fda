/*
 * Stamps the start and end of a cast into static fields and reports their difference, so StartGame
 * has to run before EndGame.
 */
#include "game/core/GameEndTime.h"

#include "game/bridge/AnalysisController.h"

#include "engine/platform/DateTime.h"

#include <string>

namespace game {

int GameEndTime::SecondsInHour() {
    const engine::DateTime now = engine::Clock::LocalNow();
    // The hour is left out: 14:20:05 gives 1205.
    return now.minute * 60 + now.second;
}

void GameEndTime::StartGame() { startTime = SecondsInHour(); }

void GameEndTime::EndGame() {
    endTime = SecondsInHour();
    AnalysisController::TraceEvent("tidewick_RB_game_end",
                                   "{\"playtime\":\"" + std::to_string(endTime - startTime) + "\"}");
}

void GameEndTime::Reset() {
    startTime = 0;
    endTime = 0;
}

} // namespace game
