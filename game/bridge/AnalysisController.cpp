#include "game/bridge/AnalysisController.h"

namespace game {

void AnalysisController::Delay() {}
bool AnalysisController::IsNonOrganic() { return false; }

} // namespace game
