#pragma once

#include "tools/balance/BalanceReport.h"

#include <string>

namespace balance {

/// Draws the balance report's picture from the bot's rows: coins paid per cast, the line
/// level and the hours of play (breaks included) over the casts, one colour per kind of
/// player and one line per seed. Writes a PNG of `width` x `height` pixels; false (with the
/// reason in `error`) when it cannot.
bool DrawBalancePlot(const RunSet& runs, const std::string& pngPath, std::string* error, int width = 1000,
                     int height = 1150);

} // namespace balance
