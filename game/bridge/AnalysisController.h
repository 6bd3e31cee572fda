#pragma once

namespace game {

/// Install attribution and analytics events.
class AnalysisController {
public:
    /// Reads the attribution status from the host and keeps it.
    static void Delay();
    /// The install came from a paid campaign: the cash features show.
    static bool IsNonOrganic();
};

} // namespace game
