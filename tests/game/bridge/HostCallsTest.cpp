/*
 * Checks what leaves the game for the host: the method name and the typed arguments of each call,
 * recorded by a scripted host. Answers the host should give during start are set before Boot, and
 * recorded calls are cleared before an action whose calls are compared as a whole, because booting
 * makes calls of its own. Further tests take the host away, put another in its place, or hold a
 * call back by a switch or by the attribution status.
 */
#include "BridgeFixture.h"

#include "game/bridge/IIsViedoReady.h"
#include "game/bridge/PostAndGetIcon.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/data/SkillData.h"

#include "engine/ui/UiTest.h"

#include <cstdint>
#include <functional>

namespace bridgetest {
namespace {

using engine::HostArg;

struct NoListener : game::IIsViedoReady {
    void isReady(bool) override {}
};

// What the game sends for each of the host's methods, with the argument types the host reads.
TEST_F(BridgeTest, EveryCallGoesOutWithItsNameAndTypedArguments) {
    Boot();
    NoListener listener;
    struct Case {
        const char* what;
        // Kept as a function so that it runs inside the loop, after the earlier calls were
        // cleared.
        std::function<void()> send;
        const char* method;
        std::vector<HostArg> args;
    };
    // The luck balance goes out with the int first, the reverse of the order in which the game
    // passes the two. Vibration times are seconds in the game and whole thousandths for the host:
    // 0.2509 becomes 250, not 251, so the rest is cut off and not rounded.
    const Case cases[] = {
        {"interstitial", [] { game::AdController::ShowInterstitial(); }, "showInterstitial", {}},
        {"rewarded video",
         [] { game::AdController::ShowRewardedVideo([] {}, game::VideoRewardPos::NewFish, nullptr); },
         "showRewardedVideo",
         {HostArg{6}}},
        {"hide loading",
         [] { game::AdController::CancelShowRewardedVideo(); },
         "hideLoadingRewardVideoWindow",
         {}},
        {"readiness", [&] { game::AdController::VideoIsReady(&listener); }, "rewardVideoIsReady", {}},
        {"cancel", [] { game::AdController::CancelRewardVideo(); }, "rewardVideoCancel", {}},
        {"attribution", [] { game::AnalysisController::Delay(); }, "getAF", {}},
        {"event",
         [] { game::AnalysisController::TraceEvent("tidewick_RB_game_end", "{\"playtime\":\"35\"}"); },
         "LogEvent",
         {HostArg{std::string("tidewick_RB_game_end")}, HostArg{std::string("{\"playtime\":\"35\"}")}}},
        {"luck balance",
         [] { game::AnalysisController::TrackLuckBalance(1.25f, 100); },
         "LogEvetnForTrackLuckBalance",
         {HostArg{100}, HostArg{1.25f}}},
        {"phone offer", [] { game::CrossAndroid::PostInt(75); }, "GetKilnPostInt", {HostArg{75}}},
        {"icon address", [] { game::CrossAndroid::GetUrlForIcon(); }, "GetUrlForIcon", {}},
        {"vibration",
         [] { game::UtilsAndroid::Vibrator(0, 0.2509f, game::UtilsAndroid::IosType::SMSReceived_Vibrate); },
         "startVibrator",
         {HostArg{std::vector<int64_t>{0, 250}}, HostArg{-1}}},
    };
    for (const Case& c : cases) {
        h.host().ClearCalls();
        c.send();
        // Exactly one call per action; stopping here also keeps the index below within the list.
        ASSERT_EQ(h.host().calls().size(), 1u) << c.what;
        EXPECT_EQ(h.host().calls()[0].method, c.method) << c.what;
        EXPECT_EQ(h.host().calls()[0].args, c.args) << c.what;
    }
}

TEST_F(BridgeTest, TheBridgeObjectConnectsAndAsksForTheVersionAtStart) {
    // Has to be set before Boot, since the bridge asks for the version while it starts.
    h.host().Answer("getVersionInfo", "2.4.1_store");
    Boot();
    std::vector<game::CrossAndroid*> bridges;
    h.scene().FindObjectsOfType(bridges, true);
    ASSERT_EQ(bridges.size(), 1u);
    EXPECT_EQ(bridges[0]->gameObject()->name(), "CrossAndroidObject");
    EXPECT_EQ(h.host().CountCalls("getVersionInfo"), 1);
    EXPECT_EQ(h.host().CountCalls("getAF"), 1);
    EXPECT_TRUE(h.LogContains("CanInvoke is :True"));
    EXPECT_TRUE(h.LogContains("CheckInited ==== true"));
}

TEST_F(BridgeTest, WithoutAHostNothingIsSentAndAttributionStaysUnknown) {
    {
        // Leaves the host slot empty until the end of this block; after that the fixture's host is
        // found again.
        engine::Services noHost({}, {.host = true});
        Boot();
        game::AdController::ShowRewardedVideo([] {}, game::VideoRewardPos::Clear, nullptr);
        game::AnalysisController::TraceEvent("tidewick_RB_game_start", "");
        game::CrossAndroid::PostInt(30);
        EXPECT_EQ(game::AnalysisController::AfStatus(), game::AnalysisController::AFStatus::Unknow);
        EXPECT_FALSE(game::AnalysisController::IsNonOrganic());
        EXPECT_TRUE(h.LogContains("CanInvoke is :False"));
        EXPECT_TRUE(h.LogContains("CheckInited ==== false"));
        // The phone offer logs its depth even when nothing can hear it.
        EXPECT_TRUE(h.LogContains("PostKilnPostInt === 30"));
        // The fixture's host still exists but is out of reach, so its record must have stayed
        // empty through the boot and the calls above.
        EXPECT_TRUE(h.host().calls().empty());
    }

    // A host that turns up later is found by the next call.
    game::AdController::ShowInterstitial();
    // The game was booted without a host and is not booted again, so the absence seen at start
    // must not be remembered.
    EXPECT_EQ(h.host().CountCalls("showInterstitial"), 1);
}

TEST_F(BridgeTest, AHostInstalledInPlaceOfTheFirstTakesTheCalls) {
    Boot();
    engine::ScriptedHost other;
    {
        engine::Services inPlace({.host = &other});
        game::AdController::ShowInterstitial();
    }
    game::AdController::ShowInterstitial();
    // One call each: the one made inside the block went to the second host, the one after it back
    // to the first.
    EXPECT_EQ(other.CountCalls("showInterstitial"), 1);
    EXPECT_EQ(h.host().CountCalls("showInterstitial"), 1);
}

TEST_F(BridgeTest, VibrationSwitchedOffSendsNothing) {
    Boot();
    // Despite its name this call sets the switch.
    game::UtilsAndroid::IsVibrator(false);
    h.host().ClearCalls();
    game::UtilsAndroid::Vibrator(0, 0.5f, game::UtilsAndroid::IosType::Vibrate);
    EXPECT_EQ(h.host().CountCalls("startVibrator"), 0);
    // Reading with a default of 1 makes a missing entry fail: the 0 must really have been stored.
    EXPECT_EQ(h.store().GetInt("IsVibrator", 1), 0);
    game::UtilsAndroid::IsVibrator(true);
    game::UtilsAndroid::Vibrator(0.1f, 0.5f, game::UtilsAndroid::IosType::Vibrate);
    ASSERT_EQ(h.host().CountCalls("startVibrator"), 1);
    // The wait of 0.1 and the length of 0.5 seconds arrive as 100 and 500, in that order.
    EXPECT_EQ(std::get<std::vector<int64_t>>(h.host().LastCall("startVibrator")->args[0]),
              (std::vector<int64_t>{100, 500}));
}

TEST_F(BridgeTest, PhoneButtonShowsToNonOrganicPlayersAndSendsTheLevelsDepth) {
    // With this answer at start the player is not NonOrganic, so the button begins hidden.
    h.host().Answer("getAF", "0");
    Boot();
    EXPECT_FALSE(Active("btnPhone"));
    Callback("OnAppsFlyerReturnStatus", "1");
    // The button is looked for only after a frame has run on the new status.
    h.Step(1);
    ASSERT_TRUE(Active("btnPhone"));
    h.host().ClearCalls();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnPhone"));
    // The click sends two calls in a fixed order, the event first and the offer second.
    ASSERT_EQ(h.host().calls().size(), 2u);
    EXPECT_EQ(h.host().calls()[0].method, "LogEvent");
    EXPECT_EQ(h.host().calls()[0].args,
              (std::vector<HostArg>{std::string("tidewick_RB_luck_phone"), std::string()}));
    EXPECT_EQ(h.host().calls()[1].method, "GetKilnPostInt");
    // The depth of the line's level, not the level number.
    const int depth = game::SkillData::Instance().GetPostDeep();
    // Were the depth 1, the next check could not tell it from a level number of 1.
    EXPECT_GT(depth, 1);
    EXPECT_EQ(h.host().calls()[1].args, (std::vector<HostArg>{depth}));
}

TEST_F(BridgeTest, IconAddressIsAskedForNonOrganicPlayersOnly) {
    Boot();
    game::PostAndGetIcon* icon = game::PostAndGetIcon::Instance();
    ASSERT_NE(icon, nullptr);
    icon->PostUrlForIcon();
    EXPECT_EQ(h.host().CountCalls("GetUrlForIcon"), 0);
    Callback("OnAppsFlyerReturnStatus", "1");
    icon->PostUrlForIcon();
    // One call in total: the request made before the status changed was dropped, not kept for
    // later.
    EXPECT_EQ(h.host().CountCalls("GetUrlForIcon"), 1);
}

} // namespace
} // namespace bridgetest
