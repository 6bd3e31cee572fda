/*
 * Runs the game scene on a DesktopHost and checks both directions of the traffic between them. Ad
 * requests and analytics go out through AdController and AnalysisController; the host answers with
 * panels in the scene, outcome callbacks, an attribution status, log lines or a camera shake.
 * Start must come first in each test, because it puts the host in the service slot before the
 * scene boots. Waiting is done by stepping the harness, so the checks depend on the seconds added
 * up since an ad or a video began.
 */
#include "BridgeFixture.h"

#include "game/bridge/DesktopHost.h"
#include "game/data/BoxData.h"
#include "game/economy/MoneyData.h"
#include "game/hook/HookCamera.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "tests/game/SettledTaps.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace bridgetest {
namespace {

using game::AnalysisController;
using game::DesktopHost;
using Status = AnalysisController::AFStatus;

class DesktopHostTest : public BridgeTest {
protected:
    void Start(DesktopHost::Settings settings = {}) {
        // The new host takes the slot before the one it replaces goes, as a restart would.
        auto next = std::make_unique<DesktopHost>(std::move(settings));
        // emplace ends the previous override before it makes the new one, so by the time the next
        // line deletes the old host, the slot no longer points to it.
        inPlaceOfTheScripted.emplace(engine::ServiceSet{.host = next.get()});
        desktop = std::move(next);
        Boot();
    }
    // Replaces the game scene with an empty one while the host still exists; the fixture's members
    // are destroyed only after TearDown.
    void TearDown() override { h.Boot([](engine::Scene&) {}); }
    std::string Text(const char* path) { return engine::UiTest::TextOf(h.scene(), path); }

