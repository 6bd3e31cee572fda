/*
 * Caches the balances and the cash ceiling in front of the key-value store, with -1 in a field
 * meaning "not loaded yet". Setters write through to the store and notify MoneyManager when one is
 * live. Since the manager reads balances back from here, each setter's order of steps matters.
 */
#include "game/economy/MoneyData.h"

#include "game/data/StoreCodec.h"
#include "game/economy/MoneyManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace game {

namespace {
constexpr const char* kMoneyKey = "_money";
constexpr const char* kGoldMoneyKey = "_goldMoney";
constexpr const char* kGoldMoneyLimitKey = "_goldMoneyLimit";
constexpr int64_t kStartMoney = 200;
constexpr float kLimitLow = 93;
constexpr float kLimitHigh = 95;

// The shortest text that reads back as `value` (94.2, not 94.1999969).
std::string FloatText(float value) {
    char buffer[32];
    // Nine significant digits are enough to restore any 32-bit float, so the loop ends with an
    // exact text; 94.2 already stops at three.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}
} // namespace

void MoneyData::Init() {
    SingletonComponent<MoneyData>::Init();
    // A missing key gives -1, which makes the getter below draw and store a ceiling.
    _goldMoneyLimit = engine::Store::GetFloat(kGoldMoneyLimitKey, -1);
    engine::Log::Warning("FixGoldLimit ==== " + FloatText(GetGoldMoneyLimit()));
}

int64_t MoneyData::GetMoney() {
    if (_money == -1) _money = StoreCodec::ReadLong(kMoneyKey, kStartMoney);
    return _money;
}

void MoneyData::SetMoney(int64_t value) {
    // Taken before the overwrite, because the label counts up from it.
    const int64_t old = GetMoney();
    MoneyManager* manager = MoneyManager::Instance();
    if (manager) manager->UpDataMoneyTxt(value, old);
    _money = value;
    StoreCodec::WriteLong(kMoneyKey, value);
    // Last, so that the upgrade panel refreshes against the new balance.
    if (manager) manager->UpDataSkill();
}

float MoneyData::GetGoldMoney() {
    if (_goldMoney == -1) _goldMoney = engine::Store::GetFloat(kGoldMoneyKey, 0);
    return _goldMoney;
}

void MoneyData::SetGoldMoney(float value) {
    // Assigned before the label update, which reads the balance back through GetGoldMoney.
    _goldMoney = value;
    if (MoneyManager* manager = MoneyManager::Instance()) manager->UpDataGoldMoneyTxt();
    engine::Store::SetFloat(kGoldMoneyKey, value);
}

float MoneyData::GetGoldMoneyLimit() {
    if (_goldMoneyLimit == -1) {
        _goldMoneyLimit = engine::Random::Range(kLimitLow, kLimitHigh);
        engine::Store::SetFloat(kGoldMoneyLimitKey, _goldMoneyLimit);
    }
    return _goldMoneyLimit;
}

} // namespace game
