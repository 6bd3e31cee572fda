#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace balance {

/// What became of one boss this cast.
enum class BossResult { None, Won, Lost };

/// One cast as the bot played it: one line of the CSV. Levels, balance and seas are the
/// state after the shopping that followed the cast.
struct CastRow {
    std::string kind;
    uint64_t seed = 0;
    int cast = 0;
    /// Coins the cast's settlement paid (haul and first-catch rewards).
    int64_t coinsEarned = 0;
    /// Coins from elsewhere since the cast before: offline earnings and reward boxes.
    int64_t coinsOther = 0;
    int64_t balanceAfterShopping = 0;
    /// Price of the cheapest upgrade left to buy after the shopping; 0 when none is left.
    int64_t nextPrice = 0;
    int lineLevel = 1;
    int capacityLevel = 1;
    int offlineLevel = 1;
    /// Seas unlocked, 1 to 4, and the sea played (1 to 4).
    int seasUnlocked = 1;
    int sea = 1;
    /// Line depth (metres) and capacity of the cast.
    int depth = 0;
    int capacity = 0;
    /// Fish on the hook at the surface (frenzy fish included) and fish the hook climbed
    /// past without taking them.
    int fishCaught = 0;
    int fishPassed = 0;
    bool frenzy = false;
    BossResult boss = BossResult::None;
    /// Upgrades bought after the cast.
    int bought = 0;
    /// Rewarded videos watched for this cast and its shopping.
    int videos = 0;
    /// Seconds of the cast from the start tap back to the main screen, and its parts.
    float castSeconds = 0;
    float startSeconds = 0;   ///< roulette and the casting animation
    float descentSeconds = 0; ///< sinking to the end of the line
    float climbSeconds = 0;   ///< the bottom wait, the climb and the frenzy
    float bossSeconds = 0;    ///< warning, approach and fight
    float riseSeconds = 0;    ///< reeling in
    float settleSeconds = 0;  ///< haul, tally and the dialogs of the payout
    /// Minutes of break taken before this cast (energy ran out), and minutes since the
    /// player's first cast, breaks included, when this cast ended.
    float breakMinutes = 0;
    float minutesTotal = 0;
};

/// The CSV header line (without the newline).
std::string CsvHeader();
/// One CSV line (without the newline).
std::string CsvLine(const CastRow& row);
/// Reads a line written by CsvLine; nothing for a malformed one.
std::optional<CastRow> ParseCsvLine(const std::string& line);
/// Reads a whole CSV (header first); rows of malformed lines are skipped.
std::vector<CastRow> ReadCsv(std::istream& in);

const char* ToString(BossResult result);

} // namespace balance
