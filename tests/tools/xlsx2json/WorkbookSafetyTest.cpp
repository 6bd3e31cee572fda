/*
 * Feeds the xlsx reader workbooks with unusable sheet names, broken parts, misleading sizes or
 * oversized tables, and checks that the fault is reported while sound sheets still become JSON
 * files. A test typically builds a TestWorkbook, passes it to Convert, then compares the message
 * text and the exact set of output files. Tests that alter or measure the finished archive write
 * it first and call Excute themselves. Sound sheets often stand on both sides of the bad one, so a
 * reader that stopped at the fault would lose the later file.
 */
#include "ReaderFixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class WorkbookSafetyTest : public ReaderFixture {
protected:
    /// Files and folders directly in the temporary folder, which holds the workbook and the
    /// output folder.
    std::set<std::string> TempEntries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp.path))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Looks for the text anywhere in the collected messages. A text starting with "error: " also
    // pins the severity; one starting at the sheet name leaves it open.
    bool Reported(const std::string& text) const { return Messages().find(text) != std::string::npos; }
};

// The bad sheet sits between two good ones, so the exact set {good.json, later.json} proves both
// that it wrote no file there and that the reader went on after it.
TEST_F(WorkbookSafetyTest, SheetNamesThatAreNoSafeFileNamesAreRefused) {
    for (const char* name : {"../x", "a/b", "..", "../../escape", "a\\b", ".hidden", "/abs", "x y", "鱼"}) {
        SCOPED_TRACE(name);
        TestWorkbook book;
        book.Add("Good", MarkerRows("good"))
            .Add(name, MarkerRows("unsafe"))
            .Add("Later", MarkerRows("later"));
        Convert(book);

        EXPECT_TRUE(reader.Failed());
        EXPECT_TRUE(
            Reported("error: " + Book().string() + ": sheet '" + name + "': the name cannot be a file name"))
            << Messages();
        EXPECT_EQ(OutputFiles(), (std::set<std::string>{"good.json", "later.json"}));
        // The output folder lies directly in the temporary folder, so a file for "../x" would land
        // beside book.xlsx and show up here as a third entry.
        EXPECT_EQ(TempEntries(), (std::set<std::string>{"book.xlsx", "out"}));
        EXPECT_FALSE(fs::exists(temp.path.parent_path() / "x.json"));
        // The passes share the output folder. Left in place, the two files of one pass would
        // satisfy the next even if that one wrote nothing.
        fs::remove_all(Out());
    }
}

// Files are named in lower case, so both sheets map to fish.json. The first keeps the file; the
// second is reported and left out of the returned sets.
TEST_F(WorkbookSafetyTest, SheetsThatWouldShareAFileAreNotBothWritten) {
    TestWorkbook book;
    book.Add("Fish", MarkerRows("first")).Add("FISH", MarkerRows("second"));
    std::optional<std::vector<DataSet>> sets = Convert(book);

    ASSERT_TRUE(sets.has_value());
    EXPECT_EQ(sets->size(), 1u);
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("sheet 'FISH': an earlier sheet already writes 'fish.json'")) << Messages();
    EXPECT_EQ(Json("fish.json")["data"][0]["value"], "first");
}

// No workbook is involved: the data sets go straight to the writing step, which therefore has to
// check names itself. One refused set must not stop the next.
TEST_F(WorkbookSafetyTest, WritingDataSetsChecksTheirNamesToo) {
    DataSet unsafe{"../outside", nlohmann::ordered_json::parse(R"({"data": []})")};
    DataSet safe{"Inside", nlohmann::ordered_json::parse(R"({"data": []})")};
    reader.ConvertDataSetToJson({unsafe, safe});

    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"inside.json"});
    EXPECT_FALSE(fs::exists(temp.path / "outside.json"));
}

struct DamagedCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* message;
};