    // Declared before the override that holds a raw pointer to it. Members are destroyed in
    // reverse order, so the slot is given back before the host goes.
    std::unique_ptr<DesktopHost> desktop;
    /// The desktop host in the harness's host slot, once started; the scripted one comes back after.
    std::optional<engine::Services> inPlaceOfTheScripted;
};

TEST_F(DesktopHostTest, InterstitialsWaitForTheFourthRoundThenComeAtMostEveryNinetySeconds) {
    Start();
    for (int round = 1; round <= 3; ++round) {
        game::AdController::ShowInterstitial();
        h.Step(1);
        EXPECT_FALSE(desktop->interstitialShowing()) << round;
    }
    game::AdController::ShowInterstitial();
    h.Step(1);
    ASSERT_TRUE(desktop->interstitialShowing());
    EXPECT_TRUE(Active("hostInterstitial"));
    engine::Button* close = engine::GameObject::Find("btnCloseAd")->GetComponent<engine::Button>();
    EXPECT_FALSE(close->interactable);
    EXPECT_EQ(Text("hostInterstitial/Text"), "Advertisement\nclose in 5");
    // During the countdown the host itself refuses to close, not just the button.
    EXPECT_FALSE(desktop->CloseInterstitial());
    h.StepSeconds(5.1f);
    EXPECT_TRUE(close->interactable);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnCloseAd"));
    EXPECT_FALSE(desktop->interstitialShowing());
    EXPECT_FALSE(Active("hostInterstitial"));

    // Within ninety seconds of the last one, rounds end without an interstitial.
    h.StepSeconds(80);
    // About 85 s after the interstitial appeared (5.1 + 80), still inside the ninety.
    game::AdController::ShowInterstitial();
    EXPECT_FALSE(desktop->interstitialShowing());
    h.StepSeconds(5.5f);
    // Now about 90.6 s since it appeared but only 85.5 s since it was closed: the gap is measured
    // from the showing.
    game::AdController::ShowInterstitial();
    EXPECT_TRUE(desktop->interstitialShowing());
    EXPECT_EQ(desktop->interstitialsShown(), 2);
    // Refused rounds count as well: three at first, the one shown, one refused and the last make
    // six.
    EXPECT_EQ(h.store().GetInt(DesktopHost::kRoundsKey, 0), 6);
}

TEST_F(DesktopHostTest, NoInterstitialWithinAMinuteOfAnyVideo) {
    Start();
    // Uses up the three opening rounds, so that from here on a refusal can't come from the round
    // count.
    for (int round = 1; round <= 3; ++round) game::AdController::ShowInterstitial();
    struct Case {
        const char* how;
        bool skipped;
    };
    for (const Case& c : {Case{"watched", false}, Case{"skipped", true}}) {
        SCOPED_TRACE(c.how);
        int outcomes = 0;
        // Both callbacks feed one counter, so the wait below ends on a reward and on a failure
        // alike.
        game::AdController::ShowRewardedVideo([&] { ++outcomes; }, game::VideoRewardPos::Clear,
                                              [&] { ++outcomes; });
        h.StepSeconds(1.5f);
        if (c.skipped) {
            ASSERT_TRUE(engine::UiTest::Click(h.scene(), "hostVideo/btnSkip"));
        }
        ASSERT_TRUE(h.StepUntil([&] { return outcomes == 1; }, 10));
        // The round ends right after the video: no interstitial.
        game::AdController::ShowInterstitial();
        h.Step();
        EXPECT_FALSE(desktop->interstitialShowing());
        h.StepSeconds(55);
        // 55 s after the video, inside the minute. In the watched case no interstitial has been
        // shown yet, so the video alone holds this one back.
        game::AdController::ShowInterstitial();
        EXPECT_FALSE(desktop->interstitialShowing());
        // A minute on, and more than the gap since the last interstitial, it shows again.
        h.StepSeconds(40);
        // 55 + 40 = 95 s after the video. In the skipped case the previous interstitial is over
        // 100 s old by now, so both limits have passed.
        game::AdController::ShowInterstitial();
        EXPECT_TRUE(desktop->interstitialShowing());
        h.StepSeconds(5.1f);
        // Clears the screen for the next case's video, whose skip button has to be clicked.
        ASSERT_TRUE(desktop->CloseInterstitial());
    }
}

TEST_F(DesktopHostTest, TheRoundCountOutlivesARestart) {
    Start();
    for (int round = 1; round <= 3; ++round) game::AdController::ShowInterstitial();
    h.Restart();
    h.Step(2);
    // Three rounds before the restart and this one make four, the first that may show an
    // interstitial.
    game::AdController::ShowInterstitial();
    EXPECT_TRUE(desktop->interstitialShowing());
}

TEST_F(DesktopHostTest, RewardedVideoLoadsPlaysWithACountdownAndPaysOnce) {
    Start();
    int paid = 0, failed = 0;
    game::AdController::ShowRewardedVideo([&] { ++paid; }, game::VideoRewardPos::Clear, [&] { ++failed; });
    h.Step(2);
    EXPECT_TRUE(Active("loadingObj"));
    // Loading is over within 0.7 s, and the video has then run for less than a second, so it still
    // shows 5.
    h.StepSeconds(0.7f);
    EXPECT_FALSE(Active("loadingObj"));
    ASSERT_TRUE(Active("hostVideo"));
    EXPECT_EQ(Text("hostVideo/Text"), "Video ad\n5");
    // At least 2.2 of the five seconds are gone, and what is left is shown as 3.
    h.StepSeconds(2.2f);
    EXPECT_EQ(Text("hostVideo/Text"), "Video ad\n3");
    EXPECT_EQ(paid, 0);
    h.StepSeconds(3);
    EXPECT_FALSE(Active("hostVideo"));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    // Longer than a whole video, so a second payment from the same one would show up here.
    h.StepSeconds(6);
    EXPECT_EQ(paid, 1);
}

TEST_F(DesktopHostTest, SkippingTheVideoReportsAFailure) {
    Start();
    int paid = 0, failed = 0;
    game::AdController::ShowRewardedVideo([&] { ++paid; }, game::VideoRewardPos::RewardCash,
                                          [&] { ++failed; });
    h.StepSeconds(1.5f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "hostVideo/btnSkip"));
    h.Step(2);
    EXPECT_FALSE(Active("hostVideo"));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
    // Outlasts the full five seconds: a countdown still running after the skip would pay in this
    // time.
    h.StepSeconds(6);
    EXPECT_EQ(paid, 0);
}

