/*
 * Runs XlsxReader from end to end: each test builds a workbook, saves it in a temporary folder,
 * converts it and reads back the JSON files and messages. A sheet's first row holds headers, the
 * second holds type cells such as id_i, which give a field name and a type letter, and the rows
 * below become the records under "data". The output helpers have something to show only after the
 * conversion has run. A sheet with an error is skipped and the others go on, while a sheet without
 * a type row ends the conversion; both cases still return the data sets made so far.
 */
#include "ReaderFixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using N = TestCell;

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// folder and a reader that has converted nothing.
class XlsxReaderTest : public ReaderFixture {};

TEST_F(XlsxReaderTest, WritesRowsInSheetOrderWithMembersInColumnOrder) {
    TestWorkbook book;
    // The ids run 7 then 3 so that sorting by id would show. The member names come from the type
    // row, not from the header: "Gold" becomes isGold.
    book.Add("FishInfo", {
                             {"Id", "Name", "Speed", "Gold"},
                             {"id_i", "name_s", "speed_f", "isGold_b"},
                             {N::Number("7"), "Clownfish", N::Number("0.1"), N::Bool(true)},
                             {N::Number("3"), N::Inline("Sardine"), N::Number("2.5"), N::Bool(false)},
                         });
    std::optional<std::vector<DataSet>> sets = Convert(book);

    // The checks below dereference the optional, so the test has to stop here if the conversion
    // gave nothing.
    ASSERT_TRUE(sets.has_value());
    ASSERT_EQ(sets->size(), 1u);
    EXPECT_EQ((*sets)[0].name, "FishInfo");
    EXPECT_FALSE(reader.Failed()) << Messages();
    // The raw text is compared because parsing would hide the byte-order mark, the two-space
    // indent and the final newline, which are part of the expected output.
    EXPECT_EQ(Output("fishinfo.json"), "\xEF\xBB\xBF{\n"
                                       "  \"data\": [\n"
                                       "    {\n"
                                       "      \"id\": 7,\n"
                                       "      \"name\": \"Clownfish\",\n"
                                       "      \"speed\": 0.1,\n"
                                       "      \"isGold\": true\n"
                                       "    },\n"
                                       "    {\n"
                                       "      \"id\": 3,\n"
                                       "      \"name\": \"Sardine\",\n"
                                       "      \"speed\": 2.5,\n"
                                       "      \"isGold\": false\n"
                                       "    }\n"
                                       "  ]\n"
                                       "}\n");
}

TEST_F(XlsxReaderTest, EmptyAndMissingCellsBecomeNull) {
    TestWorkbook book;
    // The cell references inside the raw elements must agree with where they stand: the header is
    // row 1, so the first record is row 3 and the styled trailing row is row 7.
    book.Add("Table",
             {
                 {"A", "B", "C", "D"},
                 {"a_i", "b_s", "c_f", "d_b"},
                 // Missing from the XML, a bare cell, a styled cell without value, empty text.
                 {N::Number("1"), {}, N::Raw(R"(<c r="C3"/>)"), N::Raw(R"(<c r="D3" s="2" t="b"/>)")},
                 {N::Number("2"), "", N::Inline(""), {}},
                 // A blank row between records stays a row.
                 {},
                 {{}, {}, {}, N::Bool(true)},
                 // Styled but empty trailing rows are no records.
                 {N::Raw(R"(<c r="A7" s="3"/>)")},
                 {{}, {}, {}, {}, "note beside the table"},
             });
    Convert(book);

    EXPECT_FALSE(reader.Failed()) << Messages();
    // Empty text gives null even in the text column b. The blank row 5 is kept because row 6 below
    // it holds a value. The note in row 8 lies in column E, past the four headed columns, so it
    // makes neither a field nor a record.
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({"data": [
        {"a": 1, "b": null, "c": null, "d": null},
        {"a": 2, "b": null, "c": null, "d": null},
        {"a": null, "b": null, "c": null, "d": null},
        {"a": null, "b": null, "c": null, "d": true}
    ]})");
    EXPECT_EQ(Json("table.json"), expected);
}

TEST_F(XlsxReaderTest, FirstEmptyHeaderCellEndsTheColumns) {
    TestWorkbook book;
    // Column D has a type cell and a value but no header. It ends the table there, so E is dropped
    // too, although E is complete.
    book.Add("Table", {
                          {"A", "B", "C", {}, "E"},
                          {"a_i", "b_i", "c_i", "d_i", "e_i"},
                          {N::Number("1"), N::Number("2"), N::Number("3"), N::Number("4"), N::Number("5")},
                      });
    Convert(book);

    EXPECT_EQ(Json("table.json").dump(), R"({"data":[{"a":1,"b":2,"c":3}]})");
}

