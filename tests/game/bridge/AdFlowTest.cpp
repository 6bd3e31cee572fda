/*
 * Drives rewarded-video requests and the loading overlays on the booted scene, with the test
 * playing the host by sending callbacks by name. Requests go out through Outcome, whose counters
 * show which of the two actions ran, and the scripted host records the calls the game made. The
 * overlay tests step time to just short of a limit and then just past it, so each wait is pinned
 * within a fraction of a second.
 */
#include "BridgeFixture.h"

#include "game/bridge/ADLoading.h"
#include "game/bridge/AdCoolDown.h"
#include "game/bridge/CashLoadingManager.h"

#include "engine/core/Time.h"
#include "engine/ui/UiTest.h"

namespace bridgetest {
namespace {

using game::AdController;
using game::VideoRewardPos;

/// Counts how often a request's outcomes ran.
struct Outcome {
    int paid = 0;
    int failed = 0;
    // Both actions capture this object by pointer, so an Outcome has to stay in place for as long
    // as a callback may still run them.
    void Ask(VideoRewardPos placement = VideoRewardPos::Clear, bool withFail = true) {
        AdController::ShowRewardedVideo([this] { ++paid; }, placement,
                                        withFail ? std::function<void()>([this] { ++failed; }) : nullptr);
    }
};

// Boots the scene before each test, because BridgeTest's own SetUp is empty and leaves booting to
// the test.
class AdFlowTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Boot();
    }
};

TEST_F(AdFlowTest, CompletedVideoPaysOnceAndStartsTheCoolDown) {
    Outcome o;
    o.Ask(VideoRewardPos::Offline);
    EXPECT_EQ(std::get<int>(h.host().LastCall("showRewardedVideo")->args.at(0)), 4);
    Callback("WatchRewardVideoComplete", "");
    // A repeated completion for the same request finds the action already used up, so paid stays
    // at 1.
    Callback("WatchRewardVideoComplete", "");
    EXPECT_EQ(o.paid, 1);
    EXPECT_EQ(o.failed, 0);
    EXPECT_FALSE(AdController::watchCompletedActionSelf);

    engine::GameObject* holder = engine::GameObject::Find("ADControllerSrot");
    ASSERT_NE(holder, nullptr);
    game::AdCoolDown* coolDown = holder->GetComponent<game::AdCoolDown>();
    ASSERT_NE(coolDown, nullptr);
    EXPECT_TRUE(coolDown->running());
    h.StepSeconds(61);
    EXPECT_FALSE(coolDown->running());
}

TEST_F(AdFlowTest, FailedVideoRunsOnlyTheFailureAndNothingAfter) {
    Outcome o;
    o.Ask();
    Callback("WatchRewardVideoFail", "");
    // The failure settles the request for both actions, so a completion that follows it has
    // nothing left to pay.
    Callback("WatchRewardVideoComplete", "");
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.paid, 0);
}

TEST_F(AdFlowTest, ASecondRequestTakesOverTheFirst) {
    Outcome first, second;
    first.Ask(VideoRewardPos::RewardCoin);
    second.Ask(VideoRewardPos::Power);
    // Both requests reached the host, but a single completion runs only the action of the latest
    // one.
    Callback("WatchRewardVideoComplete", "");
    EXPECT_EQ(first.paid, 0);
    EXPECT_EQ(second.paid, 1);
    EXPECT_EQ(h.host().CountCalls("showRewardedVideo"), 2);
}

TEST_F(AdFlowTest, AnActionMayAskForTheNextVideo) {
    Outcome next;
    AdController::ShowRewardedVideo([&] { next.Ask(); }, VideoRewardPos::NewFish, nullptr);
    // The first completion runs an action that files a new request from inside itself, and the
    // second completion pays that one. Clearing the stored action after running it, instead of
    // before, would wipe the new request and leave next.paid at 0.
    Callback("WatchRewardVideoComplete", "");
    Callback("WatchRewardVideoComplete", "");
    EXPECT_EQ(next.paid, 1);
}

