/*
 * Converts progress values between C++ types and the text or integers kept in the key-value store.
 * Lists and count maps are cut up by ForEachPiece and their numbers read by ParseWhole, which also
 * serves the 64-bit amounts. The list and map functions work on text handed in by the caller,
 * whereas the Read and Write functions go to the store themselves.
 */
#include "game/data/StoreCodec.h"

#include "game/foundation/Dbg.h"

#include "engine/storage/KeyValueStore.h"

#include <charconv>

namespace game {

namespace {

// Calls f for each non-empty piece, so ",3,,7" gives "3" and "7". The pieces are views into the
// text and stay valid only as long as it does.
template <class F> void ForEachPiece(std::string_view text, char separator, F&& f) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        // Without a further separator the piece runs to the end of the text; start then becomes
        // size + 1, which ends the loop.
        if (end == std::string_view::npos) end = text.size();
        if (end > start) f(text.substr(start, end - start));
        start = end + 1;
    }
}

void LogUnreadable(std::string_view key, std::string_view what, std::string_view piece) {
    Dbg::LogError("Stored " + std::string(key) + ": " + std::string(what) + " \"" + std::string(piece) +
                  "\" is not readable; using the default");
}

// The result is written only after the whole text has parsed, so on failure the caller's variable
// keeps its value.
template <class T> bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars refuses a leading "+"; accept it, as other writers may produce it.
    if (*first == '+') ++first;
    T value{};
    auto [ptr, ec] = std::from_chars(first, last, value);
    // "12x" fails because parsing stops before the end, a lone "+" because no digits are left, and
    // a number too large for T because from_chars reports a range error.
    if (ec != std::errc() || ptr != last || first == last) return false;
    out = value;
    return true;
}

} // namespace

bool StoreCodec::ParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }

std::vector<int> StoreCodec::ParseIdList(std::string_view text, std::string_view key) {
    std::vector<int> ids;
    ForEachPiece(text, ',', [&](std::string_view piece) {
        int id = 0;
        if (ParseInt(piece, id)) {
            ids.push_back(id);
        } else {
            LogUnreadable(key, "list piece", piece);
        }
    });
    return ids;
}

std::string StoreCodec::FormatIdList(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += std::to_string(id) + ",";
    return text;
}

std::string StoreCodec::AppendId(std::string_view text, int id) {
    return std::string(text) + "," + std::to_string(id);
}

OrderedTable<int, int> StoreCodec::ParseIdCountMap(std::string_view text, std::string_view key) {
    OrderedTable<int, int> counts;
    ForEachPiece(text, ',', [&](std::string_view entry) {
        std::vector<std::string_view> parts;
        ForEachPiece(entry, '_', [&](std::string_view part) { parts.push_back(part); });
        int id = 0;
        int count = 0;
        // "101_3" is accepted, while "101" and "1_2_3" are logged and skipped. Empty parts are
        // dropped before the count, so "101__3" also reads as id 101, count 3.
        if (parts.size() == 2 && ParseInt(parts[0], id) && ParseInt(parts[1], count)) {
            counts.Set(id, count);
        } else {
            LogUnreadable(key, "entry", entry);
        }
    });
    return counts;
}

std::string StoreCodec::FormatIdCountMap(const OrderedTable<int, int>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.Count(); ++i) {
        text += std::to_string(counts.Keys()[i]) + "_" + std::to_string(counts.Values()[i]) + ",";
    }
    return text;
}

int64_t StoreCodec::ReadLong(std::string_view key, int64_t defaultValue) {
    // An absent key is normal and returns the default silently; only text that is present but
    // unreadable gets logged below.
    if (!engine::Store::HasKey(key)) return defaultValue;
    std::string text = engine::Store::GetString(key, "");
    int64_t value = 0;
    if (ParseWhole(std::string_view(text), value)) return value;
    LogUnreadable(key, "amount", text);
    return defaultValue;
}

void StoreCodec::WriteLong(std::string_view key, int64_t value) {
    engine::Store::SetString(key, std::to_string(value));
}

engine::DateTime StoreCodec::ReadDateTime(std::string_view key, const engine::DateTime& defaultValue) {
    if (!engine::Store::HasKey(key)) return defaultValue;
    std::string text = engine::Store::GetString(key, "");
    if (std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text)) return *parsed;
    LogUnreadable(key, "date", text);
    return defaultValue;
}

void StoreCodec::WriteDateTime(std::string_view key, const engine::DateTime& value) {
    engine::Store::SetString(key, value.ToString());
}

bool StoreCodec::ReadFlagNotZero(std::string_view key, bool defaultValue) {
    // The three flag readers agree on 1 and 0 but differ elsewhere: a stored 2 is true, true and
    // false in the order written here, and a stored -1 is true, false and false.
    return engine::Store::GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool StoreCodec::ReadFlagPositive(std::string_view key, bool defaultValue) {
    return engine::Store::GetInt(key, defaultValue ? 1 : 0) > 0;
}

bool StoreCodec::ReadFlagExactlyOne(std::string_view key, bool defaultValue) {
    return engine::Store::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StoreCodec::WriteFlag(std::string_view key, bool value) { engine::Store::SetInt(key, value ? 1 : 0); }

} // namespace game
