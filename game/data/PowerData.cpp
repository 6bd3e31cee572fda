/*
 * Keeps the player's energy in the key-value store and tells the current display when a unit is
 * spent. Spending and refilling start from clamped reads of the stored values. A timed refill also
 * raises the count that decides the refill period and renews the minute from which GetTime
 * measures.
 */
#include "game/data/PowerData.h"

#include "game/data/PowerDisplay.h"

#include "engine/log/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr const char* kPowerKey = "PowerData_power";
constexpr const char* kCountKey = "PowerData_count";
constexpr const char* kTimeKey = "PowerData_time";
constexpr int kQuickRefills = 3;
constexpr int kQuickPeriod = 3;
constexpr int kSlowPeriod = 30;
constexpr int kPeriodsToFull = 3;
constexpr int kMinutesPerDay = 1440;
} // namespace

int PowerData::NowMinuteOfDay() { return engine::Clock::LocalNow().MinuteOfDay(); }

bool PowerData::GetPower() {
    const int power = GetPowerInt();
    if (power <= 0) return false;
    engine::Store::SetInt(kPowerKey, power - 1);
    // Comes after the write, so a display that reads the energy back sees the new count.
    if (PowerDisplay* display = PowerDisplay::Current()) display->PowerSpent();
    return true;
}

bool PowerData::GetPowerMax() { return GetPowerInt() >= constNum; }

// Stored values are clamped to what they can mean, so a damaged or edited save can neither
// overflow the arithmetic below nor show energy the game never gives.
int PowerData::GetPowerInt() { return std::clamp(engine::Store::GetInt(kPowerKey, constNum), 0, constNum); }

int PowerData::RefillCount() {
    return std::clamp(engine::Store::GetInt(kCountKey, 0), 0, std::numeric_limits<int>::max() - 1);
}

int PowerData::GetPowerTime() { return RefillCount() < kQuickRefills ? kQuickPeriod : kSlowPeriod; }

int PowerData::GetTime() {
    const int now = NowMinuteOfDay();
    const int last = std::clamp(engine::Store::GetInt(kTimeKey, now), 0, kMinutesPerDay - 1);
    int elapsed = now - last;
    // Past midnight the difference is negative: last 1438 and now 5 give -1433, and adding a day
    // makes 7.
    if (elapsed < 0) elapsed += kMinutesPerDay;
    // Three refills of 10 take energy from 0 to 30, so longer waits are cut off: with a period of
    // 3, 40 minutes reads as 9.
    return std::min(elapsed, kPeriodsToFull * GetPowerTime());
}

void PowerData::RestorePower() {
    engine::Log::Info("RestorePower");
    engine::Store::SetInt(kPowerKey, std::min(GetPowerInt() + kRefill, constNum));
    // The third timed refill takes the count from 2 to 3, which turns the period from 3 minutes to
    // 30.
    engine::Store::SetInt(kCountKey, RefillCount() + 1);
    engine::Store::SetInt(kTimeKey, NowMinuteOfDay());
}

void PowerData::RestorePowerWithOutTime() {
    engine::Log::Info("RestorePower");
    engine::Store::SetInt(kPowerKey, std::min(GetPowerInt() + kRefill, constNum));
}

} // namespace game
