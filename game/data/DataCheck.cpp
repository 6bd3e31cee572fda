/*
 * Checks that the loaded tables agree with each other and with limits fixed in code. Each check
 * walks its table and throws a DataError with the table, row and column at the first mismatch, so
 * later faults show up only once the earlier ones are mended. Row numbers count from 0, and -1
 * marks a fault that belongs to no single row. CheckAll loads the shared data first, because the
 * checks read it; the cash bands and gift cards are read into local lists just for checking.
 */
#include "game/data/DataCheck.h"

#include "game/data/BoxDataC.h"
#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/GiftCardInfoC.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/data/TableRules.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <unordered_set>

namespace game {

namespace {

// Holds the installed test in a function-local static, which is built on first use and starts
// empty. While it is empty, CheckSounds accepts any name that is neither blank nor repeated.
std::function<bool(std::string_view)>& SoundNameCheck() {
    static std::function<bool(std::string_view)> check;
    return check;
}

// Keeps numbers in messages short: 95.0f becomes "95", where std::to_string would give
// "95.000000".
std::string Text(float value) {
    std::ostringstream out;
    out << std::setprecision(6) << value;
    return out.str();
}

void CheckFishPages() {
    const auto& fish = GameData::FishInfoDic();
    for (std::size_t i = 0; i < fish.Count(); ++i) {
        const FishInfo& f = fish.Values()[i];
        // MapData::max is itself a valid map, so only values above it are refused.
        if (f.map < 0 || f.map > MapData::max) {
            throw DataError("Jsons/FishInfo", static_cast<int>(i), "map",
                            "map " + std::to_string(f.map) + " is not one of the maps 0 to " +
                                std::to_string(MapData::max));
        }
    }
}

void CheckSounds() {
    const auto& sounds = GameData::SoundInfoList();
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const std::string& name = sounds[i].enumName;
        const auto& check = SoundNameCheck();
        if (name.empty() || (check && !check(name))) {
            throw DataError("Jsons/SoundInfo", static_cast<int>(i), "enumName",
                            "\"" + name + "\" is not the name of a sound");
        }
        // insert reports false for a name already in the set, so the later of two equal rows is
        // the one named in the error.
        if (!seen.insert(name).second) {
            throw DataError("Jsons/SoundInfo", static_cast<int>(i), "enumName",
                            "second row for \"" + name + "\"");
        }
    }
}

void CheckBoats(const SkillData& skills) {
    const auto& boats = GameData::BoatInfoDic();
    if (!boats.Contains(PlayerData::defaultMountId)) {
        throw DataError("Jsons/BoatInfo", -1, "id",
                        "no row for boat " + std::to_string(PlayerData::defaultMountId) +
                            ", the boat every player has");
    }
    for (std::size_t i = 0; i < boats.Count(); ++i) {
        int level = boats.Values()[i].unlockLevel;
        // Compares the level with the number of rows: with 30 rows, level 30 passes and 31 is
        // refused.
        if (level > static_cast<int>(skills.OfflineTable().Count())) {
            throw DataError("Jsons/BoatInfo", static_cast<int>(i), "unlockLevel",
                            "offline level " + std::to_string(level) + " is not in Jsons/offlinetable");
        }
    }
}

void CheckCashBands(const SkillData& skills) {
    std::vector<BoxDataC> bands = TableRules::Require<BoxDataC>("cashinfo");
    TableRules::FirstRow(bands, "cashinfo");
    // Looks at the last row only, which relies on the bands being in ascending order.
    if (bands.back().maxCount < DataCheck::kHighestCashCeiling) {
        throw DataError("Jsons/cashinfo", static_cast<int>(bands.size() - 1), "maxCount",
                        "the last band ends at " + Text(bands.back().maxCount) +
                            "; it must reach the highest cash ceiling, " +
                            Text(DataCheck::kHighestCashCeiling));
    }
    // The row for a line level is the level divided by 17, rounded down, and the extra one turns
    // the highest index into a count. For 50 levels, 50 / 17 is 2, so three rows are needed, the
    // last serving levels 34 to 50; level 51 would need a fourth.
    std::size_t needed = skills.DeepTable().Count() / DataCheck::kLevelsPerCashRow + 1;
    if (bands.size() < needed) {
        throw DataError("Jsons/cashinfo", -1, "",
                        "the coin box needs " + std::to_string(needed) + " rows for " +
                            std::to_string(skills.DeepTable().Count()) + " line levels; the table has " +
                            std::to_string(bands.size()));
    }
}

void CheckGiftCards() {
    std::vector<GiftCardInfoC> cards = TableRules::Require<GiftCardInfoC>("giftcardinfo");
    TableRules::FirstRow(cards, "giftcardinfo");
}

} // namespace

void DataCheck::CheckAll() {
    GameData::LoadData();
    const SkillData& skills = SkillData::Instance();
    CheckFishPages();
    CheckSounds();
    CheckBoats(skills);
    CheckCashBands(skills);
    CheckGiftCards();
}

// CheckAll uses whichever test is installed when it runs, so install it beforehand; a later call
// replaces the earlier test.
void DataCheck::SetSoundNameCheck(std::function<bool(std::string_view)> check) {
    SoundNameCheck() = std::move(check);
}

} // namespace game
