#pragma once

#include "tools/balance/CastRow.h"

#include <map>
#include <string>
#include <vector>

namespace balance {

/// Rows of many runs, grouped by player kind (in the order first seen) and seed.
class RunSet {
public:
    explicit RunSet(const std::vector<CastRow>& rows);

    const std::vector<std::string>& Kinds() const { return kinds_; }
    /// The runs of one kind, each in cast order, by ascending seed.
    std::vector<std::vector<CastRow>> RunsOf(const std::string& kind) const;

private:
    std::vector<std::string> kinds_;
    std::map<std::string, std::map<uint64_t, std::vector<CastRow>>> runs_;
};

/// The report's tables in Markdown: what each kind of player meets over its casts (ranges
/// over the seeds), and where the time of a late cast goes.
std::string ReportTables(const RunSet& runs);

/// `document` with the text between the lines `begin` and `end` replaced by `text`;
/// unchanged (and false) when the markers are missing.
bool ReplaceBetween(std::string& document, const std::string& begin, const std::string& end,
                    const std::string& text);

/// Coins in a short form: 950, 12.3 K, 4.56 M, 7.8 B.
std::string ShortCoins(double coins);

} // namespace balance
