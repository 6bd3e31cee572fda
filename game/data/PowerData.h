#pragma once

namespace game {

/// Energy: one unit per cast, at most 30, refilled by 10 after 3 minutes for each of the
/// first three timed refills of the installation and after 30 minutes from then on. Kept in
/// the store ("PowerData_power", "PowerData_count", "PowerData_time" as the minute of the day
/// of the last timed refill); nothing is held in memory.
class PowerData {
public:
    /// Maximum energy.
    static constexpr int constNum = 30;
    /// Units of one refill.
    static constexpr int kRefill = 10;

    /// Spends one unit and answers true, or answers false when none is left.
    static bool GetPower();
    /// Energy is at its maximum.
    static bool GetPowerMax();
    /// Energy, 0 to 30 (a stored value outside is read as the nearest end).
    static int GetPowerInt();
    /// The refill period in minutes: 3 while fewer than 3 timed refills were granted, else 30.
    static int GetPowerTime();
    /// Minutes since the last timed refill within a 24-hour clock, at most three periods.
    static int GetTime();
    /// A timed refill: +10 (at most 30), one more refill counted, the time renewed.
    static void RestorePower();
    /// An extra refill: +10 (at most 30); count and time stay.
    static void RestorePowerWithOutTime();

private:
    static int NowMinuteOfDay();
    /// Timed refills granted so far, never negative and never at the top of the int range.
    static int RefillCount();
};

} // namespace game