TEST_F(DesktopHostTest, ASkippedVideoLeavesItsDialogUpOnItsBackdropAndPaysNothing) {
    Start();
    struct Case {
        game::PopUIEnum id;
        const char* adButton;
    };
    // Each dialog is paired with the scene path of the button that starts its video.
    const Case cases[] = {{game::PopUIEnum::offline, "Offline/doubleClick"},
                          {game::PopUIEnum::repower, "RePower/click"},
                          {game::PopUIEnum::BoxCoin, "BoxCoin/click"},
                          {game::PopUIEnum::goldHook, "GoldHook/click"},
                          {game::PopUIEnum::rewardCash, "rewardCash/click"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adButton);
        game::PopUIManager::Instance()->ShowUI(c.id);
        game::PopUIBase* dialog = game::PopUIManager::Instance()->Find(c.id);
        // Balances are read once the dialog is up and before the tap, so a change can only come
        // from the video or what follows it.
        const int64_t coins = game::MoneyData::Instance()->GetMoney();
        const float cash = game::MoneyData::Instance()->GetGoldMoney();
        ASSERT_TRUE(gametest::SettledClick(h, c.adButton));
        ASSERT_TRUE(h.StepUntil([&] { return Active("hostVideo"); }, 4));
        h.StepSeconds(1);
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "hostVideo/btnSkip"));
        // Gives the failure time to reach the dialog, which could otherwise still close after the
        // checks.
        h.StepSeconds(2);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_TRUE(Active("PopUI")) << "the dialog lost its backdrop";
        EXPECT_EQ(game::MoneyData::Instance()->GetMoney(), coins);
        EXPECT_EQ(game::MoneyData::Instance()->GetGoldMoney(), cash);
        // The dialog is still open after a skip, so it has to be closed by hand before the next
        // case shows its own.
        dialog->HiddenUI();
        h.StepSeconds(1);
    }
}

TEST_F(DesktopHostTest, AGameThatGivesUpWaitingGetsNoOutcome) {
    Start();
    int outcomes = 0;
    game::AdController::ShowRewardedVideo([&] { ++outcomes; }, game::VideoRewardPos::Power,
                                          [&] { ++outcomes; });
    h.Step(2);
    // Two frames in, the video is still loading, so this click leaves the wait before anything has
    // played.
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "loadingObj/closs"));
    // Loading and playing take under 6 s together, so an abandoned video that still ran would have
    // reported by now.
    h.StepSeconds(7);
    EXPECT_FALSE(desktop->videoRunning());
    EXPECT_FALSE(Active("hostVideo"));
    EXPECT_EQ(outcomes, 0);
}

TEST_F(DesktopHostTest, AttributionComesFromTheSetting) {
    struct Case {
        Status setting;
        Status atStart;
    };
    // Only NonOrganic shows up as a status at start; an Organic setting leaves the game at Unknow.
    // The Unknow case comes after the promoted one, so it also shows that a new Boot doesn't carry
    // the earlier status over.
    const Case cases[] = {
        {Status::Organic, Status::Unknow},
        {Status::NonOrganic, Status::NonOrganic},
        {Status::Unknow, Status::Unknow},
    };
    for (const Case& c : cases) {
        DesktopHost::Settings settings;
        settings.attribution = c.setting;
        Start(settings);
        // A host only ever promotes a player through its answer at start.
        EXPECT_EQ(AnalysisController::AfStatus(), c.atStart) << static_cast<int>(c.setting);
        EXPECT_EQ(AnalysisController::IsNonOrganic(), c.setting == Status::NonOrganic);
    }
}

TEST_F(DesktopHostTest, LateAttributionArrivesThroughTheCallback) {
    DesktopHost::Settings settings;
    settings.attribution = Status::NonOrganic;
    settings.lateAttributionSeconds = 3;
    Start(settings);
    // With a delay set, the answer at start doesn't promote the player yet.
    EXPECT_FALSE(AnalysisController::IsNonOrganic());
    h.StepSeconds(2.5f);
    EXPECT_FALSE(AnalysisController::IsNonOrganic());
    // Moves from about 2.5 s to 3.5 s, across the delay of 3 s.
    h.StepSeconds(1);
    EXPECT_TRUE(AnalysisController::IsNonOrganic());
    // The late status is also written to the store, not just held in memory.
    EXPECT_EQ(h.store().GetInt("tidewick_RB_af_status", 0), 1);
}

