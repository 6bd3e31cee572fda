/*
 * Converts between calendar fields and a millisecond count from 1970-01-01, and reads and writes
 * dates as text. Arithmetic goes through the count: ToEpochMilliseconds folds the fields into one
 * integer, and FromEpochMilliseconds splits it back into normalised fields, both using floor
 * division so that times before 1970 work. Parse and Format work on the fields directly. The only
 * shared state is the atomic pointer to the installed clock, which LocalNow consults before
 * falling back to the system's local time.
 */
#include "engine/platform/DateTime.h"

#include "engine/text/Trim.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr int64_t kMsPerDay = 24 * kMsPerHour;

// Rounds towards negative infinity where C++ division truncates towards zero: FloorDiv(-1, 1000)
// is -1, not 0. For a positive b the remainder a - q * b is then in 0..b-1, which the callers rely
// on.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its shifted year and moves no other month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing, so a leap day stays in its own year: doe 1460 gives
    // (1460 - 1) / 365 = 3, and 1461 gives 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 of the shifted year are January and February, which is why the next line
    // adds one to the year for them.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The width is a minimum: a five-digit year is written whole, not cut to four.
void AppendNumber(std::string& out, int value, int width) {
    char buffer[16];
    const int n = std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    out.append(buffer, static_cast<size_t>(n));
}

// Reads exactly `width` digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, size_t& pos, size_t width, int& value) {
    if (pos + width > text.size()) return false;
    int v = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Both outputs change only after every digit has passed, so a failed read leaves them as they
    // were.
    value = v;
    pos += width;
    return true;
}

bool ReadChar(std::string_view text, size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

std::atomic<const Clock*> installedClock{nullptr};

} // namespace

int64_t DateTime::ToEpochMilliseconds() const {
    // Months outside 1..12 carry into the year so arithmetic on the fields stays well defined.
    const int64_t monthIndex = static_cast<int64_t>(year) * 12 + (month - 1);
    // Month 13 of 2024 has index 24300, giving year 2025 and month 1; month 0 has index 24287,
    // giving December 2023.
    const int64_t y = FloorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - y * 12) + 1;
    const int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    return days * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond + millisecond;
}

DateTime DateTime::FromEpochMilliseconds(int64_t ms) {
    DateTime t;
    // For -1 ms the day is -1 and the rest 86399999, which reads as 1969-12-31 23:59:59.999.
    const int64_t days = FloorDiv(ms, kMsPerDay);
    int64_t rest = ms - days * kMsPerDay;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / kMsPerHour);
    rest %= kMsPerHour;
    t.minute = static_cast<int>(rest / kMsPerMinute);
    rest %= kMsPerMinute;
    t.second = static_cast<int>(rest / kMsPerSecond);
    t.millisecond = static_cast<int>(rest % kMsPerSecond);
    return t;
}

int64_t DateTime::MinutesSinceEpoch() const { return FloorDiv(ToEpochMilliseconds(), kMsPerMinute); }

std::string DateTime::Format(std::string_view pattern) const {
    struct Token {
        std::string_view letters;
        int DateTime::*field;
        int width;
    };
    // Matching is case-sensitive, which keeps MM (month) apart from mm (minute). A shorter run
    // such as "yy" matches nothing and is copied as it stands.
    static constexpr Token kTokens[] = {
        {"yyyy", &DateTime::year, 4},       {"MM", &DateTime::month, 2},  {"dd", &DateTime::day, 2},
        {"HH", &DateTime::hour, 2},         {"mm", &DateTime::minute, 2}, {"ss", &DateTime::second, 2},
        {"fff", &DateTime::millisecond, 3},
    };
    std::string out;
    out.reserve(pattern.size() + 4);
    size_t i = 0;
    while (i < pattern.size()) {
        const Token* match = nullptr;
        for (const Token& token : kTokens) {
            if (pattern.substr(i, token.letters.size()) == token.letters) {
                match = &token;
                break;
            }
        }
        if (match) {
            AppendNumber(out, this->*(match->field), match->width);
            i += match->letters.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    DateTime t;
    size_t pos = 0;
    if (!ReadDigits(text, pos, 4, t.year) || !ReadChar(text, pos, '-') ||
        !ReadDigits(text, pos, 2, t.month) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, t.day)) {
        return std::nullopt;
    }
    // A date alone is complete here and keeps the default time of midnight.
    if (pos < text.size()) {
        if (!ReadChar(text, pos, ' ') || !ReadDigits(text, pos, 2, t.hour) || !ReadChar(text, pos, ':') ||
            !ReadDigits(text, pos, 2, t.minute) || !ReadChar(text, pos, ':') ||
            !ReadDigits(text, pos, 2, t.second)) {
            return std::nullopt;
        }
        if (pos < text.size()) {
            if (text[pos] != '.' && text[pos] != ' ') return std::nullopt;
            ++pos;
            if (!ReadDigits(text, pos, 3, t.millisecond)) return std::nullopt;
        }
        if (pos != text.size()) return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an array index, so the order of these
    // tests matters. 2024-02-29 passes, 2023-02-29 does not.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

DateTime Clock::LocalNow() {
    // Pairs with the release store in Install, so a thread that sees the pointer also sees the
    // clock it points to fully built.
    if (const Clock* clock = installedClock.load(std::memory_order_acquire)) return clock->Now();
    return SystemClock().Now();
}

void Clock::Install(const Clock* clock) { installedClock.store(clock, std::memory_order_release); }

const Clock* Clock::Installed() { return installedClock.load(std::memory_order_acquire); }

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime t;
    // The C library counts years from 1900 and months from 0.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second shows as :60 in some C libraries; the calendar here has none.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    t.millisecond = static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
    return t;
}

} // namespace engine
