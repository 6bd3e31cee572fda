#include "game/bridge/AnalysisController.h"

#include "engine/platform/HostBridge.h"

#include <string>

namespace game {

namespace {
bool mustNonOrganic = false;
}

void AnalysisController::Delay() {}
bool AnalysisController::IsNonOrganic() { return mustNonOrganic; }
bool AnalysisController::MustNonOrganic() { return mustNonOrganic; }

void AnalysisController::MustNonOrganic(bool value) {
    if (mustNonOrganic == value) return;
    mustNonOrganic = value;
    // Index loop: a listener may subscribe another one.
    for (std::size_t i = 0; i < OnAFStatusChanged.size(); ++i) OnAFStatusChanged[i]();
}

void AnalysisController::TraceEvent(std::string_view name, std::string_view text) {
    if (engine::HostBridge* host = engine::HostBridge::Current())
        host->Call("LogEvent", {std::string(name), std::string(text)});
}

void AnalysisController::TrackLuckBalance(float balance, int j) {
    if (engine::HostBridge* host = engine::HostBridge::Current())
        host->Call("LogEvetnForTrackLuckBalance", {j, balance});
}

} // namespace game