// These faults concern the whole file, so Excute returns no value, unlike a fault in one sheet,
// where the others still convert. The output folder must not even be created.
TEST_F(WorkbookSafetyTest, FileThatIsNoReadableWorkbookIsReported) {
    const DamagedCase cases[] = {
        {"missing file", [](const fs::path&) {}, "not a readable xlsx workbook"},
        {"text file", [](const fs::path& p) { WriteFile(p, "Level,Price\n1,100\n"); },
         "not a readable xlsx workbook"},
        {"empty file", [](const fs::path& p) { WriteFile(p, ""); }, "not a readable xlsx workbook"},
        {"truncated workbook",
         [](const fs::path& p) {
             TestWorkbook book;
             book.Add("Fish", MarkerRows("x"));
             book.Write(p);
             std::string bytes = ReadFile(p);
             // A zip archive keeps its directory of entries at the end, so half the file begins
             // like a zip but has lost that list.
             WriteFile(p, bytes.substr(0, bytes.size() / 2));
         },
         "not a readable xlsx workbook"},
        {"zip without a workbook",
         [](const fs::path& p) {
             WriteZip(p, {{"readme.txt", "hello"}}, false);
         },
         "not an xlsx workbook (it has no workbook part 'xl/workbook.xml')"},
        {"malformed workbook part",
         [](const fs::path& p) {
             TestWorkbook book;
             book.Add("Fish", MarkerRows("x")).SetEntry("xl/workbook.xml", "<workbook><sheets>");
             book.Write(p);
         },
         "part 'xl/workbook.xml' is not well-formed XML"},
        {"workbook without sheets",
         [](const fs::path& p) {
             TestWorkbook book;
             book.Write(p);
         },
         "the workbook has no sheets"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file. The "missing file" case depends on this, since its
        // make function writes nothing.
        fs::remove(Book());
        XlsxReader local;
        local.jsonOutputPath = Out().string();
        local.onMessage = [](const ConvertMessage&) {};
        c.make(Book());

        EXPECT_FALSE(local.Excute(Book().string()).has_value());
        EXPECT_TRUE(local.Failed());
        ASSERT_EQ(local.Messages().size(), 1u);
        EXPECT_EQ(local.Messages()[0].text.rfind(Book().string() + ": ", 0), 0u) << local.Messages()[0].text;
        EXPECT_NE(local.Messages()[0].text.find(c.message), std::string::npos) << local.Messages()[0].text;
        EXPECT_FALSE(fs::exists(Out()));
    }
}

TEST_F(WorkbookSafetyTest, DamagedSheetDataIsReportedAndTheOtherSheetsConvert) {
    TestWorkbook book;
    // Stored entries are not compressed, which is what lets the searches below find sheet text in
    // the raw archive bytes.
    book.Stored()
        .Add("First", MarkerRows("first"))
        .Add("Second", MarkerRows("damaged-here"))
        .Add("Third", MarkerRows("third"));
    book.Write(Book());
    std::string bytes = ReadFile(Book());
    size_t at = bytes.find("damaged-here");
    ASSERT_NE(at, std::string::npos);
    // The shared string lies in the string table; damage the sheet's own bytes instead.
    size_t sheet = bytes.find("<sheetData>", bytes.find("xl/worksheets/sheet2.xml"));
    ASSERT_NE(sheet, std::string::npos);
    // "<sheetData>" becomes "<SheetData>". The length is unchanged, so the archive's offsets and
    // sizes stay right, but the content no longer matches the entry's checksum. The expected text
    // is therefore "is damaged" and not "is not well-formed XML".
    bytes[sheet + 1] = 'S';
    WriteFile(Book(), bytes);

    reader.Excute(Book().string());

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("error: " + Book().string() +
                         ": sheet 'Second': part 'xl/worksheets/sheet2.xml' is damaged"))
        << Messages();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"first.json", "third.json"}));
}

// Two different faults: Broken stops in the middle of a tag, while NotASheet is well-formed but
// has the wrong root element.
TEST_F(WorkbookSafetyTest, MalformedSheetIsReportedAndTheOtherSheetsConvert) {
    TestWorkbook book;
    book.Add("First", MarkerRows("first"))
        .AddXml("Broken", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"")
        .AddXml("NotASheet", "<chartsheet/>")
        .Add("Last", MarkerRows("last"));
    Convert(book);

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("sheet 'Broken': part 'xl/worksheets/sheet2.xml' is not well-formed XML"))
        << Messages();
    EXPECT_TRUE(Reported("sheet 'NotASheet': part 'xl/worksheets/sheet3.xml' is not a worksheet"))
        << Messages();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"first.json", "last.json"}));
}

