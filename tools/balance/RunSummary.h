#pragma once

#include "tools/balance/CastRow.h"

#include <optional>
#include <vector>

namespace balance {

/// The figures the balance report gives for one player's run (its rows in cast order).
struct RunSummary {
    /// Casts per purchase over the first 30 casts (purchases after casts 1 to 30).
    double castsPerPurchaseFirst30 = 0;
    /// The longest run of casts without a purchase over the first 100 casts and over the
    /// whole run: from the last cast followed by a purchase (0 = none yet) to the next one,
    /// until every upgrade is bought.
    int longestWaitFirst100 = 0;
    int longestWait = 0;
    /// The first cast followed by a purchase (0 when none).
    int firstPurchaseCast = 0;
    /// The cast after which every upgrade was bought; nothing when some were left.
    std::optional<int> allBought;
    /// The cast at whose end sea 2, 3 and 4 was open; nothing when it never opened.
    std::optional<int> seaOpens[3];
    /// Mean coins the last ten casts paid, and the levels after the last cast.
    double coinsPerCastAtEnd = 0;
    int lineLevelAtEnd = 0;
    int capacityLevelAtEnd = 0;
    int offlineLevelAtEnd = 0;
    /// Hours from the first cast to the end of the last, with and without the breaks.
    double hoursWithBreaks = 0;
    double hoursPlaying = 0;
    int breaks = 0;
    int videos = 0;
    int bossesWon = 0;
    int bossesLost = 0;
    int frenzies = 0;
};

/// Sums up one run; `rows` must be one player's casts, cast 1 first.
RunSummary Summarise(const std::vector<CastRow>& rows);

/// Where the time of a cast goes: mean seconds of each part over some casts.
struct CastTime {
    double start = 0, descent = 0, climb = 0, boss = 0, rise = 0, settle = 0;
    double Total() const { return start + descent + climb + boss + rise + settle; }
};

/// Mean time of each part over casts `first` to `last` (inclusive) of the rows given.
CastTime MeanCastTime(const std::vector<CastRow>& rows, int first, int last);

} // namespace balance
