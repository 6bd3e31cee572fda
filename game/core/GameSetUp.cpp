#include "game/core/GameSetUp.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/DialogOpener.h"
#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"

#include "engine/platform/DateTime.h"

namespace game {

void GameSetUp::Start() { StartRoutine(Boot()); }

engine::Routine GameSetUp::Boot() {
    AnalysisController::Delay();
    MainControl::Instance().Idle();
    co_await engine::EndOfFrame{};
    engine::DateTime now = engine::Clock::LocalNow();
    int64_t elapsedMs = now.ToEpochMilliseconds() - PlayerData::LastAutoPopDailyTime().ToEpochMilliseconds();
    // A clock set back gives a negative span: that is not an hour away.
    if (elapsedMs >= 3600 * 1000) {
        PlayerData::LastAutoPopDailyTime(now);
        if (DialogOpener* pop = DialogOpener::Current()) pop->ShowUI(PopUIEnum::offline);
    }
}

} // namespace game
