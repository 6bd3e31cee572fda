#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace game {

/// Install attribution and analytics events.
class AnalysisController {
public:
    /// Reads the attribution status from the host and keeps it.
    static void Delay();
    /// The install came from a paid campaign: the cash features show.
    static bool IsNonOrganic();
    /// Forces non-organic treatment; a change raises OnAFStatusChanged.
    static bool MustNonOrganic();
    static void MustNonOrganic(bool value);
    /// Sends the analytics event `name` with its parameters as compact JSON text ("" for none).
    static void TraceEvent(std::string_view name, std::string_view text);
    /// Reports a new cash balance to the host's balance tracking.
    static void TrackLuckBalance(float balance, int j);

    /// Called when the attribution status changes (a listener may stay after its owner is
    /// gone, so listeners check that their owner still lives).
    static inline std::vector<std::function<void()>> OnAFStatusChanged;
};

} // namespace game
