/*
 * Tests the command line in-process, by its exit code, its two output streams and the files it
 * leaves. Workbooks are built in the fixture's temporary folder and passed by path, as a user
 * would do.
 */
#include "tools/xlsx2json/CommandLine.h"

#include "ReaderFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game::testing {
namespace {

class CommandLineTest : public ReaderFixture {
protected:
    // Both streams are emptied first, so that a test calling this several times sees only the
    // output of the latest call.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return CommandLine::Run(args, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CommandLineTest, ExitsZeroWhenEverySheetConverts) {
    TestWorkbook book;
    book.Add("Fish", MarkerRows("a")).Add("Boat", MarkerRows("b"));
    book.Write(Book());

    EXPECT_EQ(Run({Book().string(), "--out", Out().string()}), 0) << err.str();
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"fish.json", "boat.json"}));
    EXPECT_NE(out.str().find("wrote 2 table file(s)"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineTest, ExitsNonZeroWhenASheetFailsAndStillWritesTheOthers) {
    TestWorkbook book;
    // The third row puts text into the integer column a_i, which is why the message is expected to
    // name cell A3. The good sheet must still be written.
    book.Add("Fish", MarkerRows("a")).Add("Broken", {{"A"}, {"a_i"}, {"many"}});
    book.Write(Book());

    EXPECT_EQ(Run({Book().string(), "--out", Out().string()}), 1);
    EXPECT_EQ(OutputFiles(), std::set<std::string>{"fish.json"});
    EXPECT_NE(err.str().find("xlsx2json: error: " + Book().string() + ": sheet 'Broken': cell A3"),
              std::string::npos)
        << err.str();
}

TEST_F(CommandLineTest, ExitsNonZeroForAMissingWorkbook) {
    EXPECT_EQ(Run({(temp.path / "none.xlsx").string(), "--out", Out().string()}), 1);
    EXPECT_NE(err.str().find("none.xlsx: not a readable xlsx workbook"), std::string::npos) << err.str();
}

TEST_F(CommandLineTest, WrongArgumentsShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"a.xlsx", "--out"}, {"a.xlsx", "--verbose"}, {"a.xlsx", "b.xlsx"}};
    for (const auto& args : cases) {
        // Wrong usage exits with 2, apart from the 1 of a failed conversion. Help that was asked
        // for exits with 0 and goes to the normal output instead of the error stream.
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("usage: xlsx2json WORKBOOK [--out DIR]"), std::string::npos);
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage:"), std::string::npos);
}

} // namespace
} // namespace game::testing
