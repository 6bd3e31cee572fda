/*
 * Writes cast rows as CSV and reads them back. The header, CsvLine and ParseCsvLine share one
 * fixed order of 29 columns, so a column added or moved must change in all three, along with the
 * count the parser checks. Timings are rounded on writing, so a row read back can differ slightly
 * from the one measured.
 */
#include "tools/balance/CastRow.h"

#include <cstdio>
#include <istream>
#include <sstream>

namespace balance {

namespace {

constexpr const char* kHeader =
    "kind,seed,cast,coins_earned,coins_other,balance_after_shopping,next_price,line_level,capacity_level,"
    "offline_level,seas_unlocked,sea,depth,capacity,fish_caught,fish_passed,frenzy,boss,bought,"
    "videos,cast_seconds,start_seconds,descent_seconds,climb_seconds,boss_seconds,rise_seconds,"
    "settle_seconds,break_minutes,minutes_total";

// Splits at every comma and knows no quoting, so a kind's name must not contain one. An empty last
// cell is dropped, which leaves the line one cell short.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

} // namespace

const char* ToString(BossResult result) {
    switch (result) {
    case BossResult::Won:
        return "won";
    case BossResult::Lost:
        return "lost";
    case BossResult::None:
        // None leaves the switch and shares the final return, which also gives a result for a
        // value outside the enum.
        break;
    }
    return "none";
}

std::string CsvHeader() { return kHeader; }

std::string CsvLine(const CastRow& r) {
    char tail[256];
    // Seconds and total minutes get two decimals, break minutes one: 7.256 seconds is written as
    // 7.26.
    std::snprintf(tail, sizeof tail, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.1f,%.2f", r.castSeconds,
                  r.startSeconds, r.descentSeconds, r.climbSeconds, r.bossSeconds, r.riseSeconds,
                  r.settleSeconds, r.breakMinutes, r.minutesTotal);
    std::ostringstream out;
    out << r.kind << ',' << r.seed << ',' << r.cast << ',' << r.coinsEarned << ',' << r.coinsOther << ','
        << r.balanceAfterShopping << ',' << r.nextPrice << ',' << r.lineLevel << ',' << r.capacityLevel << ','
        << r.offlineLevel << ',' << r.seasUnlocked << ',' << r.sea << ',' << r.depth << ',' << r.capacity
        << ',' << r.fishCaught << ',' << r.fishPassed << ',' << (r.frenzy ? 1 : 0) << ',' << ToString(r.boss)
        << ',' << r.bought << ',' << r.videos << ',';
    // The timings print the same on every machine, so two runs of one seed give one file.
    std::string line = out.str();
    line += tail;
    return line;
}

std::optional<CastRow> ParseCsvLine(const std::string& line) {
    const std::vector<std::string> c = Split(line);
    // Refuses short and long lines before any cell is read, so the indexing below stays in range.
    if (c.size() != 29) return std::nullopt;
    // The number conversions throw on text that is no number or doesn't fit its type; the catch
    // turns either into an empty result.
    try {
        CastRow r;
        std::size_t i = 0;
        r.kind = c[i++];
        r.seed = std::stoull(c[i++]);
        r.cast = std::stoi(c[i++]);
        r.coinsEarned = std::stoll(c[i++]);
        r.coinsOther = std::stoll(c[i++]);
        r.balanceAfterShopping = std::stoll(c[i++]);
        r.nextPrice = std::stoll(c[i++]);
        r.lineLevel = std::stoi(c[i++]);
        r.capacityLevel = std::stoi(c[i++]);
        r.offlineLevel = std::stoi(c[i++]);
        r.seasUnlocked = std::stoi(c[i++]);
        r.sea = std::stoi(c[i++]);
        r.depth = std::stoi(c[i++]);
        r.capacity = std::stoi(c[i++]);
        r.fishCaught = std::stoi(c[i++]);
        r.fishPassed = std::stoi(c[i++]);
        // Each cell is taken in its own statement, which fixes the order of the i++ steps. Any
        // text but "1" means no frenzy, and an unknown boss text reads as None.
        r.frenzy = c[i++] == "1";
        const std::string& boss = c[i++];
        r.boss = boss == "won" ? BossResult::Won : boss == "lost" ? BossResult::Lost : BossResult::None;
        r.bought = std::stoi(c[i++]);
        r.videos = std::stoi(c[i++]);
        // Same order as the nine values CsvLine prints at the end of the line.
        float* times[] = {&r.castSeconds,   &r.startSeconds, &r.descentSeconds,
                          &r.climbSeconds,  &r.bossSeconds,  &r.riseSeconds,
                          &r.settleSeconds, &r.breakMinutes, &r.minutesTotal};
        for (float* t : times) *t = std::stof(c[i++]);
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<CastRow> ReadCsv(std::istream& in) {
    std::vector<CastRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Skips the header wherever it occurs, so joined files can be read in one go. A header
        // that differs is dropped as well, since its "seed" cell is no number.
        if (line == kHeader) continue;
        if (std::optional<CastRow> r = ParseCsvLine(line)) rows.push_back(*r);
    }
    return rows;
}

} // namespace balance