TEST_F(WorkbookSafetyTest, RelationshipsThatLeadNowhereFailOnlyTheirSheet) {
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Targets are resolved from the folder xl, so "worksheets/missing.xml" means
    // xl/worksheets/missing.xml, and three steps up leave the package. There is no rId5, which the
    // fifth sheet asks for. The shared strings entry has to stay, because this text replaces the
    // whole generated part and Good needs its strings.
    std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type=")" +
        type +
        R"(worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type=")" +
        type +
        R"(worksheet" Target="worksheets/missing.xml"/>)"
        R"(<Relationship Id="rId3" Type=")" +
        type +
        R"(worksheet" Target="../../../etc/passwd"/>)"
        R"(<Relationship Id="rId4" Type=")" +
        type +
        R"(worksheet" Target="http://example.invalid/x.xml" TargetMode="External"/>)"
        R"(<Relationship Id="rIdS" Type=")" +
        type + R"(sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
    TestWorkbook book;
    book.Add("Good", MarkerRows("good"))
        .Add("Missing", {})
        .Add("Escaping", {})
        .Add("External", {})
        .Add("NoRel", {});
    book.SetEntry("xl/_rels/workbook.xml.rels", rels);
    Convert(book);

    EXPECT_TRUE(Reported("sheet 'Missing': the workbook has no part 'xl/worksheets/missing.xml'"))
        << Messages();
    EXPECT_TRUE(Reported("sheet 'Escaping': relationship target '../../../etc/passwd' leaves the package"))
        << Messages();
    EXPECT_TRUE(Reported("sheet 'External': its part lies outside the workbook")) << Messages();
    EXPECT_TRUE(Reported("sheet 'NoRel': the workbook lists no part for it (relationship 'rId5')"))
        << Messages();
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"good.json"});
}

TEST_F(WorkbookSafetyTest, DamagedSharedStringsFailOnlySheetsThatUseThem) {
    // Inline texts and a plain number need no string table, so this sheet converts although
    // sharedStrings.xml is broken.
    std::string sheetXml = R"(<worksheet><sheetData>)"
                           R"(<row r="1"><c r="A1" t="inlineStr"><is><t>N</t></is></c></row>)"
                           R"(<row r="2"><c r="A2" t="inlineStr"><is><t>n_i</t></is></c></row>)"
                           R"(<row r="3"><c r="A3"><v>5</v></c></row></sheetData></worksheet>)";
    TestWorkbook book;
    book.Add("Strings", MarkerRows("x")).AddXml("Numbers", sheetXml);
    book.SetEntry("xl/sharedStrings.xml", "<sst><si><t>broken");
    Convert(book);

    EXPECT_TRUE(Reported("sheet 'Strings': cell A1: the shared strings cannot be read")) << Messages();
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"numbers.json"});
}

TEST_F(WorkbookSafetyTest, EntryDeclaringMoreThanTheLimitIsNotRead) {
    // The 8046 bytes expected below are 22 of opening tags, 8000 blanks and 24 of closing tags.
    reader.maxEntryBytes = 4096;
    TestWorkbook book;
    book.Add("Small", MarkerRows("small"))
        .AddXml("Big", "<worksheet><sheetData>" + std::string(8000, ' ') + "</sheetData></worksheet>");
    Convert(book);

    EXPECT_TRUE(Reported(
        "sheet 'Big': part 'xl/worksheets/sheet2.xml' declares 8046 bytes, more than the limit of 4096"))
        << Messages();
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"small.json"});
}

