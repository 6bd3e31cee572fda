#pragma once

#include "game/data/OrderedTable.h"

#include "engine/platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The text forms that progress values take in the key-value store, shared by every
/// owner of keys. A stored piece that does not parse reads as its default and is logged
/// with its key; the rest of the value is kept.
class StoreCodec {
public:
    /// Ids separated by ","; empty pieces are dropped, so both written forms read back
    /// (",3,7" from appending and "1,2," from rewriting).
    static std::vector<int> ParseIdList(std::string_view text, std::string_view key);
    /// The rewriting form: each id followed by "," ("1,2,").
    static std::string FormatIdList(const std::vector<int>& ids);
    /// The appending form: `text` + "," + id.
    static std::string AppendId(std::string_view text, int id);

    /// Entries "id_count," ("101_3,102_0,"), in insertion order; a malformed entry is skipped.
    static OrderedTable<int, int> ParseIdCountMap(std::string_view text, std::string_view key);
    static std::string FormatIdCountMap(const OrderedTable<int, int>& counts);

    /// A 64-bit amount stored as decimal text; `defaultValue` when absent or not a number.
    static int64_t ReadLong(std::string_view key, int64_t defaultValue);
    static void WriteLong(std::string_view key, int64_t value);

    /// A date and time stored in the platform's default text form ("yyyy-MM-dd HH:mm:ss").
    /// Absent: `defaultValue`. Not a date: `defaultValue`, logged.
    static engine::DateTime ReadDateTime(std::string_view key, const engine::DateTime& defaultValue);
    static void WriteDateTime(std::string_view key, const engine::DateTime& value);

    /// Flags stored as 1 or 0, read by one of the three rules the keys use.
    static bool ReadFlagNotZero(std::string_view key, bool defaultValue);
    static bool ReadFlagPositive(std::string_view key, bool defaultValue);
    static bool ReadFlagExactlyOne(std::string_view key, bool defaultValue);
    static void WriteFlag(std::string_view key, bool value);

    /// Parses a whole decimal 32-bit integer (optional sign, nothing else); false otherwise.
    static bool ParseInt(std::string_view text, int& out);
};

} // namespace game
