/*
 * Feeds JSON tables to the loaders and checks the rows, defaults, log entries and errors that come
 * back. A table is an object with a "data" array, which JsonStructureLoader::Load turns into a
 * vector of the row type, while ReadJsonTool reads one bare object. An absent table gives an empty
 * optional, but a malformed one throws DataError with the file, the row and the field. Rows count
 * from 0, and -1 means that the error belongs to no particular row. Each test writes or removes
 * its table before loading.
 */
#include "DataTestSupport.h"

#include "game/data/DataError.h"
#include "game/data/GiftCardInfoC.h"
#include "game/data/JsonStructureLoader.h"
#include "game/data/ReadJsonTool.h"

namespace game::testing {
namespace {

using TableReadingTest = DataTest;

TEST_F(TableReadingTest, MissingAndNullMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    // A null member is treated like an absent one, so crazyDelaySeconds stays at its default of 0
    // while dropSpeed takes the value given.
    WriteText("GameConfig", R"({"data": [{"crazyDelaySeconds": null, "dropSpeed": 12.5, "colour": "red"}]})");
    std::optional<std::vector<GameConfig>> rows = JsonStructureLoader::Load<GameConfig>();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    const GameConfig& c = rows->front();
    EXPECT_EQ(c.zeroLine, 10);
    EXPECT_FLOAT_EQ(c.crazyDelaySeconds, 0);
    EXPECT_FLOAT_EQ(c.fishSpace, 3.5f);
    EXPECT_FLOAT_EQ(c.bottleMaxDistance, 8);
    EXPECT_FLOAT_EQ(c.dropSpeed, 12.5f);
}

TEST_F(TableReadingTest, EveryFieldTypeReadsAndRowsKeepFileOrder) {
    // The ids 7, 3, 5 are out of order to show that rows are not sorted. The price of 5000000000
    // needs a 64-bit field, and the integer 2 must be accepted for a float.
    WriteRows("FishInfo",
              {{{"id", 7}, {"name", "Seven"}, {"speed", 2}, {"goldPrice", 5000000000LL}, {"isGold", true}},
               {{"id", 3}, {"name", "Three"}, {"speed", 1.25}},
               {{"id", 5}, {"name", "Five"}}});
    // The name differs from the written one in letter case and must still find the table.
    auto rows = JsonStructureLoader::Load<FishInfo>("fishinfo");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].id, 7);
    EXPECT_EQ((*rows)[1].id, 3);
    EXPECT_EQ((*rows)[2].id, 5);
    EXPECT_EQ((*rows)[0].goldPrice, 5000000000LL);
    EXPECT_TRUE((*rows)[0].isGold);
    EXPECT_FLOAT_EQ((*rows)[0].speed, 2.0f);
    EXPECT_FLOAT_EQ((*rows)[1].speed, 1.25f);
    EXPECT_EQ((*rows)[2].name, "Five");
}

TEST_F(TableReadingTest, AByteOrderMarkAndAnEmptyTableAreAccepted) {
    // The first three bytes are the UTF-8 byte order mark, which has to be skipped before parsing.
    // The result is an optional that holds an empty vector, unlike the empty optional of a missing
    // table.
    WriteText("giftcardinfo", "\xEF\xBB\xBF{\"data\": []}");
    auto rows = JsonStructureLoader::Load<GiftCardInfoC>();
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
}

TEST_F(TableReadingTest, AMissingTableIsNothingAndLogged) {
    RemoveTable("CrazyInfo");
    EXPECT_FALSE(JsonStructureLoader::Load<CrazyInfo>());
    EXPECT_TRUE(Logged({"Json Read Name Is Null By CrazyInfo"}));
}

// One damaged table and the error it must raise. An empty field means that no member is to blame,
// and says is a fragment that the message must contain.
struct BadFile {
    const char* label;
    std::string text;
    int row;
    std::string field;
    std::string says;
};

class BadFileTest : public DataTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, ThrowsNamingFileRowAndField) {
    const BadFile& c = GetParam();
    WriteText("FishInfo", c.text);
    try {
        JsonStructureLoader::Load<FishInfo>();
        // Reached only when Load does not throw, so a table that is wrongly accepted fails the
        // test here.
        FAIL() << "no error for " << c.label;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Jsons/FishInfo");
        EXPECT_EQ(e.row(), c.row);
        EXPECT_EQ(e.field(), c.field);
        std::string what = e.what();
        EXPECT_NE(what.find("Jsons/FishInfo"), std::string::npos) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
        // The message is checked as well as the accessors: the field must stand in quotes and the
        // row must follow the word "row". Both checks are skipped when the case has no such value.
        if (!c.field.empty()) {
            EXPECT_NE(what.find("\"" + c.field + "\""), std::string::npos) << what;
        }
        if (c.row >= 0) {
            EXPECT_NE(what.find("row " + std::to_string(c.row)), std::string::npos) << what;
        }
    }
}