TEST_F(WorkbookSafetyTest, ZipBombEntryIsRefusedAtTheDefaultLimit) {
    // Pins the default limit: 64 shifted left by 20 is 67108864, the figure the message has to
    // name.
    ASSERT_EQ(reader.maxEntryBytes, uint64_t{64} << 20);
    // 65 MiB of blanks inside a well-formed sheet compress to a few dozen kilobytes.
    std::string bomb = "<worksheet><sheetData>";
    bomb.append(size_t{65} << 20, ' ');
    bomb += "</sheetData></worksheet>";
    TestWorkbook book;
    book.Add("Before", MarkerRows("before")).AddXml("Bomb", bomb).Add("After", MarkerRows("after"));
    book.Write(Book());
    bomb.clear();
    bomb.shrink_to_fit();
    // The archive takes less than 1 MiB on disk, so the refusal has to come from the unpacked
    // size, not from the file's size.
    ASSERT_LT(fs::file_size(Book()), uint64_t{1} << 20);

    reader.Excute(Book().string());

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("sheet 'Bomb': part 'xl/worksheets/sheet2.xml' declares")) << Messages();
    EXPECT_TRUE(Reported("more than the limit of 67108864")) << Messages();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"before.json", "after.json"}));
}

TEST_F(WorkbookSafetyTest, EntryHoldingMoreThanItDeclaresIsRefused) {
    // The part holds 100046 bytes but is patched to declare 200. That is far below the limit, so a
    // check of the declared size alone would let it through.
    std::string padded = "<worksheet><sheetData>" + std::string(100000, ' ') + "</sheetData></worksheet>";
    TestWorkbook book;
    book.Add("Before", MarkerRows("before")).AddXml("Liar", padded).Add("After", MarkerRows("after"));
    book.Write(Book());
    PatchDeclaredSize(Book(), "xl/worksheets/sheet2.xml", 200);

    reader.Excute(Book().string());

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("sheet 'Liar': part 'xl/worksheets/sheet2.xml'")) << Messages();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"before.json", "after.json"}));
}

// A tiny workbook whose one stray value sits in the last row a sheet can have, or whose header
// runs to the last column, would expand into millions of records; it is refused at once.
TEST_F(WorkbookSafetyTest, SheetsLargerThanATableCanHoldAreRefused) {
    // Rows 1 and 2 are header and types, so the value in row 1048576 would mean 1048574 records,
    // nearly all of them null.
    const std::string farCell =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Id</t></is>"
        "</c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>id_i</t></is></c></row>"
        "<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row></sheetData></worksheet>";
    std::vector<TestCell> header;
    std::vector<TestCell> types;
    for (int column = 0; column < 16384; ++column) {
        header.push_back(TestCell::Inline("c"));
        // Numbered field names keep the sheet from failing over a repeated field instead. The
        // limit is 256 columns, so the first one too many is 257, or IW (9 * 26 + 23).
        types.push_back(TestCell::Inline("c" + std::to_string(column) + "_i"));
    }
    TestWorkbook book;
    book.Add("Before", MarkerRows("before"))
        .AddXml("FarDown", farCell)
        .Add("Wide", {header, types, {TestCell::Number("1")}})
        .Add("After", MarkerRows("after"));
    Convert(book);

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(
        Reported("error: " + Book().string() +
                 ": sheet 'FarDown': row 1048576 holds a value in the "
                 "table's columns; a table holds at most 10000 records (rows 3 to 10002); sheet skipped"))
        << Messages();
    EXPECT_TRUE(Reported("sheet 'Wide': cell IW1: the header runs past column IV; a table holds at most 256 "
                         "columns; sheet skipped"))
        << Messages();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"before.json", "after.json"}));
}

// A table that cannot be moved into place reports why, not the outcome of the clean-up.
TEST_F(WorkbookSafetyTest, AFileThatCannotBeReplacedSaysWhy) {
    // A folder that is not empty stands where the file should go, and a file cannot be renamed
    // over it.
    fs::create_directories(Out() / "fish.json" / "inside");
    TestWorkbook book;
    book.Add("Fish", MarkerRows("fish"));
    Convert(book);

    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(Reported("fish.json' cannot be replaced (")) << Messages();
    // On Linux "Success" is the text of an error code that holds no error. It would appear if a
    // clean-up call that worked had overwritten the code of the failed move.
    EXPECT_FALSE(Reported("(Success)")) << Messages();
    EXPECT_TRUE(fs::is_directory(Out() / "fish.json" / "inside"));
}

} // namespace
} // namespace game::testing
