/*
 * Keeps the main tables in one heap block that is either complete or absent, and hands out
 * references into it. The table getters go through Loaded, which runs LoadData first, so whichever
 * getter is called first pays for loading and may throw its DataError. The screen limits live in a
 * separate static and are worked out one edge at a time on first read. Reset empties both stores
 * and restores the two public statics, after which the next getter loads again.
 */
#include "game/data/GameData.h"

#include "game/data/DataCheck.h"
#include "game/data/DataError.h"
#include "game/data/MapData.h"
#include "game/data/TableRules.h"

#include "engine/core/StaticResets.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// Defined here because the header only declares it. The `game::` prefix on two members picks the
// record types, since GameData has methods with the same names.
struct GameData::Tables {
    game::GameConfig gameConfig;
    OrderedTable<int, FishInfo> fishInfoDic;
    std::vector<DistributionInfo> distributionInfos;
    std::vector<RareDistributionInfo> rareDistributionInfos;
    std::vector<SoundInfo> soundInfoList;
    OrderedTable<int, BossInfo> bossInfoDic;
    game::CrazyInfo crazyInfo;
    OrderedTable<int, BoatInfo> boatInfoDic;
};

namespace {

// An empty optional means that edge has not been computed since the last change of source.
struct ScreenLimits {
    GameData::ScreenEdgeSource source;
    std::optional<float> maxX;
    std::optional<float> minX;
};

// The function-local static is built on the first call, so it is ready whatever order other static
// objects are initialised in.
ScreenLimits& Limits() {
    static ScreenLimits limits;
    return limits;
}

// `row` is the index in the distribution table, so the error points at the row that refers to the
// species, not at the species table.
void RequireSpecies(const OrderedTable<int, FishInfo>& fish, int fishId, std::string_view table, int row) {
    if (!fish.Contains(fishId)) {
        throw DataError(JsonStructureLoader::ResourceName(table), row, "fishId",
                        "species " + std::to_string(fishId) + " is not in Jsons/FishInfo");
    }
}

} // namespace

std::unique_ptr<GameData::Tables>& GameData::Held() {
    static std::unique_ptr<Tables> tables;
    return tables;
}

void GameData::LoadData() {
    // Makes repeated calls cheap: once the tables are held, nothing is read again until Reset.
    if (Held()) return;
    auto tables = std::make_unique<Tables>();
    tables->gameConfig =
        TableRules::FirstRow(TableRules::Require<game::GameConfig>("GameConfig"), "GameConfig");
    tables->fishInfoDic = TableRules::Keyed(TableRules::Require<FishInfo>("FishInfo"), "FishInfo", "id",
                                            [](const FishInfo& f) { return f.id; });
    tables->distributionInfos = TableRules::Require<DistributionInfo>("DistributionInfo");
    tables->rareDistributionInfos = TableRules::Require<RareDistributionInfo>("RareDistributionInfo");
    tables->soundInfoList = TableRules::Require<SoundInfo>("SoundInfo");
    tables->bossInfoDic = TableRules::Keyed(TableRules::Require<BossInfo>("BossInfo"), "BossInfo", "id",
                                            [](const BossInfo& b) { return b.id; });
    tables->crazyInfo = TableRules::FirstRow(TableRules::Require<game::CrazyInfo>("CrazyInfo"), "CrazyInfo");
    tables->boatInfoDic = TableRules::Keyed(TableRules::Require<BoatInfo>("BoatInfo"), "BoatInfo", "id",
                                            [](const BoatInfo& b) { return b.id; });

    // The spawner looks every species up by id while the hook sinks; a stray id must stop
    // the start, not a cast.
    for (std::size_t i = 0; i < tables->distributionInfos.size(); ++i) {
        // Needs fishInfoDic to be filled already, so these checks stay after the Keyed calls
        // above.
        RequireSpecies(tables->fishInfoDic, tables->distributionInfos[i].fishId, "DistributionInfo",
                       static_cast<int>(i));
    }
    for (std::size_t i = 0; i < tables->rareDistributionInfos.size(); ++i) {
        RequireSpecies(tables->fishInfoDic, tables->rareDistributionInfos[i].fishId, "RareDistributionInfo",
                       static_cast<int>(i));
    }
    // The only point where the result becomes visible. A throw anywhere above destroys the local
    // block and leaves Held() null, so a later call starts again from the beginning.
    Held() = std::move(tables);
    engine::StaticResets::Add("GameData", &GameData::Reset);
}

