/*
 * Hands argument lists straight to the parser and checks its two kinds of answer: a filled-in
 * options object, or an empty result with the reason written into the caller's error string.
 * Success cases compare the parsed fields with the text that was passed. Refusal cases look for a
 * fragment of the message, so the rest of its wording can change without breaking them. The usage
 * text is searched for option names in the same way.
 */
#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

using game::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "42", "--screenshot", "a.png"},
        error);
    // A refusal stops the test here and prints the parser's reason, before the fields are read
    // from an empty result.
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
    // The number cases cover words, a minus sign, a fraction and trailing characters: "12x" must
    // be refused whole, not read as 12. Range cases sit just outside a limit, such as 121 for a
    // rate of 1 to 120. A time scale of 1.5 is refused as well, with a message that contains the
    // same fragment as the one for 0.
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
        {{"--record-frames", ""}, "--record-frames needs a folder"},
        {{"--record-seconds", "0"}, "--record-seconds takes a whole number from 1 to 3600"},
        {{"--record-rate", "121"}, "--record-rate takes a whole number from 1 to 120"},
        {{"--record-time-scale", "0"}, "--record-time-scale takes a time scale above 0"},
        {{"--record-time-scale", "1.5"}, "--record-time-scale takes a time scale above 0"},
        {{"--digest-every", "x"}, "--digest-every takes a whole number"},
        {{"--replay", ""}, "--replay needs a file"},
        {{"--record-input", "a", "--replay", "b"}, "cannot be used together"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The first argument labels a failure, so a new case needs at least one.
        EXPECT_FALSE(CommandLine::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(CommandLineTest, AttributionIsOrganicUnlessSaidOtherwise) {
    using Attribution = CommandLine::Attribution;
    struct Case {
        std::vector<std::string> args;
        Attribution attribution;
        // Empty means that no delay was given, which is not the same as a delay of 0: the last
        // case must come back as 0.0f.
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

TEST(CommandLineTest, RecordingOptionsHaveTheirDefaults) {
    std::string error;
    // An empty argument list is valid and leaves the defaults in place.
    auto plain = CommandLine::Parse({}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(plain->recordFrames.empty());
    EXPECT_EQ(plain->recordSeconds, 30);
    EXPECT_EQ(plain->recordRate, 30);
    EXPECT_FLOAT_EQ(plain->recordTimeScale, 0.08f);
    EXPECT_EQ(plain->digestEvery, 30);
    // These values all differ from the defaults checked above, so an option that was accepted but
    // not stored would show.
    auto cl = CommandLine::Parse({"--record-frames", "shots", "--record-seconds", "12", "--record-rate", "24",
                                  "--record-time-scale", "0.25", "--replay", "round.twr", "--digest-every", "10"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->recordFrames, "shots");
    EXPECT_EQ(cl->recordSeconds, 12);
    EXPECT_EQ(cl->recordRate, 24);
    EXPECT_FLOAT_EQ(cl->recordTimeScale, 0.25f);
    EXPECT_EQ(cl->replay, "round.twr");
    EXPECT_EQ(cl->digestEvery, 10);
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    std::string usage = CommandLine::Usage();
    for (const char* option :
         {"--headless", "--frames", "--data-dir", "--seed", "--attribution", "--attribution-delay",
          "--record-frames", "--record-seconds", "--record-rate", "--record-time-scale", "--record-input", "--replay", "--digest-every", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
