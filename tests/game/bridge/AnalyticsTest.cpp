/*
 * Checks what analytics hands to the host: the JSON text of event parameters, the install status
 * with its channel event, and the cash balance. Most tests boot the scene, trigger a change and
 * read the events back by name from the scripted host's recorded calls. A scripted getAF answer
 * has to be in place before Boot, because the game asks for it while starting.
 */
#include "BridgeFixture.h"

#include "game/bridge/EventName.h"
#include "game/bridge/FackAF.h"
#include "game/economy/MoneyData.h"
#include "game/economy/MoneyManager.h"

namespace bridgetest {
namespace {

using game::AnalysisController;
using Status = AnalysisController::AFStatus;

TEST(EventPayloadTest, ParametersTravelAsCompactEscapedJsonInTheirOrder) {
    struct Case {
        AnalysisController::EventParams params;
        const char* json;
    };
    // The parameters keep the order they were given in: "lenth", "strength", "earning" is not
    // alphabetical, so a container that sorts its keys would fail here. Keys are escaped the same
    // way as values.
    const Case cases[] = {
        {{{"playtime", "35"}}, R"({"playtime":"35"})"},
        {{{"lenth", "10"}, {"strength", "3"}, {"earning", "1"}},
         R"({"lenth":"10","strength":"3","earning":"1"})"},
        {{{"name", "a\"b\\c\n}"}}, R"({"name":"a\"b\\c\n}"})"},
        {{{"k\"ey", "\x01"}}, R"({"k\"ey":"\u0001"})"},
        {{{"who", "渔夫"}}, "{\"who\":\"渔夫\"}"},
        // Bytes that are not text are replaced, not allowed to break the object.
        {{{"bad", "\xff"}}, "{\"bad\":\"\xEF\xBF\xBD\"}"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalysisController::ToJson(c.params), c.json);
}

TEST_F(BridgeTest, EventWithoutParametersSendsAnEmptyText) {
    Boot();
    // The explicit EventParams{} selects the overload for parameters over the one that takes text.
    // An empty list gives "" and not "{}".
    AnalysisController::TraceEvent(game::EventName::gameStart, AnalysisController::EventParams{});
    EXPECT_EQ(Events("tidewick_RB_game_start"), std::vector<std::string>{""});
    EXPECT_EQ(game::EventName::LevelUp(10), "tidewick_RB_game_lv10");
}

TEST_F(BridgeTest, NonOrganicAnswerAtStartSendsTheChannelEventOncePerInstallation) {
    h.host().Answer("getAF", "1");
    Boot();
    EXPECT_EQ(AnalysisController::AfStatus(), Status::NonOrganic);
    EXPECT_TRUE(AnalysisController::IsNonOrganic());
    EXPECT_EQ(Events("tidewick_RB_af_channel"), std::vector<std::string>{R"({"af_status":"1"})"});
    EXPECT_EQ(h.store().GetInt("tidewick_RB_af_status", 0), 1);
    EXPECT_TRUE(h.LogContains("GetAF Function Start And Value == NonOrganic"));
    EXPECT_TRUE(h.LogContains("DoOnAFStatusChanged == "));

    // With the calls cleared, the list below holds only what the second start sends. The status
    // comes back as NonOrganic, yet the channel event is not repeated.
    h.host().ClearCalls();
    h.Restart();
    h.Step(2);
    EXPECT_EQ(AnalysisController::AfStatus(), Status::NonOrganic);
    EXPECT_TRUE(Events("tidewick_RB_af_channel").empty());
}

TEST_F(BridgeTest, OrganicOrUnreadableAnswersChangeNothing) {
    // "0", "-1" and "2" are readable numbers and "maybe" is not, but all four leave the status at
    // Unknow. Even the Organic answer is not taken over at start.
    for (const char* answer : {"0", "-1", "2", "maybe"}) {
        h.host().Answer("getAF", answer);
        h.host().ClearCalls();
        Boot();
        EXPECT_EQ(AnalysisController::AfStatus(), Status::Unknow) << answer;
        EXPECT_FALSE(AnalysisController::IsNonOrganic()) << answer;
        EXPECT_TRUE(Events("tidewick_RB_af_channel").empty()) << answer;
        EXPECT_TRUE(h.LogContains("GetAF Function Start And Value == Unknow")) << answer;
    }
    EXPECT_EQ(h.store().GetInt("tidewick_RB_af_status", 0), 0);
}

TEST_F(BridgeTest, StatusChangeRaisesTheNoticeBeforeTheEvent) {
    Boot();
    h.host().ClearCalls();
    std::vector<std::string> order;
    // Each notice writes down how many LogEvent calls existed when it ran. "notice 0" proves that
    // it came before the channel event, and "notice 1" that the event had gone out by the next
    // change. Setting Organic a second time is no change, so it adds no entry.
    AnalysisController::OnAFStatusChanged.push_back(
        [&] { order.push_back("notice " + std::to_string(h.host().CountCalls("LogEvent"))); });
    AnalysisController::AfStatus(Status::Organic);
    AnalysisController::AfStatus(Status::Organic);
    AnalysisController::AfStatus(Status::NonOrganic);
    EXPECT_EQ(order, (std::vector<std::string>{"notice 0", "notice 1"}));
    // Only the first change ever is reported, with the status it changed to.
    EXPECT_EQ(Events("tidewick_RB_af_channel"), std::vector<std::string>{R"({"af_status":"0"})"});
}

TEST_F(BridgeTest, DeveloperSwitchTurnsTheCashFeaturesOnAndOff) {
    Boot();
    game::FackAF* fake = h.scene().FindObjectOfType<game::FackAF>();
    ASSERT_NE(fake, nullptr);
    int on = 0, off = 0;
    AnalysisController::OnAFStatusChanged.push_back([&] { ++on; });
    AnalysisController::OffAFStatusChanged.push_back([&] { ++off; });
    fake->isAF = true;
    // Setting the field is not enough by itself; the test gives the component a frame to act on
    // it.
    h.Step(1);
    EXPECT_TRUE(AnalysisController::IsNonOrganic());
    EXPECT_EQ(AnalysisController::AfStatus(), Status::NonOrganic);
    EXPECT_EQ(on, 2); // the switch's own notice and the status change
    fake->isAF = false;
    h.Step(1);
    EXPECT_FALSE(AnalysisController::IsNonOrganic());
    EXPECT_EQ(AnalysisController::AfStatus(), Status::Organic);
    EXPECT_EQ(off, 1);
}

TEST_F(BridgeTest, CashCreditReportsTheNewBalanceTwice) {
    Boot();
    // 1.0 + 0.25 = 1.25 is exact in binary floating point, so both the text "1.25" and the float
    // argument below can be compared for equality.
    game::MoneyData::Instance()->SetGoldMoney(1.0f);
    h.host().ClearCalls();
    game::MoneyManager::Instance()->CallBackAGoldMoney(0.25f);
    EXPECT_EQ(Events("tidewick_RB_luck_balance"), std::vector<std::string>{R"({"balance":"1.25"})"});
    const auto* track = h.host().LastCall("LogEvetnForTrackLuckBalance");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->args, (std::vector<engine::HostArg>{100, 1.25f}));
}

} // namespace
} // namespace bridgetest
