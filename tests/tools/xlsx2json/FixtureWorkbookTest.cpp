/*
 * Runs the converter over a workbook saved by a real spreadsheet program, where the other tests
 * build theirs by hand. It checks the returned data sets, the messages and then the content of
 * each written table.
 */
#include "ReaderFixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class FixtureWorkbookTest : public ReaderFixture {};

// The sample was saved by LibreOffice Calc: shared strings, styled cells, booleans, empty
// cells, a sheet wider than column Z and a sheet without a type row.
TEST_F(FixtureWorkbookTest, ConvertsAWorkbookSavedByASpreadsheetProgram) {
    std::optional<std::vector<DataSet>> sets = reader.Excute(XLSX2JSON_FIXTURES_DIR "/ConverterSample.xlsx");

    ASSERT_TRUE(sets.has_value()) << Messages();
    // The sheet without a type row is left out of the result with a warning, which must not count
    // as a failure.
    EXPECT_FALSE(reader.Failed()) << Messages();
    std::vector<std::string> names;
    for (const DataSet& set : *sets) names.push_back(set.name);
    EXPECT_EQ(names, (std::vector<std::string>{"FishInfo", "DeepTable", "Wide"}));
    EXPECT_NE(Messages().find("warning: " XLSX2JSON_FIXTURES_DIR
                              "/ConverterSample.xlsx: sheet 'Notes': fewer "
                              "than 2 rows"),
              std::string::npos)
        << Messages();

    // ordered_json keeps keys in the order they were written and compares them in that order, so a
    // changed column order fails too.
    EXPECT_EQ(Json("fishinfo.json"), nlohmann::ordered_json::parse(R"({"data": [
        {"id": 1, "name": "Clownfish", "speed": 2.5, "isGold": false, "note": "小丑鱼"},
        {"id": 2, "name": "Sardine", "speed": 0.1, "isGold": true, "note": null},
        {"id": 3, "name": null, "speed": 1.25, "isGold": null, "note": "a & b <c>"}
    ]})"));
    EXPECT_EQ(Json("deeptable.json"), nlohmann::ordered_json::parse(R"({"data": [
        {"level": 1, "depth": 1500, "price": 2000000},
        {"level": 2, "depth": 3000, "price": 12344999936},
        {"level": 3, "depth": 3000000000, "price": 10}
    ]})"));

    nlohmann::ordered_json wide = Json("wide.json")["data"];
    ASSERT_EQ(wide.size(), 1u);
    // AC is the 29th column, so the columns A to AB before it make 28 keys, and anything to its
    // right is dropped.
    ASSERT_EQ(wide[0].size(), 28u) << "the empty header cell in column AC ends the table";
    EXPECT_EQ(wide[0]["c27"], 270);
    EXPECT_FALSE(wide[0].contains("ignored"));
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"fishinfo.json", "deeptable.json", "wide.json"}));
}

} // namespace
} // namespace game::testing
