#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

using game::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "42", "--screenshot", "a.png"},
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
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot"}, "needs a value"},
        {{"--attribution"}, "needs a value"},
        {{"--attribution", "paid"}, "--attribution takes organic, non-organic or unknown"},
        {{"--attribution", "Organic"}, "--attribution takes organic, non-organic or unknown"},
        {{"--attribution-delay", "-1"}, "--attribution-delay takes seconds"},
        {{"--attribution-delay", "nan"}, "--attribution-delay takes seconds"},
        {{"--attribution-delay", "soon"}, "--attribution-delay takes seconds"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(CommandLineTest, AttributionIsOrganicUnlessSaidOtherwise) {
    using Attribution = CommandLine::Attribution;
    struct Case {
        std::vector<std::string> args;
        Attribution attribution;
        std::optional<float> delay;
    };
    const Case cases[] = {
        {{}, Attribution::Organic, std::nullopt},
        {{"--attribution", "organic"}, Attribution::Organic, std::nullopt},
        {{"--attribution", "non-organic"}, Attribution::NonOrganic, std::nullopt},
        {{"--attribution", "unknown"}, Attribution::Unknown, std::nullopt},
        {{"--attribution", "non-organic", "--attribution-delay", "2.5"}, Attribution::NonOrganic, 2.5f},
        {{"--attribution-delay", "0"}, Attribution::Organic, 0.0f},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cl = CommandLine::Parse(c.args, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->attribution, c.attribution) << ::testing::PrintToString(c.args);
        EXPECT_EQ(cl->attributionDelay, c.delay) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--attribution",
                               "--attribution-delay", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