bool GameData::IsLoaded() { return Held() != nullptr; }

void GameData::LoadAll() { DataCheck::CheckAll(); }

void GameData::SetSoundNameCheck(std::function<bool(std::string_view)> check) {
    DataCheck::SetSoundNameCheck(std::move(check));
}

// The dereference is sound because LoadData either leaves Held() filled or throws. The reference
// stays valid only until Reset destroys the tables, so callers must not keep it across a reset.
const GameData::Tables& GameData::Loaded() {
    LoadData();
    return *Held();
}

const game::GameConfig& GameData::GameConfig() { return Loaded().gameConfig; }
const OrderedTable<int, FishInfo>& GameData::FishInfoDic() { return Loaded().fishInfoDic; }
const std::vector<DistributionInfo>& GameData::DistributionInfos() { return Loaded().distributionInfos; }
const std::vector<RareDistributionInfo>& GameData::RareDistributionInfos() {
    return Loaded().rareDistributionInfos;
}
const std::vector<SoundInfo>& GameData::SoundInfoList() { return Loaded().soundInfoList; }
const OrderedTable<int, BossInfo>& GameData::BossInfoDic() { return Loaded().bossInfoDic; }
const game::CrazyInfo& GameData::CrazyInfo() { return Loaded().crazyInfo; }
const OrderedTable<int, BoatInfo>& GameData::BoatInfoDic() { return Loaded().boatInfoDic; }

// The bonus is added to the map's share, not multiplied: map 2 with the bonus on gives 10 + 10 =
// 20 percent. An index outside 1 to 3 counts as 0 percent.
int GameData::ExtraRevenue() {
    int percent = 0;
    switch (MapData::GetIndex()) {
    case 1:
        percent = 5;
        break;
    case 2:
        percent = 10;
        break;
    case 3:
        percent = 20;
        break;
    default:
        percent = 0;
        break;
    }
    if (isCoinUp) percent += 10;
    return percent;
}

void GameData::ExtraRevenueUpFive(bool value) {
    // Registered here as well as in LoadData, because the flag can be set before any table has
    // been loaded.
    engine::StaticResets::Add("GameData", &GameData::Reset);
    isCoinUp = value;
}

void GameData::SetScreenEdgeSource(ScreenEdgeSource source) {
    engine::StaticResets::Add("GameData", &GameData::Reset);
    // Replacing the whole struct clears both cached edges together, so no edge from the old source
    // can be paired with one from the new.
    Limits() = ScreenLimits{std::move(source), std::nullopt, std::nullopt};
}

float GameData::MaxScreenX() {
    ScreenLimits& limits = Limits();
    // The source is asked once and its answer kept. Without a source the default 6.75 is cached
    // too, until SetScreenEdgeSource or Reset clears it.
    if (!limits.maxX) limits.maxX = limits.source ? limits.source(true) : kDefaultHalfViewWidth;
    return *limits.maxX;
}

float GameData::MinScreenX() {
    ScreenLimits& limits = Limits();
    if (!limits.minX) limits.minX = limits.source ? limits.source(false) : -kDefaultHalfViewWidth;
    return *limits.minX;
}

// Not cached, so a change of borderScale takes effect at the next call. With the defaults the
// borders lie at 6.75 × 1.5 = 10.125 and -10.125.
float GameData::MaxScreenBorderX() { return MaxScreenX() * borderScale; }
float GameData::MinScreenBorderX() { return MinScreenX() * borderScale; }

void GameData::Reset() {
    Held().reset();
    isCoinUp = false;
    // Repeats the initial value in the header; the two must stay equal for a reset to match a
    // fresh start.
    borderScale = 1.5f;
    Limits() = ScreenLimits{};
}

} // namespace game