TEST_F(XlsxReaderTest, HeaderAndTypeRowsAloneGiveAnEmptyTable) {
    TestWorkbook book;
    // Two rows are enough for a valid table. With the header alone the sheet would count as having
    // no type row and would end the conversion.
    book.Add("Empty", {{"Level", "Price"}, {"level_i", "price_i"}});
    Convert(book);

    EXPECT_FALSE(reader.Failed()) << Messages();
    EXPECT_EQ(Output("empty.json"), "\xEF\xBB\xBF{\n  \"data\": []\n}\n");
}

TEST_F(XlsxReaderTest, FileIsNamedAfterTheSheetInLowerCase) {
    TestWorkbook book;
    book.Add("DeepTable", MarkerRows("x"));
    Convert(book);

    // The names come from the folder listing, so the case is checked even where the file system
    // would open the file under either spelling.
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"deeptable.json"});
}

TEST_F(XlsxReaderTest, ReadsColumnsBeyondZ) {
    TestRows rows(3);
    // Thirty columns run from A to AD, so the references go from one letter to two: c = 26 is
    // column AA, with field f26 and value 260.
    for (int c = 0; c < 30; ++c) {
        rows[0].push_back("H" + std::to_string(c));
        rows[1].push_back("f" + std::to_string(c) + "_i");
        rows[2].push_back(N::Number(std::to_string(c * 10)));
    }
    TestWorkbook book;
    book.Add("Wide", rows);
    Convert(book);

    nlohmann::ordered_json row = Json("wide.json")["data"][0];
    ASSERT_EQ(row.size(), 30u);
    int c = 0;
    // The JSON type keeps members in the order they were written, so counting along with c checks
    // the column order as well as the values.
    for (const auto& [name, value] : row.items()) {
        EXPECT_EQ(name, "f" + std::to_string(c));
        EXPECT_EQ(value, c * 10);
        ++c;
    }
}

TEST_F(XlsxReaderTest, SizeSuffixesScaleOnlyIntegerColumns) {
    TestWorkbook book;
    // The same texts stand in both columns: price_i reads 1.5k as 1500, while label_s keeps "5k"
    // as it is. 3g goes beyond 32 bits, so the integers need a wider type.
    book.Add("Prices", {
                           {"Price", "Label"},
                           {"price_i", "label_s"},
                           {"1.5k", "5k"},
                           {"2m", "2m"},
                           {"3g", N::Inline("3g")},
                           {"12.345g", "12.345g"},
                       });
    Convert(book);

    // The last price is the single-precision result. Floats between 2^33 and 2^34 are 1024 apart,
    // and the one nearest to 12345000000 is 12055664 * 1024 = 12344999936. Scaling in double would
    // give another number and fail here.
    EXPECT_EQ(Json("prices.json").dump(),
              R"({"data":[{"price":1500,"label":"5k"},{"price":2000000,"label":"2m"},)"
              R"({"price":3000000000,"label":"3g"},)"
              R"({"price":12344999936,"label":"12.345g"}]})");
}

TEST_F(XlsxReaderTest, SheetsFollowWorkbookOrderNotPartNames) {
    TestWorkbook book;
    // The part names would sort as Alpha, Mid, Zeta, which differs from the order of adding, so a
    // reader that followed file names would be noticed.
    book.Add("Zeta", MarkerRows("zeta"), "sheet3.xml");
    book.Add("Alpha", MarkerRows("alpha"), "sheet1.xml");
    book.Add("Mid", MarkerRows("mid"), "sheet2.xml");
    std::optional<std::vector<DataSet>> sets = Convert(book);

    ASSERT_TRUE(sets.has_value());
    std::vector<std::string> names;
    for (const DataSet& set : *sets) names.push_back(set.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(reader.WrittenFiles(),
              (std::vector<std::string>{(Out() / "zeta.json").string(), (Out() / "alpha.json").string(),
                                        (Out() / "mid.json").string()}));
    // Each marker must end up in the file of its own sheet, which shows that names are paired with
    // the right parts and not merely listed in the right order.
    EXPECT_EQ(Json("zeta.json")["data"][0]["value"], "zeta");
    EXPECT_EQ(Json("alpha.json")["data"][0]["value"], "alpha");
    EXPECT_EQ(Json("mid.json")["data"][0]["value"], "mid");
}

TEST_F(XlsxReaderTest, ReplacesAnExistingFile) {
    // The output folder has to exist before the old file can be put there, since the conversion
    // has not run yet.
    std::filesystem::create_directories(Out());
    WriteFile(Out() / "fish.json", "old");
    TestWorkbook book;
    book.Add("Fish", MarkerRows("new"));
    Convert(book);

    EXPECT_EQ(Json("fish.json")["data"][0]["value"], "new");
    // The listing holds just the one file, so replacing it leaves no temporary or backup copy
    // behind.
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"fish.json"});
}

