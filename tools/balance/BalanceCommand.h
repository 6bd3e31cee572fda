#pragma once

#include "tools/balance/PlayerKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balance {

/// What `tidewick_balance` was asked to do.
struct BalanceCommand {
    /// Play one kind (the default), write the report, or redraw the report from a CSV.
    enum class Mode { Play, Report, Redraw } mode = Mode::Play;
    PlayerKind kind;
    int casts = 300;
    std::vector<uint64_t> seeds{1};
    float dt = 1.0f / 30.0f;
    int jobs = 1;
    /// Where the rows go ("-" or empty: standard output in Play mode).
    std::string csv;
    /// The report's folder (its balance.md, balance.png and balance.csv).
    std::string docs;
    /// Prints a line every this many casts of each game to standard error (0: never).
    int progressEvery = 25;
};

/// Reads the command line (without the program name); nothing, with the message in `error`,
/// when it cannot. `--help` gives nothing and an empty error.
std::optional<BalanceCommand> ParseBalanceCommand(const std::vector<std::string>& args, std::string* error);

/// The usage text.
std::string BalanceUsage();

} // namespace balance