TEST_F(AdFlowTest, LoadingOverlayFollowsTheHostAndCancelKeepsTheReward) {
    Outcome o;
    o.Ask();
    Callback("ShowLoadingRewardVideoWindow", "");
    EXPECT_TRUE(Active("loadingObj"));
    Callback("HideLoadingRewardVideoWindow", "");
    EXPECT_FALSE(Active("loadingObj"));

    Callback("ShowLoadingRewardVideoWindow", "");
    h.host().ClearCalls();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "loadingObj/closs"));
    EXPECT_FALSE(Active("loadingObj"));
    EXPECT_EQ(h.host().CountCalls("rewardVideoCancel"), 1);
    // The host may still report the video watched: it pays.
    Callback("WatchRewardVideoComplete", "");
    EXPECT_EQ(o.paid, 1);
}

TEST_F(AdFlowTest, StuckLoadingTurnsIntoTheFailureNoticeAfterFifteenGameSeconds) {
    Outcome o;
    o.Ask();
    Callback("ShowLoadingRewardVideoWindow", "");
    // Paused time does not count.
    engine::Time::timeScale = 0;
    // Twenty seconds is more than the limit of fifteen, so an overlay timed by real time would be
    // gone here.
    h.StepSeconds(20);
    EXPECT_TRUE(Active("loadingObj"));
    engine::Time::timeScale = 1;
    h.StepSeconds(14.8f);
    EXPECT_TRUE(Active("loadingObj"));
    EXPECT_EQ(h.host().CountCalls("hideLoadingRewardVideoWindow"), 0);
    // 14.8 + 0.4 = 15.2 s of running time crosses the limit. The notice that takes over is still
    // up 1.8 s later and gone 0.4 s after that, so it lasts about two seconds.
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active("loadingObj"));
    EXPECT_TRUE(Active("failObj"));
    EXPECT_EQ(h.host().CountCalls("hideLoadingRewardVideoWindow"), 1);
    h.StepSeconds(1.8f);
    EXPECT_TRUE(Active("failObj"));
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active("failObj"));
    // The timeout alone settles nothing: neither action has run.
    EXPECT_EQ(o.paid + o.failed, 0);
}

TEST_F(AdFlowTest, CashOverlayWaitsThirteenSecondsForAHostThatNeverAnswers) {
    game::CashLoadingManager* cash = game::CashLoadingManager::Instance();
    ASSERT_NE(cash, nullptr);
    cash->Show();
    EXPECT_TRUE(Active("adLoading"));
    h.StepSeconds(12.8f);
    EXPECT_TRUE(Active("adLoading"));
    EXPECT_FALSE(Active("adFail"));
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active("adLoading"));
    EXPECT_TRUE(Active("adFail"));
    h.StepSeconds(1.8f);
    EXPECT_TRUE(Active("adFail"));
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active("adFail"));
}

TEST_F(AdFlowTest, CashOverlayAfterTheVideoStaysBrieflyAndClearsAFailureNotice) {
    game::CashLoadingManager* cash = game::CashLoadingManager::Instance();
    cash->Show();
    // 13.5 s is past the thirteen-second wait but within the notice's two seconds or so, so
    // ShowBack meets a notice that is still up.
    h.StepSeconds(13.5f);
    ASSERT_TRUE(Active("adFail"));
    cash->ShowBack();
    EXPECT_FALSE(Active("adLoading"));
    EXPECT_FALSE(Active("adFail"));
    EXPECT_TRUE(Active("adLoadingBack"));
    h.StepSeconds(1.4f);
    EXPECT_TRUE(Active("adLoadingBack"));
    h.StepSeconds(0.2f);
    EXPECT_FALSE(Active("adLoadingBack"));
}

} // namespace
} // namespace bridgetest
