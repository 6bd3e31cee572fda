#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local calendar date and time with milliseconds. Plain value; no time zone.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;   ///< 0..23
    int minute = 0; ///< 0..59
    int second = 0; ///< 0..59
    int millisecond = 0;

    /// Milliseconds since 1970-01-01 00:00:00.000 of the same (local) calendar. Fields out of
    /// range carry over (month 13 is January of the next year, day 0 the last of the month before).
    int64_t ToEpochMilliseconds() const;
    /// The date and time `ms` milliseconds after 1970-01-01 00:00:00.000 (negative: before).
    static DateTime FromEpochMilliseconds(int64_t ms);

    /// Whole minutes since 1970-01-01 00:00, rounded down: 1969-12-31 23:59:30 gives -1.
    int64_t MinutesSinceEpoch() const;
    /// hour * 60 + minute, 0..1439.
    int MinuteOfDay() const { return hour * 60 + minute; }

    /// This time moved by the given amount (negative: back); the result is normalised.
    DateTime AddMilliseconds(int64_t ms) const { return FromEpochMilliseconds(ToEpochMilliseconds() + ms); }
    DateTime AddSeconds(double s) const { return AddMilliseconds(static_cast<int64_t>(s * 1000.0)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }

    /// Formats with a pattern of the usual letters: yyyy MM dd HH mm ss fff (anything else
    /// is copied). "yyyy-MM-dd HH:mm:ss fff" gives "2024-03-05 07:08:09 010".
    std::string Format(std::string_view pattern) const;
    /// The default text form, "yyyy-MM-dd HH:mm:ss"; Parse reads it back to the second.
    std::string ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }
    /// Reads "yyyy-MM-dd HH:mm:ss" (optionally followed by ".fff" or " fff") or "yyyy-MM-dd",
    /// ignoring spaces around it. Returns nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Compares the instants, so unnormalised fields compare by the time they mean.
    auto operator<=>(const DateTime& o) const { return ToEpochMilliseconds() <=> o.ToEpochMilliseconds(); }
    bool operator==(const DateTime& o) const { return ToEpochMilliseconds() == o.ToEpochMilliseconds(); }
};

/// Where "now" comes from. The system clock by default; tests install a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current local date and time of this clock.
    virtual DateTime Now() const = 0;

    /// The local date and time from the installed clock.
    static DateTime LocalNow();
    /// Installs `clock` (not owned; must outlive its use); nullptr restores the system clock.
    static void Install(const Clock* clock);
    /// The installed clock, or nullptr while the system clock is used.
    static const Clock* Installed();
};

/// The machine's local clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    /// A clock standing at `start`.
    explicit ManualClock(DateTime start = {2025, 1, 1, 12, 0, 0, 0}) : now_(start) {}
    DateTime Now() const override { return now_; }
    /// Moves the clock to `t` (backwards too).
    void Set(DateTime t) { now_ = t; }
    /// Moves the clock forward by the given amount.
    void AdvanceSeconds(double s) { now_ = now_.AddSeconds(s); }
    void AdvanceMinutes(double m) { now_ = now_.AddMinutes(m); }

private:
    DateTime now_;
};

} // namespace engine
