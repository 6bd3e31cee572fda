/*
 * Gives the data tests a small, known game to read: a fixture that writes JSON tables into a
 * temporary folder, points the resource loader at it and installs a memory store and a manual
 * clock as the engine's services. The game's data holders are static, so they are reset before and
 * after each test, while the store lives as long as the fixture. A test may replace single tables,
 * reset the holders again to act out a restart, and search the captured log.
 */
#pragma once

#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/ResourceManager.h"
#include "game/data/SkillData.h"

#include "engine/core/StaticResets.h"
#include "engine/log/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace game::testing {

/// A fresh run for every test: a memory store, a temporary assets root with the small
/// table set below, every holder reset, and the log captured instead of printed.
class DataTest : public ::testing::Test {
public:
    // The listener comes first so that lines logged by the rest of the setup are captured too. The
    // root is set and the holders are reset before the tables are written, so nothing kept from an
    // earlier test stays in use.
    void SetUp() override {
        engine::Log::SetEcho(false);
        listener_ =
            engine::Log::Subscribe([this](const engine::LogRecord& r) { lines_.emplace_back(r.text); });
        std::random_device device;
        // The process id and a random number keep test programs that run side by side out of each
        // other's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("tidewick-data-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
        // Needed before any table is written, since std::ofstream does not create missing folders
        // and its failure would go unnoticed in WriteText.
        std::filesystem::create_directories(root_ / "Jsons");
        engine::Resources::SetRoot(root_.string());
        ResetHolders();
        WriteSmallTables();
    }

    // The listener holds this and appends to lines_, so it must be unsubscribed before the fixture
    // is destroyed.
    void TearDown() override {
        ResetHolders();
        ResourceManager::ClearLoaders();
        engine::Log::Unsubscribe(listener_);
        engine::Log::SetEcho(true);
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, so a folder that
        // cannot be removed does not fail the test.
        std::filesystem::remove_all(root_, ignored);
    }

    /// Forgets every holder, as a new start of the game against the same store.
    static void ResetHolders() {
        // Touches no member of the fixture: what the game saved in store_ is still there
        // afterwards, which is what the restart tests rely on.
        engine::StaticResets::ResetAll();
        GameData::Reset();
        SkillData::Reset();
        PlayerData::Reset();
        MapData::Reset();
        ResourceManager::Reset();
        GameData::SetSoundNameCheck(nullptr);
    }