// Designers end the tables with a sheet of fewer than 2 rows; the sheets after it (notes,
// scratch copies) are never converted, and the warning says which they are.
TEST_F(XlsxReaderTest, ASheetWithoutTypeRowEndsTheConversionNamingTheSheetsLeft) {
    TestWorkbook book;
    book.Add("First", MarkerRows("first"));
    book.Add("Blank", {});
    book.Add("HeaderOnly", {{"Value"}});
    // This sheet would convert on its own; it is left out only because it comes after the short
    // one.
    book.Add("Last", MarkerRows("last"));
    std::optional<std::vector<DataSet>> sets = Convert(book);

    ASSERT_TRUE(sets.has_value());
    EXPECT_EQ(sets->size(), 1u);
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"first.json"}));
    // Ending early is a warning and not an error, so the run does not count as failed and the
    // first table is kept.
    EXPECT_FALSE(reader.Failed()) << Messages();
    EXPECT_NE(Messages().find("warning: " + Book().string() +
                              ": sheet 'Blank': fewer than 2 rows (no type row), so the conversion ends "
                              "here; not converted: 'HeaderOnly', 'Last'"),
              std::string::npos)
        << Messages();
}

TEST_F(XlsxReaderTest, AShortLastSheetSaysNothingIsLeft) {
    TestWorkbook book;
    // The short sheet comes last here, so the message has no names to list and says so instead.
    book.Add("First", MarkerRows("first")).Add("HeaderOnly", {{"Value"}});
    Convert(book);

    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"first.json"}));
    EXPECT_NE(Messages().find("sheet 'HeaderOnly': fewer than 2 rows (no type row), so the conversion ends "
                              "here; no sheets follow it"),
              std::string::npos)
        << Messages();
}

TEST_F(XlsxReaderTest, KeepsTextAsWritten) {
    // Header and type cells are inline, so the shared strings are used by A3 to A5 alone, as
    // indexes 0 to 2. A6 splits its text over two formatted runs, and A7 holds a formula with a
    // saved text result.
    std::string sheetXml =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Text</t></is></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>text_s</t></is></c></row>)"
        R"(<row r="3"><c r="A3" t="s"><v>0</v></c></row>)"
        R"(<row r="4"><c r="A4" t="s"><v>1</v></c></row>)"
        R"(<row r="5"><c r="A5" t="s"><v>2</v></c></row>)"
        R"(<row r="6"><c r="A6" t="inlineStr"><is><r><t>bold </t></r><r><t>and plain</t></r></is></c></row>)"
        R"(<row r="7"><c r="A7" t="str"><f>A3&amp;"!"</f><v>formula &lt;result&gt;</v></c></row>)"
        R"(</sheetData></worksheet>)";
    // _x000D_ stands for a carriage return and &#10; for a line feed. _x005F_ is an escaped
    // underscore, so _x005F_x0041_ must be decoded once, to the text _x0041_, and not on to the
    // letter A. The rPh element is a reading aid and does not belong to the cell's text.
    std::string strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                          R"(<si><t>鲨鱼王 &amp; "friends"</t></si>)"
                          R"(<si><t>line one_x000D_&#10;line two _x005F_x0041_</t></si>)"
                          R"(<si><t xml:space="preserve"> </t><rPh sb="0" eb="1"><t>hint</t></rPh></si>)"
                          R"(</sst>)";
    TestWorkbook book;
    // This entry replaces the shared strings part, so the indexes in the sheet XML refer to
    // exactly the three strings above.
    book.AddXml("Texts", sheetXml).SetEntry("xl/sharedStrings.xml", strings);
    Convert(book);

    EXPECT_FALSE(reader.Failed()) << Messages();
    nlohmann::ordered_json expected = {{"data",
                                        {{{"text", "鲨鱼王 & \"friends\""}},
                                         {{"text", "line one\r\nline two _x0041_"}},
                                         {{"text", " "}},
                                         {{"text", "bold and plain"}},
                                         {{"text", "formula <result>"}}}}};
    EXPECT_EQ(Json("texts.json"), expected);
    EXPECT_NE(Output("texts.json").find("鲨鱼王"), std::string::npos) << "non-ASCII text is written as UTF-8";
}

