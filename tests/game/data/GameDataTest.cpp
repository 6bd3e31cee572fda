/*
 * Checks how the static game tables load, fail and reset. Tests write small JSON tables through
 * the shared fixture, then trigger the load either with an accessor, which loads on first use, or
 * with LoadAll. Loaded tables stay in memory, so a table must be spoiled or rewritten before the
 * load, and a later change on disk goes unseen until a reset. The error cases are rows of data run
 * by one parameterised test, which compares the file, row, field and message of the DataError. The
 * remaining tests cover values that GameData derives or keeps: extra revenue and screen limits.
 */
#include "DataTestSupport.h"

#include "game/data/DataError.h"

#include <functional>

namespace game::testing {
namespace {

using GameDataTest = DataTest;

TEST_F(GameDataTest, LoadsOnFirstUseAndKeepsFileOrderOfKeyedTables) {
    // The ids are out of order, so a container sorted by id would walk 1, 2, 3, 5, 7, 101 and fail
    // the comparison below. Only this table is written here; the values expected of the others
    // come from the fixture.
    WriteRows("FishInfo", {{{"id", 7}, {"map", 0}},
                           {{"id", 3}, {"map", 0}},
                           {{"id", 5}, {"map", 0}},
                           {{"id", 1}, {"map", 0}},
                           {{"id", 2}, {"map", 0}},
                           {{"id", 101}, {"map", 0}}});
    // This has to come before any accessor, because the GameConfig() call that follows is what
    // starts the load.
    EXPECT_FALSE(GameData::IsLoaded());
    EXPECT_EQ(GameData::GameConfig().zeroLine, 12);
    EXPECT_TRUE(GameData::IsLoaded());
    std::vector<int> walked;
    for (const FishInfo& f : GameData::FishInfoDic()) walked.push_back(f.id);
    EXPECT_EQ(walked, (std::vector<int>{7, 3, 5, 1, 2, 101}));
    // At takes the key, not the position: id 5 sits in the third row.
    EXPECT_EQ(GameData::FishInfoDic().At(5).id, 5);
    EXPECT_EQ(GameData::CrazyInfo().count, 20);
    EXPECT_EQ(GameData::BoatInfoDic().Keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GameData::DistributionInfos().size(), 2u);
    EXPECT_EQ(GameData::SoundInfoList()[1].path, "Sounds/");
}

TEST_F(GameDataTest, OnlyTheFirstConfigRowCounts) {
    // The two rows differ so that reading the last row would show up as 99.
    WriteRows("GameConfig", {{{"zeroLine", 11}}, {{"zeroLine", 99}}});
    EXPECT_EQ(GameData::GameConfig().zeroLine, 11);
}

// One way to break the tables and the error it must cause. The file, row and field must match
// exactly, while says only has to occur somewhere in the message.
struct BadTables {
    const char* label;
    std::function<void(DataTest&)> spoil;
    std::string file;
    // Counted from zero: when the second of two rows repeats an id, the row is 1. It is -1 where
    // no single row is to blame, as with a missing table or a gap in the levels, but 0 for a table
    // that exists and has no rows.
    int row;
    // Empty when the fault belongs to the whole table and not to one column.
    std::string field;
    std::string says;
};

class GameDataLoadErrorTest : public DataTest, public ::testing::WithParamInterface<BadTables> {};

TEST_P(GameDataLoadErrorTest, StopsWithOneMessageAndKeepsNothing) {
    const BadTables& c = GetParam();
    // Must run before LoadAll, since tables already in memory would hide the change on disk.
    c.spoil(*this);
    try {
        GameData::LoadAll();
        // Reached only when nothing was thrown. FAIL also returns from the test, so the checks
        // after the catch are skipped.
        FAIL() << "no error for " << c.label;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), c.file) << e.what();
        EXPECT_EQ(e.row(), c.row) << e.what();
        EXPECT_EQ(e.field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // A find result of 0 means the name starts with that text. The cases map_without_cap and
    // cap_beyond_line take this branch: SkillData offers those limits itself, so asking for its
    // instance has to fail on the same tables.
    if (c.file.find("Jsons/deeptable") == 0 || c.file.find("Jsons/mapdeepmax") == 0) {
        EXPECT_THROW(SkillData::Instance(), DataError);
    }
    // A failed load leaves no half-filled tables behind: the next use tries again.
    if (!GameData::IsLoaded()) {
        // Good tables are put back first, or the retry would meet the same fault. No Reset is
        // called in between, so LoadAll has to recover by itself.
        WriteSmallTables();
        EXPECT_NO_THROW(GameData::LoadAll());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataLoadErrorTest,
    ::testing::Values(
        BadTables{"missing_table", [](DataTest& t) { t.RemoveTable("BossInfo"); }, "Jsons/BossInfo", -1, "",
                  "missing"},
        BadTables{"duplicate_fish",
                  [](DataTest& t) {
                      // Id 2 stands in rows 1 and 3, and the error points at the repeat, row 3.
                      t.WriteRows("FishInfo", {{{"id", 1}}, {{"id", 2}}, {{"id", 101}}, {{"id", 2}}});
                  },
                  "Jsons/FishInfo", 3, "id", "duplicate key 2"},
        BadTables{"duplicate_boat",
                  [](DataTest& t) {
                      t.WriteRows("BoatInfo", {{{"id", 1}}, {{"id", 1}}});
                  },
                  "Jsons/BoatInfo", 1, "id", "duplicate key 1"},
        BadTables{"config_without_rows",
                  [](DataTest& t) { t.WriteRows("GameConfig", nlohmann::json::array()); }, "Jsons/GameConfig",
                  0, "", "at least one row"},
        BadTables{"crazy_without_rows",
                  [](DataTest& t) { t.WriteRows("CrazyInfo", nlohmann::json::array()); }, "Jsons/CrazyInfo",
                  0, "", "at least one row"},
        BadTables{"wrong_type",
                  [](DataTest& t) {
                      t.WriteRows("BossInfo", {{{"id", 1001}, {"price", "lots"}}});
                  },
                  "Jsons/BossInfo", 0, "price", "an integer"},
        BadTables{"unknown_species",
                  [](DataTest& t) {
                      // Each row is well formed by itself; the fault appears only when the ids are
                      // compared with FishInfo, which has no species 55.
                      t.WriteRows("DistributionInfo", {{{"fishId", 1}}, {{"fishId", 55}}});
                  },
                  "Jsons/DistributionInfo", 1, "fishId", "species 55"},
        BadTables{"unknown_rare_species",
                  [](DataTest& t) {
                      t.WriteRows("RareDistributionInfo", {{{"fishId", 102}}});
                  },
                  "Jsons/RareDistributionInfo", 0, "fishId", "species 102"},
        BadTables{"level_gap",
                  [](DataTest& t) {
                      // The missing level has no row of its own, so the row is -1 and the message
                      // has to name level 2.
                      t.WriteRows("fishtable", {{{"level", 1}}, {{"level", 3}}});
                  },
                  "Jsons/fishtable", -1, "level", "level 2 is missing"},
        BadTables{"duplicate_level",
                  [](DataTest& t) {
                      t.WriteRows("offlinetable", {{{"level", 1}}, {{"level", 2}}, {{"level", 2}}});
                  },
                  "Jsons/offlinetable", 2, "level", "duplicate key 2"},
        BadTables{"map_without_cap",
                  [](DataTest& t) {
                      // Maps run from 0 to 3 and each needs a cap, so leaving out the last one is
                      // an error of the table as a whole.
                      t.WriteRows("mapdeepmax", {{{"map", 0}, {"deeplevel", 2}},
                                                 {{"map", 1}, {"deeplevel", 4}},
                                                 {{"map", 2}, {"deeplevel", 8}}});
                  },
                  "Jsons/mapdeepmax", -1, "map", "no row for map 3"},
        BadTables{"cap_beyond_line",
                  [](DataTest& t) {
                      // Every map has its row here, but the cap of map 3 points to line level 9,
                      // which the deep table does not hold.
                      t.WriteRows("mapdeepmax", {{{"map", 0}, {"deeplevel", 2}},
                                                 {{"map", 1}, {"deeplevel", 4}},
                                                 {{"map", 2}, {"deeplevel", 6}},
                                                 {{"map", 3}, {"deeplevel", 9}}});
                  },
                  "Jsons/mapdeepmax", 3, "deeplevel", "line level 9"},
        BadTables{"cash_bands_below_ceiling",
                  [](DataTest& t) {
                      // The last band ends at 90, short of the highest cash ceiling, so the last
                      // row, 1, is the one reported.
                      t.WriteRows("cashinfo", {{{"maxCount", 10}}, {{"maxCount", 90}}});
                  },
                  "Jsons/cashinfo", 1, "maxCount", "highest cash ceiling"},
        BadTables{"too_few_cash_rows",
                  [](DataTest& t) {
                      // With 17 line levels two cash rows are needed and one is written. The row
                      // that would be at fault does not exist, hence -1.
                      nlohmann::json deep = nlohmann::json::array();
                      for (int level = 1; level <= 17; ++level)
                          deep.push_back({{"level", level}, {"depth", level}});
                      t.WriteRows("deeptable", deep);
                      t.WriteRows("cashinfo", {{{"maxCount", 1000}}});
                  },
                  "Jsons/cashinfo", -1, "", "needs 2 rows"},
        BadTables{"no_gift_cards", [](DataTest& t) { t.RemoveTable("giftcardinfo"); }, "Jsons/giftcardinfo",
                  -1, "", "missing"},
        BadTables{"no_first_boat",
                  [](DataTest& t) {
                      // A fresh store starts with boat 1 unlocked and in use, so a boat table has
                      // to contain it.
                      t.WriteRows("BoatInfo", {{{"id", 2}}});
                  },
                  "Jsons/BoatInfo", -1, "id", "boat 1"},
        BadTables{"boat_never_unlocks",
                  [](DataTest& t) {
                      // Boat 2 waits for offline level 4, which the offline table does not reach,
                      // so the player could never get it.
                      t.WriteRows("BoatInfo", {{{"id", 1}}, {{"id", 2}, {"unlockLevel", 4}}});
                  },
                  "Jsons/BoatInfo", 1, "unlockLevel", "offline level 4"},
        BadTables{"second_sound_row",
                  [](DataTest& t) {
                      t.WriteRows("SoundInfo", {{{"enumName", "Reward"}}, {{"enumName", "Reward"}}});
                  },
                  "Jsons/SoundInfo", 1, "enumName", "second row"},
        BadTables{"fish_page_out_of_range",
                  [](DataTest& t) {
                      // The value 4 is the first one past the allowed range, so this also pins the
                      // upper bound at 3.
                      t.WriteRows("FishInfo", {{{"id", 1}}, {{"id", 2}, {"map", 4}}, {{"id", 101}}});
                  },
                  "Jsons/FishInfo", 1, "map", "from 0 to 3, found number 4"}),
    [](const ::testing::TestParamInfo<BadTables>& info) { return std::string(info.param.label); });

TEST_F(GameDataTest, SoundNamesAreCheckedWhenTheSoundCodeSaysWhichExist) {
    // The check has to be in place before LoadAll, as names are tested during the load. It accepts
    // BGMain alone, so the error at row 1 also shows that row 0 passed.
    GameData::SetSoundNameCheck([](std::string_view name) { return name == "BGMain"; });
    try {
        GameData::LoadAll();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.row(), 1);
        EXPECT_EQ(e.field(), "enumName");
    }
}

// The percent is the share of the map, 0, 5, 10 or 20 for maps 0 to 3, plus 10 while the coin
// bonus is on. Map 3 with the bonus gives 20 + 10 = 30.
struct RevenueCase {
    int map;
    bool coinUp;
    int percent;
};

class ExtraRevenueTest : public DataTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(ExtraRevenueTest, DependsOnTheMapBeingPlayedAndTheCoinBonus) {
    MapData::SetIndex(GetParam().map);
    GameData::ExtraRevenueUpFive(GetParam().coinUp);
    EXPECT_EQ(GameData::ExtraRevenue(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Maps, ExtraRevenueTest,
                         ::testing::Values(RevenueCase{0, false, 0}, RevenueCase{1, false, 5},
                                           RevenueCase{2, false, 10}, RevenueCase{3, false, 20},
                                           RevenueCase{0, true, 10}, RevenueCase{3, true, 30}));

TEST_F(GameDataTest, ExtraRevenueFollowsTheMapBeingPlayedNotTheHighestUnlocked) {
    // Index sets the highest unlocked map and SetIndex the one being played. Using the unlocked
    // map by mistake would give 20 instead of 5.
    MapData::Index(3);
    MapData::SetIndex(1);
    EXPECT_EQ(GameData::ExtraRevenue(), 5);
}

TEST_F(GameDataTest, ScreenLimitsComeFromTheSourceOnceAndAreKept) {
    EXPECT_FLOAT_EQ(GameData::MaxScreenX(), GameData::kDefaultHalfViewWidth);
    EXPECT_FLOAT_EQ(GameData::MinScreenX(), -GameData::kDefaultHalfViewWidth);

    int calls = 0;
    float half = 4;
    // The source captures half by reference, so the later change to 9 would reach any call made
    // after it.
    GameData::SetScreenEdgeSource([&](bool right) {
        ++calls;
        return right ? half : -half;
    });
    EXPECT_FLOAT_EQ(GameData::MaxScreenX(), 4);
    EXPECT_FLOAT_EQ(GameData::MinScreenX(), -4);
    half = 9;
    EXPECT_FLOAT_EQ(GameData::MaxScreenX(), 4);
    // The border is worked out from the kept edge of 4, which gives 6, and does not ask the source
    // again.
    EXPECT_FLOAT_EQ(GameData::MaxScreenBorderX(), 6);
    EXPECT_FLOAT_EQ(GameData::MinScreenBorderX(), -6);
    // One call for the right edge and one for the left; the reads that follow add none.
    EXPECT_EQ(calls, 2);

    // Reset drops the source along with the kept edges: the next read gives the default width, not
    // the 9 the source would now return.
    GameData::Reset();
    EXPECT_FLOAT_EQ(GameData::MaxScreenX(), GameData::kDefaultHalfViewWidth);
}

TEST_F(GameDataTest, ResetDropsTablesAndTheCoinBonus) {
    GameData::ExtraRevenueUpFive(true);
    EXPECT_EQ(GameData::FishInfoDic().Count(), 3u);
    // The fourth row is written while the tables are in memory, so the count stays 3 until the
    // reset.
    WriteRows("FishInfo", {{{"id", 1}}, {{"id", 2}}, {{"id", 101}}, {{"id", 9}}});
    EXPECT_EQ(GameData::FishInfoDic().Count(), 3u);
    // GameData is not named here: its reset has to be reached through the common list of static
    // resets.
    engine::StaticResets::ResetAll();
    EXPECT_FALSE(GameData::IsLoaded());
    EXPECT_FALSE(GameData::isCoinUp);
    // This read loads the tables again from disk, so it has to follow the IsLoaded check above.
    EXPECT_EQ(GameData::FishInfoDic().Count(), 4u);
}

} // namespace
} // namespace game::testing
