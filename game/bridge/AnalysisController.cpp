/*
 * Keeps the attribution status and a forcing switch in two file-level variables and passes events
 * to CrossAndroid as a name and a text. Delay feeds the host's answer into AfStatus, which stores
 * it before running the listeners, so a listener that asks IsNonOrganic already sees the new
 * state. Events given as parameters become JSON first and then take the same path as text events.
 */
#include "game/bridge/AnalysisController.h"

#include "game/bridge/CrossAndroid.h"
#include "game/bridge/EventName.h"
#include "game/bridge/FackAF.h"

#include "engine/log/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
bool mustNonOrganic = false;
AnalysisController::AFStatus afStatus = AnalysisController::AFStatus::Unknow;
} // namespace

AnalysisController::AFStatus AnalysisController::AfStatus() { return afStatus; }

void AnalysisController::AfStatus(AFStatus value) {
    // An unchanged value leaves here, so storing Unknow at the start of a run neither notifies nor
    // uses up the one-time event.
    if (value == afStatus) return;
    afStatus = value;
    Raise(OnAFStatusChanged);
    // The flag is in the store, so Reset does not clear it. With 0 stored, a change to NonOrganic
    // sends af_status "1"; while the flag is 1, later changes only notify listeners.
    if (engine::Store::GetInt(kAfStatusKey, 0) == 0) {
        TraceEvent(EventName::aFChannel,
                   EventParams{{"af_status", std::to_string(static_cast<int32_t>(value))}});
        engine::Store::SetInt(kAfStatusKey, 1);
    }
    engine::Log::Info("DoOnAFStatusChanged == ");
}

void AnalysisController::Delay() { AfStatus(static_cast<AFStatus>(CrossAndroid::GetAF())); }

bool AnalysisController::IsNonOrganic() {
    return FackAF::isFackAF || mustNonOrganic || afStatus == AFStatus::NonOrganic;
}

bool AnalysisController::MustNonOrganic() { return mustNonOrganic; }

void AnalysisController::MustNonOrganic(bool value) {
    if (mustNonOrganic == value) return;
    mustNonOrganic = value;
    Raise(OnAFStatusChanged);
}

void AnalysisController::Raise(std::vector<std::function<void()>>& notice) {
    // Index loop: a listener may subscribe another one.
    for (std::size_t i = 0; i < notice.size(); ++i) notice[i]();
}

void AnalysisController::TraceEvent(std::string_view name, std::string_view text) {
    CrossAndroid::LogEvent(name, text);
}

void AnalysisController::TraceEvent(std::string_view name, const EventParams& parameters) {
    // An event without parameters travels with an empty text, not an empty object.
    TraceEvent(name, parameters.empty() ? std::string() : ToJson(parameters));
}

std::string AnalysisController::ToJson(const EventParams& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Assignment by key means a repeated key keeps its first position but takes its last value.
    for (const auto& [key, value] : parameters) object[key] = value;
    // Bytes that are not UTF-8 are replaced rather than breaking the event.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalysisController::TrackLuckBalance(float balance, int j) {
    CrossAndroid::LogEvetnForTrackLuckBalance(j, balance);
}

void AnalysisController::Reset() {
    // Both values are written directly, not through their setters, so no listener runs during a
    // reset.
    afStatus = AFStatus::Unknow;
    mustNonOrganic = false;
    OnAFStatusChanged.clear();
    OffAFStatusChanged.clear();
}

} // namespace game