TEST_F(DesktopHostTest, AnalyticsAreAppendedAsJsonLines) {
    // The process id in the name keeps test runs going on at the same time from writing to one
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tidewick-analytics-" + std::to_string(::getpid()) + ".jsonl");
    // The host appends, so lines left in a file of this name would upset the count below.
    std::filesystem::remove(file);
    DesktopHost::Settings settings;
    settings.eventsFile = file.string();
    Start(settings);
    AnalysisController::TraceEvent("tidewick_RB_game_end",
                                   AnalysisController::EventParams{{"playtime", "35"}});
    AnalysisController::TraceEvent("tidewick_RB_luck_box", "");
    AnalysisController::TrackLuckBalance(1.25f, 100);

    // The host is still running while the file is read, so each line must have reached the file by
    // the time its call returned.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // Each line is parsed by itself, and parse throws on malformed text, so a record split over
    // two lines fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    std::filesystem::remove(file);
    // Exactly three also means that booting the scene wrote no events of its own. It must be an
    // ASSERT, as the checks below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "tidewick_RB_game_end");
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"playtime", "35"}}));
    EXPECT_EQ(lines[1]["event"], "tidewick_RB_luck_box");
    // Text parameters stay a JSON string, even when empty, while a parameter map becomes an
    // object.
    EXPECT_EQ(lines[1]["params"], "");
    // The balance record has its own event name and keeps its values at the top level instead of
    // under params.
    EXPECT_EQ(lines[2]["event"], "LogEvetnForTrackLuckBalance");
    EXPECT_EQ(lines[2]["j"], 100);
    EXPECT_FLOAT_EQ(lines[2]["balance"].get<float>(), 1.25f);
}

TEST_F(DesktopHostTest, AVibrationShakesTheCameraOfTheRunningScene) {
    Start();
    // The camera's view (its child) moves while it shakes, and rests at zero otherwise.
    auto shakes = [this] {
        // Looked up on each call, because a restart builds a new camera and a pointer from the old
        // scene would be stale.
        engine::Transform* view = game::HookCamera::Instance()->transform()->GetChild(0);
        EXPECT_EQ(view->localPosition(), engine::Vector3{});
        desktop->Call("startVibrator", {std::vector<std::int64_t>{0, 200}});
        bool moved = false;
        // One frame off zero is enough: the shake may pass through rest, so a single look could
        // miss it.
        for (int i = 0; i < 20; ++i) {
            h.Step();
            moved = moved || view->localPosition().sqrMagnitude() > 0;
        }
        // Lets the shake run out before the caller goes on to restart the scene.
        h.Step(30);
        return moved;
    };
    EXPECT_TRUE(shakes());
    // After a restart the new scene's camera shakes; the old one is no longer heard.
    h.Restart();
    h.Step(2);
    EXPECT_TRUE(shakes());
}

TEST_F(DesktopHostTest, PhoneOfferShowsAPanelWhoseLuckGivesTheGoldHook) {
    DesktopHost::Settings settings;
    settings.attribution = Status::NonOrganic;
    Start(settings);
    h.Step(2);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnPhone"));
    h.Step(1);
    ASSERT_TRUE(desktop->phonePanelShowing());
    // Looks only for the unit, so the test doesn't depend on the number shown before it.
    EXPECT_NE(Text("hostPhone/Text").find(" m"), std::string::npos);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnLuck"));
    h.Step(2);
    EXPECT_FALSE(desktop->phonePanelShowing());
    // The luck button's answer has travelled from the host's panel back into the game, where it
    // sets the flag for a double cast.
    EXPECT_TRUE(game::BoxData::Instance().GetIsDouble());
}

} // namespace
} // namespace bridgetest
