/*
 * Checks how the command line of the balance tool becomes a BalanceCommand: the defaults, the
 * options that change a player, the report mode and the wording of mistakes. Parsing has two
 * results, an optional command and an error text, and the cases look at both. An empty optional
 * with an empty text means that help was asked for.
 */
#include "tools/balance/BalanceCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using balance::BalanceCommand;

// Gives the parser a string to write to even when the caller does not care about the message.
std::optional<BalanceCommand> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string ignored;
    return balance::ParseBalanceCommand(args, error ? error : &ignored);
}

TEST(BalanceCommandTest, DefaultsPlayOneSkilledGameOfThreeHundredCasts) {
    const auto c = Parse({});
    // Reading through an empty optional is undefined, so the case must stop here if parsing
    // failed.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, BalanceCommand::Mode::Play);
    EXPECT_EQ(c->kind.name, "skilled");
    EXPECT_EQ(c->casts, 300);
    EXPECT_EQ(c->seeds, (std::vector<uint64_t>{1}));
    EXPECT_EQ(c->jobs, 1);
}

TEST(BalanceCommandTest, KnobsChangeTheKindAndNameItCustom) {
    // The options start from the weak player and then override parts of it. The kind no longer
    // matches a preset, so its name becomes custom.
    const auto c = Parse({"--player", "weak", "--steer", "3.5", "--taps", "2", "--break", "60", "--videos",
                          "--video-seconds", "15", "--seeds", "4,5,6", "--casts", "120", "--jobs", "3"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind.name, "custom");
    EXPECT_FLOAT_EQ(c->kind.steerSpeed, 3.5f);
    EXPECT_FLOAT_EQ(c->kind.tapRate, 2);
    EXPECT_FLOAT_EQ(c->kind.breakMinutes, 60);
    EXPECT_TRUE(c->kind.watchVideos);
    EXPECT_FLOAT_EQ(c->kind.videoSeconds, 15);
    EXPECT_EQ(c->seeds, (std::vector<uint64_t>{4, 5, 6}));
    EXPECT_EQ(c->casts, 120);
    EXPECT_EQ(c->jobs, 3);
    const auto weak = Parse({"--player", "weak"});
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->kind.name, "weak");
    // This is the weak preset's own speed, which --steer 3.5 replaced above.
    EXPECT_FLOAT_EQ(weak->kind.steerSpeed, 2);
}

TEST(BalanceCommandTest, TheReportPlaysThreeSeedsUnlessTold) {
    const auto c = Parse({"--report", "docs"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, BalanceCommand::Mode::Report);
    EXPECT_EQ(c->docs, "docs");
    EXPECT_EQ(c->seeds, (std::vector<uint64_t>{1, 2, 3}));
    // The seeds come before --report here, which shows that the report's default of three does not
    // overwrite seeds already given.
    const auto two = Parse({"--seeds", "8,9", "--report", "d"});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->seeds, (std::vector<uint64_t>{8, 9}));
}

TEST(BalanceCommandTest, MistakesAreNamed) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--casts", "0"}, "--casts wants a whole number above 0"},
        {{"--casts"}, "--casts needs a value"},
        {{"--player", "pro"}, "unknown player pro (skilled, weak or videos)"},
        {{"--seeds", "1,x"}, "--seeds wants whole numbers separated by commas"},
        {{"--steer", "-1"}, "--steer wants a number above 0"},
        {{"--report", "d", "--steer", "3"}, "--report plays its own three kinds"},
        {{"--fast", "1"}, "unknown option --fast"},
        {{"stray"}, "unknown argument stray"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error));
        EXPECT_EQ(error, message);
    }
    // Starts with some text to prove that the parser empties it. A caller can then tell a request
    // for help from a mistake, though neither yields a command.
    std::string help = "not cleared";
    EXPECT_FALSE(Parse({"--help"}, &help));
    EXPECT_EQ(help, "");
}

} // namespace
