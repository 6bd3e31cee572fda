/*
 * Feeds the game the texts a host sends back and checks what each one leaves behind: an answer to
 * a listener, an attribution status, a gold hook or a log line. The game is booted before the
 * first callback in each test, and the log is cleared before each table row so that a match can
 * only come from that row's text. The attribution and luck tables boot again for each row, so a
 * result is judged from a new start and not from what the row before it set.
 */
#include "BridgeFixture.h"

#include "game/bridge/IIsViedoReady.h"
#include "game/data/BoxData.h"

#include <optional>

namespace bridgetest {
namespace {

using game::AnalysisController;
using Status = AnalysisController::AFStatus;

// Keeps the answers in order, so a test can tell one answer from none and from two.
struct Listener : game::IIsViedoReady {
    std::vector<bool> told;
    void isReady(bool ready) override { told.push_back(ready); }
};

TEST_F(BridgeTest, ReadinessAnswersReachOnlyARegisteredListener) {
    Boot();
    // Nobody asked yet: the answer changes nothing.
    Callback("RewardVideoIsReady", "True");
    Callback("RewardVideoIsReadyCall", "");

    Listener listener;
    game::AdController::VideoIsReady(&listener);
    struct Case {
        const char* method;
        const char* text;
        // Empty when the listener must hear nothing; the refused text then has to appear in the
        // log.
        std::optional<bool> told;
    };
    // Letter case and outer spaces do not matter, so " True " counts as true, while "yes" and "1"
    // are refused. An empty text means ready for RewardVideoIsReadyCall but is an error for
    // RewardVideoIsReady.
    const Case cases[] = {
        {"RewardVideoIsReady", "true", true},   {"RewardVideoIsReady", "FALSE", false},
        {"RewardVideoIsReady", " True ", true}, {"RewardVideoIsReadyCall", "", true},
        {"RewardVideoIsReady", "yes", {}},      {"RewardVideoIsReady", "", {}},
        {"RewardVideoIsReady", "1", {}},
    };
    for (const Case& c : cases) {
        listener.told.clear();
        h.ClearLog();
        Callback(c.method, c.text);
        if (c.told) {
            // Comparing with a vector of one element also fails when the answer arrives twice.
            EXPECT_EQ(listener.told, std::vector<bool>{*c.told}) << c.method << " " << c.text;
        } else {
            EXPECT_TRUE(listener.told.empty()) << c.text;
            EXPECT_TRUE(h.LogContains("RewardVideoIsReady: \"" + std::string(c.text) + "\" is not a boolean"))
                << c.text;
        }
    }
    // The listener is a local of this test, so the static pointer must not outlive it.
    game::CrossAndroid::thisIsReadyI = nullptr;
}

TEST_F(BridgeTest, AttributionCallbackTakesOnlyOne) {
    struct Case {
        const char* text;
        Status after;
        bool malformed;
    };
    // Only the integer 1 leads to NonOrganic. 0, -1 and 2 are readable and leave Unknow without a
    // log line; "1.0" and 99999999999, which does not fit 32 bits, are reported.
    const Case cases[] = {
        {"0", Status::Unknow, false},          {"-1", Status::Unknow, false},
        {"2", Status::Unknow, false},          {"1", Status::NonOrganic, false},
        {" 1", Status::NonOrganic, false},     {"one", Status::Unknow, true},
        {"1.0", Status::Unknow, true},         {"", Status::Unknow, true},
        {"99999999999", Status::Unknow, true},
    };
    for (const Case& c : cases) {
        Boot();
        h.ClearLog();
        Callback("OnAppsFlyerReturnStatus", c.text);
        EXPECT_EQ(AnalysisController::AfStatus(), c.after) << c.text;
        EXPECT_EQ(AnalysisController::IsNonOrganic(), c.after == Status::NonOrganic) << c.text;
        EXPECT_EQ(h.LogContains("OnAppsFlyerReturnStatus: \"" + std::string(c.text) + "\" is not an integer"),
                  c.malformed)
            << c.text;
    }
}

TEST_F(BridgeTest, LuckCallbackGivesTheGoldHookOnlyForItsPrize) {
    struct Case {
        const char* text;
        bool gold;
        bool malformed;
        const char* logged;
    };
    // A prize and a count joined by an underscore. "coin_500" is well formed but gives no hook;
    // "goldhook_x" names the right prize and still gives none, because its count cannot be read.
    const Case cases[] = {
        {"goldhook_1", true, false, "抽中的奖品 === goldhook    数量 ==== 1"},
        {"goldhook_25", true, false, "抽中的奖品 === goldhook    数量 ==== 25"},
        {"coin_500", false, false, "抽中的奖品 === coin    数量 ==== 500"},
        {"goldhook", false, true, nullptr},
        {"goldhook_", false, true, nullptr},
        {"goldhook_x", false, true, nullptr},
        {"", false, true, nullptr},
    };
    for (const Case& c : cases) {
        Boot();
        h.ClearLog();
        Callback("OnLuckCallBack", c.text);
        EXPECT_EQ(game::BoxData::Instance().GetIsDouble(), c.gold) << c.text;
        EXPECT_EQ(h.LogContains("OnLuckCallBack: \"" + std::string(c.text) + "\" is not"), c.malformed)
            << c.text;
        if (c.logged) {
            EXPECT_TRUE(h.LogContains(c.logged)) << c.text;
        }
    }
}

TEST_F(BridgeTest, UnknownCallbackIsReportedAndIgnored) {
    Boot();
    Callback("OpenTheVault", "now");
    EXPECT_TRUE(h.LogContains("CrossAndroid: unknown host callback OpenTheVault"));
}

// A host that sends a megabyte of garbage with line breaks in it must not fill the log or
// write lines of its own into it.
TEST_F(BridgeTest, MalformedTextsAreLoggedAsShortEscapedExcerpts) {
    Boot();
    // The first part is 20 bytes long, so with 1048576 filler bytes the log has to state 1048596.
    const std::string garbage = "x\nERROR forged line\n" + std::string(1 << 20, 'y');
    const char* callbacks[] = {"RewardVideoIsReady", "OnAppsFlyerReturnStatus", "OnLuckCallBack",
                               "GetUrlForIconCallBack"};
    for (const char* method : callbacks) {
        h.ClearLog();
        Callback(method, garbage);
        bool reported = false;
        for (const std::string& line : h.logLines()) {
            EXPECT_LT(line.size(), 400u) << method;
            EXPECT_EQ(line.find('\n'), std::string::npos) << method;
            EXPECT_NE(line.find("ERROR forged line"), 0u) << method;
            reported |= line.find("x\\nERROR forged line\\nyyy") != std::string::npos &&
                        line.find("(1048596 bytes)") != std::string::npos;
        }
        EXPECT_TRUE(reported) << method;
    }
    h.ClearLog();
    Callback(garbage, "text");
    // Without this check the loop below would pass on an empty log.
    ASSERT_FALSE(h.logLines().empty());
    for (const std::string& line : h.logLines()) EXPECT_LT(line.size(), 400u);
    EXPECT_TRUE(h.LogContains("unknown host callback x\\nERROR"));
}

} // namespace
} // namespace bridgetest
