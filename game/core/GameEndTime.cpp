/*
 * Notes the local clock when a cast starts and ends and sends the difference in seconds as an
 * analytics event, so StartGame has to come before EndGame.
 */
#include "game/core/GameEndTime.h"

#include "game/bridge/AnalysisController.h"
#include "game/bridge/EventName.h"

#include "engine/platform/DateTime.h"

#include <string>

namespace game {

// The hour is left out: 14:05:30 gives 5 * 60 + 30 = 330.
int GameEndTime::SecondsInHour() {
    const engine::DateTime now = engine::Clock::LocalNow();
    return now.minute * 60 + now.second;
}

void GameEndTime::StartGame() { startTime = SecondsInHour(); }

void GameEndTime::EndGame() {
    endTime = SecondsInHour();
    AnalysisController::TraceEvent(EventName::gameEnd, {{"playtime", std::to_string(endTime - startTime)}});
}

void GameEndTime::Reset() {
    startTime = 0;
    endTime = 0;
}

} // namespace game