// Types are not converted into one another: 1 is no bool, 12 is no string and "200" is no integer.
// The id 3000000000 is a valid integer but lies above 2147483647, so it has its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFile{"string for a float", R"({"data":[{"id":1},{"id":2,"speed":"fast"}]})", 1, "speed",
                "a number"},
        BadFile{"fraction for an int", R"({"data":[{"id":1.5}]})", 0, "id", "an integer"},
        BadFile{"int out of 32 bits", R"({"data":[{"id":3000000000}]})", 0, "id", "32-bit"},
        BadFile{"number for a string", R"({"data":[{"id":1,"name":12}]})", 0, "name", "a string"},
        BadFile{"number for a bool", R"({"data":[{"id":1,"isGold":1}]})", 0, "isGold", "true or false"},
        BadFile{"text for a long", R"({"data":[{"id":1,"normalPrice":"200"}]})", 0, "normalPrice",
                "an integer"},
        BadFile{"row not an object", R"({"data":[{"id":1},[2]]})", 1, "", "object"},
        BadFile{"no data array", R"({"rows":[]})", -1, "data", "\"data\" array"},
        BadFile{"not JSON", R"({"data":[{"id":1},)", -1, "", "not valid JSON"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces of
        // the label are replaced. Labels must also stay distinct, because the names have to be
        // unique within the suite.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Like BadFile, but it also names the table, since these cases cover two row types.
struct BadValue {
    const char* label;
    const char* table;
    std::string text;
    int row;
    std::string field;
    std::string says;
};

class BadValueTest : public DataTest, public ::testing::WithParamInterface<BadValue> {};

// Values that once passed the loader and then aborted the game, locked the round or grew a
// cast without bound: each stops the load with the table, the row and the field.
TEST_P(BadValueTest, StopsTheLoadNamingTableRowAndField) {
    const BadValue& c = GetParam();
    WriteText(c.table, c.text);
    try {
        // The row type is a template argument and cannot be chosen by a string, so the table name
        // is mapped to it here. Names other than GameConfig go to DistributionInfo, so a case for
        // a third table needs its own branch.
        if (std::string(c.table) == "GameConfig") {
            JsonStructureLoader::Load<GameConfig>();
        } else {
            JsonStructureLoader::Load<DistributionInfo>();
        }
        FAIL() << "no error for " << c.label;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), std::string("Jsons/") + c.table) << e.what();
        EXPECT_EQ(e.row(), c.row) << e.what();
        EXPECT_EQ(e.field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

// Two limits apply to large numbers. 1e400 is beyond a double and is reported as invalid JSON,
// though still with its row and field, while 1e39 fits a double but not a 32-bit float. Below
// those limits a field has its own range, so a dropSpeed of 0 fails against a lower end of 0.01. A
// repeated "data" member is reported with row -1, as it lies outside the rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadValueTest,
    ::testing::Values(
        BadValue{"number_beyond_any_type", "GameConfig", R"({"data":[{"zeroLine":1e400}]})", 0, "zeroLine",
                 "not valid JSON"},
        BadValue{"number_beyond_any_type_in_a_later_row", "DistributionInfo",
                 R"({"data":[{"fishId":1},{"fishId":2,"mainCount":-1e400}]})", 1, "mainCount",
                 "not valid JSON"},
        BadValue{"infinity_as_a_float", "GameConfig", R"({"data":[{"fishSpace":1e39}]})", 0, "fishSpace",
                 "32-bit float"},
        BadValue{"member_given_twice", "GameConfig", R"({"data":[{"dropSpeed":10,"dropSpeed":0}]})", 0,
                 "dropSpeed", "given twice"},
        BadValue{"data_given_twice", "GameConfig", R"({"data":[],"data":[{}]})", -1, "data", "given twice"},
        BadValue{"hook_that_never_sinks", "GameConfig", R"({"data":[{"dropSpeed":0}]})", 0, "dropSpeed",
                 "from 0.01 to 1000"},
        BadValue{"slow_stretch_that_never_ends", "GameConfig", R"({"data":[{"dropMinSpeed":0}]})", 0,
                 "dropMinSpeed", "from 0.01"},
        BadValue{"endless_pause_at_the_bottom", "GameConfig", R"({"data":[{"bottomWaitSeconds":1e30}]})", 0,
                 "bottomWaitSeconds", "from 0 to 60"},
        BadValue{"rise_that_goes_down", "GameConfig", R"({"data":[{"fishingSpeed":-2147483648}]})", 0,
                 "fishingSpeed", "from 0.01"},
        BadValue{"negative_slow_stretch", "GameConfig", R"({"data":[{"slopDropLength":-2147483648}]})", 0,
                 "slopDropLength", "from 0 to 20000"},
        BadValue{"negative_rise_acceleration", "GameConfig", R"({"data":[{"riseAcceleration":-2147483648}]})",
                 0, "riseAcceleration", "from 0 to 10000"},
        BadValue{"a_million_fish_in_one_band", "DistributionInfo",
                 R"({"data":[{"fishId":1,"mainCount":12},{"fishId":2,"mainCount":1000000}]})", 1, "mainCount",
                 "from 0 to 100"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.label); });

TEST_F(TableReadingTest, ValuesAtTheEndsOfTheirRangesAreAccepted) {
    // This fishSpace still fits a 32-bit float, so it passes the type check and is stopped by the
    // field's own range.
    WriteText("GameConfig", R"({"data":[{"dropSpeed":0.01,"riseSpeed":1000,"bottomWaitSeconds":0,)"
                            R"("slopDropLength":20000,"fishSpace":3.4028234e38}]})");
    EXPECT_THROW(JsonStructureLoader::Load<GameConfig>(), DataError) << "fishSpace beyond its range";
    // Only fishSpace differs from the text above. Loading now succeeds, which shows that the other
    // values, set at the ends of their ranges, were not the cause of the error and that the ends
    // are included.
    WriteText("GameConfig", R"({"data":[{"dropSpeed":0.01,"riseSpeed":1000,"bottomWaitSeconds":0,)"
                            R"("slopDropLength":20000,"fishSpace":0.1}]})");
    auto rows = JsonStructureLoader::Load<GameConfig>();
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(rows->front().dropSpeed, 0.01f);
    EXPECT_FLOAT_EQ(rows->front().riseSpeed, 1000.0f);
    EXPECT_EQ(rows->front().slopDropLength, 20000);
    EXPECT_FLOAT_EQ(rows->front().fishSpace, 0.1f);
}

TEST_F(TableReadingTest, ReadJsonToolReadsOneObjectAndLogs) {
    WriteText("single", R"({"name": "card", "value": "$5", "extra": 1})");
    // The path includes the Jsons/ folder here, whereas WriteText takes the bare name. The object
    // is the root of the text, without a "data" array, and the unknown member "extra" is ignored.
    std::optional<GiftCardInfoC> card = ReadJsonTool::GetJsonData<GiftCardInfoC>("Jsons/single");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "card");
    EXPECT_EQ(card->value, "$5");
    EXPECT_TRUE(Logged({"Load   ", " ==== OK"}));

    // An empty text is handled like a missing file: nothing is returned and the log says so,
    // without an exception.
    WriteText("empty", "");
    EXPECT_FALSE(ReadJsonTool::GetJsonData<GiftCardInfoC>("Jsons/empty"));
    EXPECT_TRUE(Logged({"LoadJson ==== NO File"}));
}

TEST_F(TableReadingTest, WorkingCopyDropsMapAndFrenzyFlag) {
    FishInfo source;
    source.id = 4;
    // Map and frenzy flag are set to values other than 0 and false so that their reset in the copy
    // can be seen.
    source.map = 2;
    source.IsCrazy = true;
    source.isGold = true;
    source.normalPrice = 77;
    FishInfo copy = source.WorkingCopy();
    EXPECT_EQ(copy.map, 0);
    EXPECT_FALSE(copy.IsCrazy);
    EXPECT_TRUE(copy.isGold);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.normalPrice, 77);
}

TEST_F(TableReadingTest, SoundClipPathHasOneSlash) {
    // The two folders differ only in the trailing slash. ClipPath has to add one when it is absent
    // and must not double it when it is present.
    SoundInfo with{"Reward", "Sounds/", "reward"};
    SoundInfo without{"Reward", "Sounds", "reward"};
    EXPECT_EQ(with.ClipPath(), "Sounds/reward");
    EXPECT_EQ(without.ClipPath(), "Sounds/reward");
}

} // namespace
} // namespace game::testing
