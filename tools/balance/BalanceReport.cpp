/*
 * Turns cast rows into the Markdown text of the balance report. RunSet files the rows by kind and
 * seed, and ReportTables summarises each run and prints two tables with one column per kind:
 * figures as ranges over the seeds, then mean seconds per part of a late cast. Each row of the
 * first table is a Measure, which yields both a text to print and a number to compare, so that
 * Cell and Range can pick the lowest and highest seed. ReplaceBetween puts finished text into an
 * existing document between two markers.
 */
#include "tools/balance/BalanceReport.h"

#include "tools/balance/RunSummary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

namespace balance {

namespace {

// Rounds to `decimals` places; a text longer than the 63 characters that fit would be cut, not
// overflow.
std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// "a–b" over the seeds, or one value when they agree.
std::string Range(const std::vector<std::string>& texts, const std::vector<double>& values) {
    // minmax_element returns the end iterator for an empty list, which must not be used as an
    // index below.
    if (values.empty()) return "";
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The extremes are found by number and then printed by text, so both lists need one entry per
    // seed in the same order.
    const std::string a = texts[static_cast<std::size_t>(lo - values.begin())];
    const std::string b = texts[static_cast<std::size_t>(hi - values.begin())];
    // Compares the rounded texts, not the numbers: 1.231 and 1.234 at two decimals both read
    // "1.23" and print once.
    return a == b ? a : a + "–" + b;
}

using Measure = std::function<std::pair<std::string, double>(const RunSummary&)>;

// Applies one measure to every seed's summary and joins the results into a table cell; no runs
// give an empty cell.
std::string Cell(const std::vector<RunSummary>& runs, const Measure& m) {
    std::vector<std::string> texts;
    std::vector<double> values;
    for (const RunSummary& s : runs) {
        auto [text, value] = m(s);
        texts.push_back(text);
        values.push_back(value);
    }
    return Range(texts, values);
}

// Wraps a plain numeric getter as a Measure. The getter is captured by value because the returned
// function outlives this call.
Measure Number(std::function<double(const RunSummary&)> f, int decimals) {
    return [f, decimals](const RunSummary& s) {
        const double v = f(s);
        return std::make_pair(Fixed(v, decimals), v);
    };
}

// `index` counts from 0 for sea 2, the first sea that has to be opened. A range over seeds that
// opened it at cast 40 and not at all reads "40–never".
Measure SeaOpens(int index) {
    return [index](const RunSummary& s) {
        const std::optional<int>& at = s.seaOpens[index];
        // Never: sorts after every cast.
        return at ? std::make_pair(std::to_string(*at), static_cast<double>(*at))
                  : std::make_pair(std::string("never"), 1e9);
    };
}

// One row of the first table: its label and the way to get a cell's value from a run.
struct Line {
    const char* label;
    Measure measure;
};

// What the player does during each part of a cast.
constexpr const char* kPartDoing[] = {
    "taps start; the start bonus spins and the angler casts",
    "watches the hook sink; it can be steered, but nothing bites yet",
    "steers the hook through the schools on the way up (the bottom wait and the frenzy included)",
    "watches the warning and the boss come, then taps the fight button",
    "watches the hook reel in; nothing more can be caught",
    "watches the haul land and the tally count up, then taps the payout and the cards of new species",
};

} // namespace

RunSet::RunSet(const std::vector<CastRow>& rows) {
    for (const CastRow& r : rows) {
        // Must come before the next line, whose operator[] creates the entry. The separate list is
        // needed because the map iterates its kinds alphabetically, not in the order first seen.
        if (!runs_.count(r.kind)) kinds_.push_back(r.kind);
        runs_[r.kind][r.seed].push_back(r);
    }
    // Rows may arrive in any order, so each run is sorted once here; rows with equal cast numbers
    // end up in no fixed order.
    for (auto& [kind, bySeed] : runs_)
        for (auto& [seed, run] : bySeed)
            std::sort(run.begin(), run.end(),
                      [](const CastRow& a, const CastRow& b) { return a.cast < b.cast; });
}

// Returns copies of the runs; an unknown kind gives an empty list. The inner map's key order
// supplies the ascending seeds.
std::vector<std::vector<CastRow>> RunSet::RunsOf(const std::string& kind) const {
    std::vector<std::vector<CastRow>> out;
    auto found = runs_.find(kind);
    if (found == runs_.end()) return out;
    for (const auto& [seed, run] : found->second) out.push_back(run);
    return out;
}

std::string ShortCoins(double coins) {
    const struct {
        double scale;
        const char* unit;
    } units[] = {{1e9, " B"}, {1e6, " M"}, {1e3, " K"}};
    // Runs from the largest unit down, so the first match is the right one; amounts under 1000,
    // negative ones included, fall through and print without a unit.
    for (const auto& u : units) {
        if (coins >= u.scale) {
            const double v = coins / u.scale;
            // Keeps about three digits: 4560000 gives 4.56 and "4.56 M", 12345 gives 12.345 and
            // "12.3 K", 250000 gives "250 K".
            return Fixed(v, v < 10 ? 2 : v < 100 ? 1 : 0) + u.unit;
        }
    }
    return Fixed(coins, 0);
}

// Builds both tables; the columns line up because every loop over kinds follows the order of
// Kinds().
std::string ReportTables(const RunSet& runs) {
    std::vector<std::vector<RunSummary>> summaries;
    int casts = 0;
    int seeds = 0;
    for (const std::string& kind : runs.Kinds()) {
        std::vector<RunSummary> of;
        for (const std::vector<CastRow>& run : runs.RunsOf(kind)) {
            of.push_back(Summarise(run));
            // The longest run and the kind with the most seeds set the counts in the opening
            // sentence, so shorter runs don't lower them.
            casts = std::max(casts, static_cast<int>(run.size()));
        }
        seeds = std::max(seeds, static_cast<int>(of.size()));
        summaries.push_back(std::move(of));
    }

    const Line lines[] = {
        {"casts per purchase, first 30",
         Number([](const RunSummary& s) { return s.castsPerPurchaseFirst30; }, 2)},
        {"first cast followed by a purchase",
         Number([](const RunSummary& s) { return s.firstPurchaseCast; }, 0)},
        {"longest wait for a purchase, first 100 casts",
         Number([](const RunSummary& s) { return s.longestWaitFirst100; }, 0)},
        {"longest wait for a purchase, all casts",
         Number([](const RunSummary& s) { return s.longestWait; }, 0)},
        {"every upgrade bought at cast",
         [](const RunSummary& s) {
             // Same convention as SeaOpens: 1e9 ranks a run that never bought everything behind
             // any real cast number.
             return s.allBought
                        ? std::make_pair(std::to_string(*s.allBought), static_cast<double>(*s.allBought))
                        : std::make_pair(std::string("never"), 1e9);
         }},
        {"sea 2 opens at cast", SeaOpens(0)},
        {"sea 3 opens at cast", SeaOpens(1)},
        {"sea 4 opens at cast", SeaOpens(2)},
        {"coins per cast, last ten casts",
         [](const RunSummary& s) {
             // Compares the raw coins, since the shortened texts don't sort by amount.
             return std::make_pair(ShortCoins(s.coinsPerCastAtEnd), s.coinsPerCastAtEnd);
         }},
        {"line level at the end", Number([](const RunSummary& s) { return s.lineLevelAtEnd; }, 0)},
        {"capacity level at the end", Number([](const RunSummary& s) { return s.capacityLevelAtEnd; }, 0)},
        {"offline level at the end", Number([](const RunSummary& s) { return s.offlineLevelAtEnd; }, 0)},
        {"hours, breaks included", Number([](const RunSummary& s) { return s.hoursWithBreaks; }, 1)},
        {"hours playing", Number([](const RunSummary& s) { return s.hoursPlaying; }, 1)},
        {"breaks (energy ran out)", Number([](const RunSummary& s) { return s.breaks; }, 0)},
        {"videos watched", Number([](const RunSummary& s) { return s.videos; }, 0)},
        {"bosses won", Number([](const RunSummary& s) { return s.bossesWon; }, 0)},
        {"bosses lost", Number([](const RunSummary& s) { return s.bossesLost; }, 0)},
        {"casts with a frenzy", Number([](const RunSummary& s) { return s.frenzies; }, 0)},
    };

    std::ostringstream md;
    md << "Each kind of player played " << casts << " casts from a fresh install on " << seeds
       << " seeds; a range gives the lowest and the highest seed.\n\n";
    md << "| |";
    for (const std::string& kind : runs.Kinds()) md << ' ' << kind << " |";
    md << "\n|---|";
    for (std::size_t i = 0; i < runs.Kinds().size(); ++i) md << "---|";
    md << '\n';
    for (const Line& line : lines) {
        md << "| " << line.label << " |";
        for (const std::vector<RunSummary>& of : summaries) md << ' ' << Cell(of, line.measure) << " |";
        md << '\n';
    }

    // A late cast: the last twenty casts of each kind, all seeds together.
    const int first = std::max(1, casts - 19);
    md << "\nWhere the time of a late cast goes (casts " << first << "–" << casts << ", mean seconds):\n\n";
    md << "| part |";
    for (const std::string& kind : runs.Kinds()) md << ' ' << kind << " |";
    md << " what the player does |\n|---|";
    for (std::size_t i = 0; i < runs.Kinds().size(); ++i) md << "---|";
    md << "---|\n";
    std::vector<CastTime> times;
    for (const std::string& kind : runs.Kinds()) {
        std::vector<CastRow> all;
        for (const std::vector<CastRow>& run : runs.RunsOf(kind))
            all.insert(all.end(), run.begin(), run.end());
        // The seeds' rows are pooled before averaging, so this table shows one mean per kind and
        // no range.
        times.push_back(MeanCastTime(all, first, casts));
    }
    const char* names[] = {"start", "descent", "climb", "boss", "rise", "tally and payout"};
    // Member pointers let one loop print all the parts. `names`, `parts` and kPartDoing are
    // matched by index, so a part added or moved in one must change in all three.
    double CastTime::*parts[] = {&CastTime::start, &CastTime::descent, &CastTime::climb,
                                 &CastTime::boss,  &CastTime::rise,    &CastTime::settle};
    for (std::size_t p = 0; p < std::size(parts); ++p) {
        md << "| " << names[p] << " |";
        for (const CastTime& t : times) {
            const double v = t.*parts[p];
            // A kind without any time gets 0 % instead of a division by zero. For 12 s of a 60 s
            // cast the cell reads "12.0 s (20 %)".
            const double share = t.Total() > 0 ? 100 * v / t.Total() : 0;
            md << ' ' << Fixed(v, 1) << " s (" << Fixed(share, 0) << " %) |";
        }
        md << ' ' << kPartDoing[p] << " |\n";
    }
    md << "| whole cast |";
    for (const CastTime& t : times) md << ' ' << Fixed(t.Total(), 1) << " s |";
    md << " |\n";
    return md.str();
}

bool ReplaceBetween(std::string& document, const std::string& begin, const std::string& end,
                    const std::string& text) {
    const std::size_t a = document.find(begin);
    if (a == std::string::npos) return false;
    const std::size_t from = document.find('\n', a);
    // The end marker is searched only after the begin marker's line, so an earlier occurrence is
    // ignored. If that line has no newline, the search result doesn't matter, as the next check
    // fails.
    const std::size_t b = document.find(end, from == std::string::npos ? a : from);
    if (from == std::string::npos || b == std::string::npos) return false;
    // Keeps the begin line with its newline and the end marker itself; `text` must end in a
    // newline for the marker to stay on its own line.
    document.replace(from + 1, b - from - 1, text);
    return true;
}

} // namespace balance