    /// Writes `top` as the table file of `name` (lower-case file name, as the converter does).
    void WriteTable(const std::string& name, const nlohmann::json& top) { WriteText(name, top.dump(2)); }
    // Wraps the rows in an object under the key "data". Use WriteTable for a table with another
    // top level, and WriteText for text that need not be valid JSON.
    void WriteRows(const std::string& name, const nlohmann::json& rows) {
        WriteTable(name, nlohmann::json{{"data", rows}});
    }
    void WriteText(const std::string& name, const std::string& text) {
        std::string file = name;
        std::transform(file.begin(), file.end(), file.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the cache is cleared and anyone reads it again.
        std::ofstream(root_ / "Jsons" / (file + ".json"), std::ios::binary) << text;
        engine::Resources::ClearCache();
    }
    void RemoveTable(const std::string& name) {
        std::string file = name;
        std::transform(file.begin(), file.end(), file.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // A table that is not there is no error: remove then just returns false.
        std::filesystem::remove(root_ / "Jsons" / (file + ".json"));
        engine::Resources::ClearCache();
    }

    /// The fourteen tables, as small as the checks allow: maps capped at line levels 2, 4,
    /// 6 and 8 of an 8-level line.
    void WriteSmallTables() {
        WriteRows("GameConfig", {{{"zeroLine", 12}}});
        // The outer braces are the list of rows, the next ones a row, and the innermost a key with
        // its value.
        WriteRows("FishInfo", {{{"id", 1}, {"map", 0}, {"name", "Clownfish"}, {"normalPrice", 10}},
                               {{"id", 2}, {"map", 1}, {"name", "Mackerel"}, {"normalPrice", 40}},
                               {{"id", 101}, {"map", 0}, {"name", "Wrasse"}, {"normalPrice", 200}}});
        // Fish ids have to match between tables: 1 and 2 here and 101 in the rare table all come
        // from FishInfo.
        WriteRows("DistributionInfo",
                  {{{"fishId", 1}, {"mainMinDepth", 10}, {"mainMaxDepth", 20}, {"mainCount", 5}},
                   {{"fishId", 2}, {"mainMinDepth", 30}, {"mainMaxDepth", 40}, {"mainCount", 5}}});
        WriteRows("RareDistributionInfo", {{{"fishId", 101}, {"minDepth", 20}, {"maxDepth", 25}}});
        WriteRows("SoundInfo", {{{"enumName", "BGMain"}, {"path", "Sounds"}, {"name", "bgmain"}},
                                {{"enumName", "Reward"}, {"path", "Sounds/"}, {"name", "reward"}}});
        WriteRows("BossInfo", {{{"id", 1001}, {"mapId", 0}, {"name", "Reef Shark"}}});
        WriteRows("CrazyInfo", {{{"catchedGoldFish", 3}, {"count", 20}, {"minDepth", 30}, {"maxDepth", 5}}});
        // Two boats share unlock level 3, so a lookup by level can meet more than one.
        WriteRows("BoatInfo", {{{"id", 1}, {"name", "Rowboat"}, {"unlockLevel", 1}},
                               {{"id", 2}, {"name", "Skiff"}, {"unlockLevel", 3}},
                               {{"id", 3}, {"name", "Sailboat"}, {"unlockLevel", 3}}});
        nlohmann::json deep = nlohmann::json::array();
        for (int level = 1; level <= 8; ++level) {
            // Depth runs from 20 at level 1 to 20 + 10 * 7 = 90 at level 8, and the price from 100
            // to 800. DepthOf in the skill tests repeats the depth formula, so change both
            // together.
            deep.push_back({{"level", level}, {"depth", 20 + 10 * (level - 1)}, {"price", 100 * level}});
        }
        WriteRows("deeptable", deep);
        WriteRows("fishtable", {{{"level", 1}, {"capacity", 3}, {"price", 50}},
                                {{"level", 2}, {"capacity", 4}, {"price", 80}},
                                {{"level", 3}, {"capacity", 5}, {"price", 120}}});
        WriteRows("offlinetable", {{{"level", 1}, {"earnings", 5}, {"price", 60}},
                                   {{"level", 2}, {"earnings", 8}, {"price", 90}},
                                   {{"level", 3}, {"earnings", 12}, {"price", 150}}});
        // With the depths above, the caps of maps 0 to 3 stand for lines of 30, 50, 70 and 90.
        WriteRows("mapdeepmax", {{{"map", 0}, {"deeplevel", 2}},
                                 {{"map", 1}, {"deeplevel", 4}},
                                 {{"map", 2}, {"deeplevel", 6}},
                                 {{"map", 3}, {"deeplevel", 8}}});
        WriteRows("cashinfo", {{{"minCount", 0}, {"maxCount", 10}, {"cashInterval", 3}},
                               {{"minCount", 10}, {"maxCount", 100}, {"cashInterval", 0}}});
        WriteRows("giftcardinfo", {{{"name", "card_a"}, {"value", "$10"}}});
    }

    /// Whether any captured log line contains every one of `parts`.
    bool Logged(std::initializer_list<std::string> parts) const {
        // The parts may come in any order but must share one line. An empty list matches any line,
        // so it then only tells whether something was logged.
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& p) { return line.find(p) != std::string::npos; });
        });
    }

    // The store and the clock are declared before services_, which holds their addresses: members
    // are built in this order and destroyed in reverse, so both outlive it.
    engine::MemoryStore store_;
    engine::ManualClock clock_{engine::DateTime{2025, 3, 5, 7, 8, 9, 10}};
    /// The store and the clock above, installed for the fixture's life.
    engine::Services services_{{.store = &store_, .clock = &clock_}};
    std::filesystem::path root_;
    std::vector<std::string> lines_;
    // The handle from Subscribe, kept so that TearDown can end the subscription.
    int listener_ = 0;
};

} // namespace game::testing