TEST_F(XlsxReaderTest, FormulasGiveTheValuesTheSpreadsheetSaved) {
    TestWorkbook book;
    // The reader takes the saved v element and evaluates nothing. C4 has no formula text at all,
    // just its shared group, and still gives 360; B4 gives the saved 90.
    book.Add("Prices", {
                           {"Level", "Price", "Gold", "Open"},
                           {"level_i", "price_i", "gold_f", "open_b"},
                           {N::Number("1"), N::Number("70"), N::Raw(R"(<c r="C3"><f>B3*4</f><v>280</v></c>)"),
                            N::Raw(R"(<c r="D3" t="b"><f>A3=1</f><v>1</v></c>)")},
                           // A shared formula's later cells carry only their value and the group.
                           {N::Raw(R"(<c r="A4"><f>A3+1</f><v>2</v></c>)"),
                            N::Raw(R"(<c r="B4"><f>ROUND(B3*1.3;-1)</f><v>90</v></c>)"),
                            N::Raw(R"(<c r="C4"><f t="shared" si="0"/><v>360</v></c>)"),
                            N::Raw(R"(<c r="D4" t="b"><f>A4=1</f><v>0</v></c>)")},
                       });
    Convert(book);

    EXPECT_FALSE(reader.Failed()) << Messages();
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({"data": [
        {"level": 1, "price": 70, "gold": 280.0, "open": true},
        {"level": 2, "price": 90, "gold": 360.0, "open": false}
    ]})");
    EXPECT_EQ(Json("prices.json"), expected);
}

TEST_F(XlsxReaderTest, ReadsRowsAndCellsWithoutReferencesAndPrefixedElements) {
    // Rows and cells without a reference take the place after the one before them. The row marked
    // 4 skips row 3, which becomes a record of nulls, and the unmarked row after it is row 5, with
    // its cells in A and B. The x: prefix must not keep elements from being recognised.
    std::string sheetXml =
        R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<x:sheetData>)"
        R"(<x:row><x:c t="inlineStr"><x:is><x:t>A</x:t></x:is></x:c>)"
        R"(<x:c t="inlineStr"><x:is><x:t>B</x:t></x:is></x:c></x:row>)"
        R"(<x:row><x:c t="inlineStr"><x:is><x:t>a_i</x:t></x:is></x:c>)"
        R"(<x:c t="inlineStr"><x:is><x:t>b_i</x:t></x:is></x:c></x:row>)"
        R"(<x:row r="4"><x:c r="B4"><x:v>2</x:v></x:c></x:row>)"
        R"(<x:row><x:c><x:v>3</x:v></x:c><x:c><x:v>4</x:v></x:c></x:row>)"
        R"(</x:sheetData></x:worksheet>)";
    TestWorkbook book;
    book.AddXml("Plain", sheetXml);
    Convert(book);

    EXPECT_FALSE(reader.Failed()) << Messages();
    EXPECT_EQ(Json("plain.json").dump(), R"({"data":[{"a":null,"b":null},{"a":null,"b":2},{"a":3,"b":4}]})");
}

// One sheet that must fail: what labels the case in the test output, rows is the sheet, and
// message is a part of the expected error text, not the whole of it.
struct BrokenSheetCase {
    const char* what;
    TestRows rows;
    const char* message;
};

