/*
 * Turns a flip of the scene switch into one attribution event followed by one status change;
 * updates that find no flip return at once.
 */
#include "game/bridge/FackAF.h"

#include "game/bridge/AnalysisController.h"

namespace game {

void FackAF::Update() {
    if (isAF == isFackAF) return;
    isFackAF = isAF;
    if (isFackAF) {
        AnalysisController::Raise(AnalysisController::OnAFStatusChanged);
        AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
    } else {
        AnalysisController::Raise(AnalysisController::OffAFStatusChanged);
        AnalysisController::AfStatus(AnalysisController::AFStatus::Organic);
    }
}

} // namespace game
