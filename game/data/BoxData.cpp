/*
 * Holds the reward box's data: the band table, loaded on first use, and small counters and marks
 * kept in the key-value store. Reset() destroys the one instance, so references from Instance()
 * must not be kept across it; the next call makes a new one.
 */
#include "game/data/BoxData.h"

#include "game/data/DataError.h"
#include "game/data/JsonStructureLoader.h"

#include "engine/core/StaticResets.h"
#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

namespace {
constexpr const char* kRemeberCashNumKey = "BSetBoxData_RemeberCashNum";
constexpr const char* kFirstGetKey = "BSetBoxData_FirstGet_";

std::unique_ptr<BoxData>& held() {
    static std::unique_ptr<BoxData> instance;
    return instance;
}
} // namespace

const std::vector<BoxDataC>& BoxData::DataList() {
    if (!loaded) {
        std::optional<std::vector<BoxDataC>> rows = JsonStructureLoader::Load<BoxDataC>();
        // An absent or empty table throws before loaded is set, so the next call tries the load
        // again.
        if (!rows || rows->empty()) {
            throw DataError(JsonStructureLoader::ResourceName(BoxDataC::kTableName), -1, "",
                            "the reward box needs at least one band");
        }
        dataList = std::move(*rows);
        loaded = true;
    }
    return dataList;
}

BoxData& BoxData::Instance() {
    if (!held()) {
        held() = std::make_unique<BoxData>();
        engine::StaticResets::Add("BoxData", [] { Reset(); });
    }
    return *held();
}

void BoxData::Reset() { held().reset(); }

// Returns whether this index was marked before, and marks it: the first call for index 2 gives
// false, later ones true.
bool BoxData::isFirstGet(int index) {
    const std::string key = kFirstGetKey + std::to_string(index);
    const int was = engine::Store::GetInt(key, 0);
    engine::Store::SetInt(key, 1);
    return was != 0;
}

int BoxData::RemeberCashNum() const { return engine::Store::GetInt(kRemeberCashNumKey, 0); }

void BoxData::RemeberCashNum(int value) { engine::Store::SetInt(kRemeberCashNumKey, value); }

} // namespace game
