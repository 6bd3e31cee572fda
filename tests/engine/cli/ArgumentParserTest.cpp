/*
 * Checks how a command line is read, using one small command whose handlers store what they are
 * given. The tests that parse build a Command, hand Parse a list of words and look at the returned
 * bool, the error text and mostly the stored values too. A handler that takes a value answers with
 * a string: an empty one accepts the value, any other becomes the error. The last test does not
 * parse at all and checks how a usage error is printed.
 */
#include "engine/cli/ArgumentParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// A small command: --fast, --help (ends the reading), --level N (1 to 9), --out DIR, files.
struct Command {
    bool fast = false;
    bool help = false;
    int level = 0;
    std::string out;
    std::vector<std::string> files;
    ArgumentParser parser;

    // The handlers capture this, so a Command has to stay where it was built: the parser of a copy
    // would still write into the first object.
    explicit Command(bool takesFiles) {
        parser.Flag({"--fast", "-f"}, [this] { fast = true; });
        parser.Flag({"--help"}, [this] { help = true; }, true);
        parser.Option({"--level"}, [this](const std::string& v) -> std::string {
            // The size is tested first, so v[0] is read only when there is exactly one character;
            // "10" is refused by its length, "0" by its range.
            if (v.size() != 1 || v[0] < '1' || v[0] > '9') return "--level takes 1 to 9, not \"" + v + "\"";
            level = v[0] - '0';
            return {};
        });
        // The comma stores the value and then yields an empty string, which accepts it; the last
        // argument replaces the usual "needs a value" message.
        parser.Option({"--out"}, [this](const std::string& v) { return out = v, std::string(); }, "--out needs a folder");
        if (takesFiles) parser.Positional([this](const std::string& v) { return files.push_back(v), std::string(); });
    }
};

TEST(ArgumentParser, ReadsFlagsOptionsAndArgumentsInAnyOrder) {
    Command c(true);
    // Starts with old text to show that a successful Parse empties the error.
    std::string error = "stale";
    ASSERT_TRUE(c.parser.Parse({"a.txt", "-f", "--level", "7", "", "--out", "--fast", "b.txt"}, error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(c.fast);
    EXPECT_EQ(c.level, 7);
    // A value is whatever follows its option, dashes and all.
    EXPECT_EQ(c.out, "--fast");
    EXPECT_EQ(c.files, (std::vector<std::string>{"a.txt", "", "b.txt"}));
}

TEST(ArgumentParser, TheFirstMistakeIsNamed) {
    struct Case {
        bool takesFiles;
        std::vector<std::string> args;
        std::string message;
    };
    // The third and fourth cases hold the same two mistakes in opposite order, and the message
    // follows whichever comes first. A lone "-" is read as an option, while an empty word is an
    // argument, so its message ends right after the space.
    const Case cases[] = {
        {true, {"--level"}, "--level needs a value"},
        {true, {"--fast", "--out"}, "--out needs a folder"},
        {true, {"--level", "0", "--bogus"}, "--level takes 1 to 9, not \"0\""},
        {true, {"--bogus", "--level", "0"}, "unknown option --bogus"},
        {true, {"-"}, "unknown option -"},
        {false, {"stray"}, "unknown argument stray"},
        {false, {""}, "unknown argument "},
    };
    for (const Case& c : cases) {
        Command command(c.takesFiles);
        std::string error;
        EXPECT_FALSE(command.parser.Parse(c.args, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(ArgumentParser, AnEndingFlagLeavesTheRestUnread) {
    Command c(false);
    std::string error;
    // Both words after --help would fail if they were read, so a true result shows that the
    // reading stopped there.
    ASSERT_TRUE(c.parser.Parse({"--fast", "--help", "--bogus", "--level"}, error));
    EXPECT_TRUE(c.help);
    EXPECT_TRUE(c.fast);
    // A mistake before it still counts.
    Command before(false);
    EXPECT_FALSE(before.parser.Parse({"--bogus", "--help"}, error));
    EXPECT_FALSE(before.help);
}

TEST(ArgumentParser, TheMessagesForUnknownArgumentsAreTheProgramsOwn) {
    Command c(false);
    c.parser.unknownOption = [](const std::string& a) { return "no option '" + a + "'"; };
    c.parser.unknownArgument = c.parser.unknownOption;
    std::string error;
    // This command takes no files, so a word without a dash goes to unknownArgument; the same
    // function then serves both kinds of mistake.
    EXPECT_FALSE(c.parser.Parse({"x"}, error));
    EXPECT_EQ(error, "no option 'x'");
    EXPECT_FALSE(c.parser.Parse({"--x"}, error));
    EXPECT_EQ(error, "no option '--x'");
}

TEST(ArgumentParser, AUsageErrorPrintsTheMessageAndTheUsageAndExitsWithTwo) {
    std::ostringstream err;
    EXPECT_EQ(ArgumentParser::UsageError(err, "tool", "unknown option --x", "usage: tool [--fast]\n"), 2);
    EXPECT_EQ(err.str(), "tool: unknown option --x\nusage: tool [--fast]\n");
    std::ostringstream bare;
    // With an empty message the whole first line is dropped, the program's name included.
    EXPECT_EQ(ArgumentParser::UsageError(bare, "tool", "", "usage: tool\n"), 2);
    EXPECT_EQ(bare.str(), "usage: tool\n");
}

} // namespace
} // namespace engine
