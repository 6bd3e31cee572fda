#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Install attribution and analytics events. The attribution status lives for one run; only
/// the fact that the attribution event went out is stored.
class AnalysisController {
public:
    /// Where the install came from.
    enum class AFStatus : int32_t { Unknow = -1, Organic = 0, NonOrganic = 1 };
    /// Parameters of an event, in the order they travel.
    using EventParams = std::vector<std::pair<std::string, std::string>>;
    /// Store key: 1 once the attribution event has been sent on this installation.
    static constexpr const char* kAfStatusKey = "tidewick_RB_af_status";

    /// The current attribution status (unknown until the host answers).
    static AFStatus AfStatus();
    /// Sets the status; a new value raises OnAFStatusChanged and, the first time on this
    /// installation, sends the attribution event.
    static void AfStatus(AFStatus value);
    /// Reads the attribution status from the host and keeps it.
    static void Delay();
    /// The install came from a paid campaign (or a developer switch says so): the cash
    /// features show.
    static bool IsNonOrganic();
    /// Forces non-organic treatment; a change raises OnAFStatusChanged.
    static bool MustNonOrganic();
    static void MustNonOrganic(bool value);
    /// Sends the analytics event `name` with its parameters as compact JSON text ("" for none).
    static void TraceEvent(std::string_view name, std::string_view text);
    /// Sends the analytics event `name` with `parameters` serialised as a compact JSON object.
    static void TraceEvent(std::string_view name, const EventParams& parameters);
    /// The compact JSON object of `parameters` (every value a string, each escaped).
    static std::string ToJson(const EventParams& parameters);
    /// Reports a new cash balance to the host's balance tracking.
    static void TrackLuckBalance(float balance, int j);
    /// Back to the state at the start of a run.
    static void Reset();

    /// Raised when the attribution status changes, and when a developer switch turns the
    /// cash features on (a listener may stay after its owner is gone, so listeners check
    /// that their owner still lives).
    static inline std::vector<std::function<void()>> OnAFStatusChanged;
    /// Raised when a developer switch turns the cash features off.
    static inline std::vector<std::function<void()>> OffAFStatusChanged;

    /// Runs every listener of `notice` (a listener may subscribe another one).
    static void Raise(std::vector<std::function<void()>>& notice);
};

} // namespace game
