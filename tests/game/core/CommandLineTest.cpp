#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

using game::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "42",
                                  "--screenshot", "a.png"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    EXPECT_EQ(cl->dataDir, "/tmp/x");
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->screenshot, "a.png");
}

TEST(CommandLineTest, RefusesUnknownAndMalformedOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    const Case cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--frames", "12x"}, "--frames takes a whole number"},
        {{"--seed", "1.5"}, "--seed takes a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