TEST_F(XlsxReaderTest, SheetThatDoesNotConvertIsReportedWithItsCellAndSkipped) {
    // Records start in row 3, so A3 is the first data cell. Type cells are checked even when no
    // record follows, as with b_x. An empty first header is an error, since no columns would be
    // left. A plain 2.5 is refused in an integer column although 1.5k is accepted, and suffixes
    // count in lower case only. The last case puts a reference to B9 inside row 3.
    const BrokenSheetCase cases[] = {
        {"type cell without '_'", {{"Level"}, {"level"}, {N::Number("1")}}, "cell A2: 'level' must be"},
        {"unknown type letter", {{"A", "B"}, {"a_i", "b_x"}}, "cell B2: unknown type letter 'x'"},
        {"'_' in a field name", {{"A"}, {"max_depth_i"}}, "cell A2: 'max_depth_i' has more than one '_'"},
        {"empty field name", {{"A"}, {"_i"}}, "cell A2: '' is not a field name"},
        {"number as type cell", {{"A"}, {N::Number("5")}}, "cell A2: the type row must be"},
        {"missing type cell", {{"A", "B"}, {"a_i"}, {N::Number("1")}}, "cell B2: the type row must be"},
        {"field given twice",
         {{"A", "B"}, {"a_i", "a_s"}},
         "cell B2: the field 'a' is already given in cell A2"},
        {"empty first header cell", {{{}, "B"}, {"a_i", "b_i"}}, "cell A1 of the header is empty"},
        {"text in an integer column",
         {{"A", "B"}, {"a_i", "b_i"}, {N::Number("1"), N::Number("2")}, {N::Number("3"), "lots"}},
         "cell B4 (field 'b'): the text 'lots' is not an integer"},
        {"fraction in an integer column",
         {{"A"}, {"a_i"}, {N::Number("2.5")}},
         "cell A3 (field 'a'): the number 2.5"},
        {"upper-case suffix", {{"A"}, {"a_i"}, {"1.5K"}}, "cell A3 (field 'a'): the text '1.5K'"},
        {"text in a float column",
         {{"A"}, {"a_f"}, {"fast"}},
         "cell A3 (field 'a'): the text 'fast' is not a number"},
        {"text in a bool column",
         {{"A"}, {"a_b"}, {"yes"}},
         "cell A3 (field 'a'): the text 'yes' is neither"},
        {"error cell", {{"A"}, {"a_f"}, {N::Raw(R"(<c r="A3" t="e"><v>#DIV/0!</v></c>)")}}, "#DIV/0!"},
        {"formula saved without its value",
         {{"A"}, {"a_i"}, {N::Raw(R"(<c r="A3"><f>B3*2</f></c>)")}},
         "cell A3: the formula B3*2 has no computed value"},
        {"unreadable number",
         {{"A"}, {"a_f"}, {N::Raw(R"(<c r="A3"><v>1.2.3</v></c>)")}},
         "cell A3: the number '1.2.3' is unreadable"},
        {"missing shared string",
         {{"A"}, {"a_s"}, {N::Raw(R"(<c r="A3" t="s"><v>99</v></c>)")}},
         "cell A3: string 99 is missing"},
        {"bad cell reference",
         {{"A"}, {"a_s"}, {N::Raw(R"(<c r="B9"><v>1</v></c>)")}},
         "cell reference 'B9'"},
    };
    // Each case has its own folder and reader instead of the fixture's, so files and messages of
    // one case cannot satisfy or break the checks of the next.
    for (const BrokenSheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        XlsxReader local;
        local.jsonOutputPath = (folder.path / "out").string();
        // The messages are read back through Messages() below, so the callback has nothing to do.
        local.onMessage = [](const ConvertMessage&) {};
        std::filesystem::create_directories(folder.path / "out");
        // An older output file is planted under the broken sheet's name to show that a failure
        // neither overwrites nor removes it.
        WriteFile(folder.path / "out" / "broken.json", "previous");

        TestWorkbook book;
        // The broken sheet stands in the middle so that the checks cover one good sheet before it
        // and one after it. Unlike a sheet without a type row, it does not end the conversion.
        book.Add("Before", MarkerRows("before")).Add("Broken", c.rows).Add("After", MarkerRows("after"));
        std::string path = (folder.path / "book.xlsx").string();
        book.Write(path);
        std::optional<std::vector<DataSet>> sets = local.Excute(path);

        ASSERT_TRUE(sets.has_value());
        EXPECT_EQ(sets->size(), 2u);
        EXPECT_TRUE(local.Failed());
        // A broken sheet gives one message. The check has to stop the test, because the next line
        // reads the first element.
        ASSERT_EQ(local.Messages().size(), 1u);
        const std::string& message = local.Messages()[0].text;
        // rfind with position 0 can only match at the very start, so this tests that the message
        // begins with the workbook path and the sheet name.
        EXPECT_EQ(message.rfind(path + ": sheet 'Broken': ", 0), 0u) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::exists(folder.path / "out" / "before.json"));
        EXPECT_TRUE(std::filesystem::exists(folder.path / "out" / "after.json"));
        EXPECT_EQ(ReadFile(folder.path / "out" / "broken.json"), "previous")
            << "a failed sheet keeps its old file";
    }
}

} // namespace
} // namespace game::testing
