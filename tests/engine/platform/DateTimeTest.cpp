/*
 * These tests pin down how DateTime turns calendar fields into text and epoch counts and back, and
 * where Clock::LocalNow takes its time from. The DateTime cases use fixed values and need no
 * set-up, and they favour the edges: leap days, century years, instants before 1970 and fields out
 * of range. The clock cases change process-wide state, namely the installed clock and the TZ
 * variable. They do it through scoped objects, so the earlier state returns when the scope ends.
 */
#include "engine/platform/DateTime.h"

#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in DateTime's own
// namespace. It prints milliseconds, which ToString leaves out; without them two values differing
// only there would look the same in a failure message.
void PrintTo(const DateTime& t, std::ostream* os) { *os << t.Format("yyyy-MM-dd HH:mm:ss.fff"); }
} // namespace engine

namespace {

using engine::DateTime;

// Month, day, hour, minute, second and millisecond are all below their full width, so missing zero
// padding would show in each: 10 ms must come out as "010". Capital MM is the month and small mm
// the minute. Characters that are not pattern letters, such as those of "at" and "(x)", are copied
// through.
TEST(DateTimeTest, FormatsTheUsualLetters) {
    const DateTime t{2024, 3, 5, 7, 8, 9, 10};
    EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss fff"), "2024-03-05 07:08:09 010");
    EXPECT_EQ("[" + t.Format("yyyy-MM-dd HH:mm:ss fff") + "] ", "[2024-03-05 07:08:09 010] ");
    EXPECT_EQ(t.Format("yyyyMMdd-HHmmss"), "20240305-070809");
    EXPECT_EQ(t.Format("dd/MM/yyyy at HH.mm (x)"), "05/03/2024 at 07.08 (x)");
    // ToString stops at the second: the 10 ms of t do not appear.
    EXPECT_EQ(t.ToString(), "2024-03-05 07:08:09");
}

// Every case has zero milliseconds, because ToString drops them and the value read back could not
// equal the original otherwise.
TEST(DateTimeTest, TextRoundTripsToTheSecond) {
    const DateTime cases[] = {
        {2024, 3, 5, 7, 8, 9, 0},      {2024, 2, 29, 23, 59, 59, 0}, {2000, 2, 29, 0, 0, 0, 0},
        {1969, 12, 31, 23, 59, 59, 0}, {1900, 3, 1, 12, 30, 0, 0},   {9999, 12, 31, 23, 59, 59, 0},
        {2025, 1, 1, 0, 0, 0, 0},
    };
    for (const DateTime& t : cases) {
        const std::optional<DateTime> back = DateTime::Parse(t.ToString());
        // Stops here on a failed parse, since the next lines dereference the optional.
        ASSERT_TRUE(back.has_value()) << t.ToString();
        EXPECT_EQ(*back, t) << t.ToString();
        EXPECT_EQ(back->ToString(), t.ToString());
    }
}

// The fraction may follow a dot or a space, a date alone means midnight, and blanks or a line
// break around the text are ignored.
TEST(DateTimeTest, ParseReadsMillisecondsAndDateOnly) {
    EXPECT_EQ(DateTime::Parse("2024-03-05 07:08:09.010"), (DateTime{2024, 3, 5, 7, 8, 9, 10}));
    EXPECT_EQ(DateTime::Parse("2024-03-05 07:08:09 010"), (DateTime{2024, 3, 5, 7, 8, 9, 10}));
    EXPECT_EQ(DateTime::Parse("2024-03-05"), (DateTime{2024, 3, 5, 0, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse("  2024-03-05 07:08:09\n"), (DateTime{2024, 3, 5, 7, 8, 9, 0}));
}

// Parse checks ranges as well as shape. 1900 has no 29 February because a century year is a leap
// year only when 400 divides it, and second 60 is refused. The shape is strict too: two-digit
// months and days, dashes in the date, a space and not a T before the time, seconds present, and
// three digits in a fraction. Fields set directly are treated differently: there, day 32 rolls
// over into the next month.
TEST(DateTimeTest, ParseRefusesMalformedOrImpossibleText) {
    const char* cases[] = {
        "",
        "garbage",
        "2023-02-29 00:00:00",
        "1900-02-29",
        "2024-13-01",
        "2024-00-10",
        "2024-04-31",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
        "2024-1-1",
        "2024-01-01T00:00:00",
        "2024-01-01 00:00",
        "2024-01-01 00:00:00 12",
        "2024-01-01 00:00:00 junk",
        "2024/01/01",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

// The count is floored, not cut towards zero. 23:59:30 on the last day of 1969 is half a minute
// before the epoch, so it gives -1, where integer division of -30 seconds by 60 would give 0. As a
// check on the large values, 1 March 2000 is day 11017, and 11017 * 1440 = 15864480.
TEST(DateTimeTest, MinutesSinceEpochRoundsDownAcrossEraAndLeapYears) {
    struct Case {
        DateTime t;
        int64_t minutes;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 1, 59, 999}, 1},
        {{1969, 12, 31, 23, 59, 30, 0}, -1},
        {{1969, 12, 31, 23, 59, 0, 0}, -1},
        {{1969, 12, 31, 0, 0, 0, 0}, -1440},
        {{2000, 3, 1, 0, 0, 0, 0}, 15864480},
        {{2024, 2, 29, 12, 0, 0, 0}, 28486800},
        {{1900, 3, 1, 0, 0, 0, 0}, -36731520},
        {{1600, 2, 29, 23, 59, 0, 0}, -194515201},
    };
    for (const Case& c : cases) EXPECT_EQ(c.t.MinutesSinceEpoch(), c.minutes) << c.t.ToString();
}

// One millisecond before the epoch must become 999 ms of the previous second, never a negative
// millisecond field. The round trips include 29 February 2000 with 123 ms, the start of 1900 and
// the last millisecond of 9999.
TEST(DateTimeTest, EpochMillisecondsRoundTripBeforeAndAfter1970) {
    EXPECT_EQ(DateTime::FromEpochMilliseconds(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(DateTime::FromEpochMilliseconds(-1).millisecond, 999);
    for (int64_t ms : {int64_t{0}, int64_t{-1}, int64_t{-86400000}, int64_t{951782400123},
                       int64_t{-2208988800000}, int64_t{253402300799999}}) {
        EXPECT_EQ(DateTime::FromEpochMilliseconds(ms).ToEpochMilliseconds(), ms);
    }
}

// Days may be fractional or negative: 1.0 / 48 is half an hour, which carries 23:30 on New Year's
// Eve into the next year, and -0.5 steps back twelve hours. 2100 is not a leap year but 2000 is,
// so the same step from 28 February ends on different dates.
TEST(DateTimeTest, AddingDaysWalksLeapDaysCorrectly) {
    struct Case {
        DateTime from;
        double days;
        DateTime to;
    };
    const Case cases[] = {
        {{2024, 2, 28, 10, 0, 0, 0}, 1, {2024, 2, 29, 10, 0, 0, 0}},
        {{2023, 2, 28, 10, 0, 0, 0}, 1, {2023, 3, 1, 10, 0, 0, 0}},
        {{2100, 2, 28, 10, 0, 0, 0}, 1, {2100, 3, 1, 10, 0, 0, 0}},
        {{2000, 2, 28, 10, 0, 0, 0}, 1, {2000, 2, 29, 10, 0, 0, 0}},
        {{2024, 12, 31, 23, 30, 0, 0}, 1.0 / 48, {2025, 1, 1, 0, 0, 0, 0}},
        {{1970, 1, 1, 0, 0, 0, 0}, -0.5, {1969, 12, 31, 12, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DateTime got = c.from.AddDays(c.days);
        // Compared as text, so the result has to be right to the second and its milliseconds are
        // not looked at.
        EXPECT_EQ(got.ToString(), c.to.ToString()) << c.from.ToString() << " + " << c.days;
    }
}

TEST(DateTimeTest, MinuteOfDayAndOrdering) {
    EXPECT_EQ((DateTime{2024, 1, 1, 0, 0, 0, 0}).MinuteOfDay(), 0);
    // 23 * 60 + 59 = 1439; the seconds do not round it up.
    EXPECT_EQ((DateTime{2024, 1, 1, 23, 59, 59, 0}).MinuteOfDay(), 1439);
    EXPECT_LT((DateTime{2023, 12, 31, 23, 59, 59, 999}), (DateTime{2024, 1, 1, 0, 0, 0, 0}));
    // Unnormalised fields compare by the instant they mean.
    EXPECT_EQ((DateTime{2024, 1, 32, 0, 0, 0, 0}), (DateTime{2024, 2, 1, 0, 0, 0, 0}));
    // Month 13 carries into the year just as day 32 carries into the month.
    EXPECT_EQ((DateTime{2024, 13, 1, 0, 0, 0, 0}), (DateTime{2025, 1, 1, 0, 0, 0, 0}));
}

// Each Services object puts its clock in force for as long as it lives. The manual clock moves
// only when told to: 07:08 plus 90 minutes is 08:38, and half a second added to 10 ms gives 510
// ms.
TEST(ClockTest, LocalNowFollowsTheInstalledClock) {
    engine::ManualClock manual({2024, 3, 5, 7, 8, 9, 10});
    engine::Services services({.clock = &manual});
    EXPECT_EQ(engine::Clock::LocalNow(), (DateTime{2024, 3, 5, 7, 8, 9, 10}));
    manual.AdvanceMinutes(90);
    EXPECT_EQ(engine::Clock::LocalNow(), (DateTime{2024, 3, 5, 8, 38, 9, 10}));
    manual.AdvanceSeconds(0.5);
    EXPECT_EQ(engine::Clock::LocalNow().millisecond, 510);
    manual.Set({1999, 12, 31, 23, 59, 59, 0});
    EXPECT_EQ(engine::Clock::LocalNow().year, 1999);

    // Another clock installed takes over at once.
    engine::ManualClock other({2030, 1, 2, 3, 4, 5, 6});
    {
        engine::Services later({.clock = &other});
        EXPECT_EQ(engine::Clock::LocalNow(), (DateTime{2030, 1, 2, 3, 4, 5, 6}));
    }
    // And when it goes, the first one is back.
    EXPECT_EQ(engine::Clock::LocalNow().year, 1999);
}

/// Runs with the time zone `tz` in force, then puts the old one back.
class TimeZone {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer hold it afterwards. tzset makes the C library read the changed variable.
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed again, not set to empty text.
    ~TimeZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another zone's
    // scope.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at all.
    std::optional<std::string> old_;
};

// LocalNow is bracketed by two readings of the system clock, so the test holds even if a second
// ticks over between the calls.
TEST(ClockTest, WithoutAnInstalledClockLocalNowIsTheWallClockInTheLocalZone) {
    engine::Clock::Install(nullptr);
    // Seconds since 1970 as the system clock counts them, against the calendar time read back
    // in two fixed zones: exact in UTC, three and a half hours ahead in the other. (Not
    // std::time: it reads a coarser clock that can still show the last second for a few
    // milliseconds after the fine one has moved on.)
    const auto wallSeconds = [] {
        return static_cast<int64_t>(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
                                        .time_since_epoch()
                                        .count());
    };
    struct Case {
        const char* tz;
        int64_t aheadMinutes;
    };
    // In a POSIX TZ string the offset is what must be added to local time to reach UTC, so the
    // minus sign in "XYZ-3:30" means ahead of UTC: 3 * 60 + 30 = 210 minutes.
    for (const Case& c : {Case{"UTC0", 0}, Case{"XYZ-3:30", 210}}) {
        SCOPED_TRACE(c.tz);
        TimeZone zone(c.tz);
        const int64_t before = wallSeconds();
        const DateTime now = engine::Clock::LocalNow();
        const int64_t after = wallSeconds();
        // ToEpochMilliseconds takes the fields as they stand, without regard to a zone, so the
        // zone's lead has to come off. At 12:00 UTC the second zone reads 15:30, which is 12600
        // seconds too many, and 210 * 60 = 12600.
        const int64_t read = now.ToEpochMilliseconds() / 1000 - c.aheadMinutes * 60;
        EXPECT_GE(read, before);
        EXPECT_LE(read, after);
        EXPECT_GE(now.millisecond, 0);
        EXPECT_LE(now.millisecond, 999);
    }
}

} // namespace
