// A fresh player's first day, hint by hint: each hint points at something on the screen, its
// words lie inside the screen and off that thing, its hand moves (also while the game is
// paused), and it goes away once the player has done what it asks.
#include "game/bridge/CrossAndroid.h"
#include "game/core/MainControl.h"
#include "game/economy/MoneyManager.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchedFishes.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/GuideHint.h"
#include "game/ui/screens/GuideSwipToCollect.h"
#include "tests/game/SettledTaps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace game;

// Holds what both tests share: the harness, the geometry checks and the moves a player makes. Each
// test is one long day in which a step needs the ones before it. An ASSERT in a helper leaves only
// that helper, so the test plays on after it and later failures may just follow from the first.
class FirstDay : public ::testing::Test {
protected:
    // The asset roots are in place before Boot builds the scene. Boot itself is left to the tests,
    // since the second one must script the host's answer first.
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    }
    void Boot() {
        h.Boot(BuildGameScene);
        h.Step(2);
    }
    static GameState State() { return MainControl::Instance().gameState(); }
    bool Active(const char* name) {
        const engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    engine::Rect Screen() const {
        return {0, 0, float(h.options().screenWidth), float(h.options().screenHeight)};
    }
    // Allows half a pixel on each side: against an outer box ending at 1080, an inner one ending
    // at 1080.4 is inside and one ending at 1081 is not.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.xMax() <= outer.xMax() + 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
    static engine::Rect ScreenRectOf(const engine::GameObject* go) {
        return engine::RectTransform::Get(go)->ScreenRect();
    }
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x 100
    // and one starting at x 100 are apart.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }

    /// The hand of `hint` is somewhere else a fifth of a second of real time later.
    void ExpectTheHandMoves(const char* hint, const engine::GameObject* hand) {
        // Adds the movement across to the movement up or down: 1.5 and 1 pixels make 2.5 and pass
        // the limit of 2. StepSeconds runs the harness on, so callers read their other boxes
        // before calling this.
        const engine::Vector2 before = ScreenRectOf(hand).center();
        h.StepSeconds(0.2f);
        const engine::Vector2 after = ScreenRectOf(hand).center();
        EXPECT_GT(std::fabs(after.x - before.x) + std::fabs(after.y - before.y), 2)
            << hint << "'s hand stands still";
    }

    /// A pointing hint is up, on its target, its words inside the screen and off the target.
    void ExpectPointingHint(const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Active(name)) << name << " is not shown";
        const GuideHint* hint = engine::GameObject::Find(name)->GetComponent<GuideHint>();
        ASSERT_NE(hint, nullptr);
        const engine::GameObject* target = hint->TargetObject();
        ASSERT_NE(target, nullptr) << name << " points at nothing shown";
        // The boxes of the target, the words and the hand are read without a frame in between, so
        // they belong to one moment. The words must stay clear of the target, while the hand must
        // touch it.
        const engine::Rect targetBox = ScreenRectOf(target);
        EXPECT_TRUE(Inside(targetBox, Screen())) << name << "'s target is off the screen";
        const engine::Rect words = ScreenRectOf(hint->bubble.get());
        EXPECT_TRUE(Inside(words, Screen())) << name << "'s words are cut at the screen's edge";
        EXPECT_FALSE(Overlap(words, targetBox)) << name << "'s words cover its target";
        const engine::Rect hand = ScreenRectOf(hint->hand.get());
        EXPECT_TRUE(Overlap(hand, targetBox)) << name << "'s hand does not point at its target";
        ExpectTheHandMoves(name, hint->hand.get());
    }

    /// A paused-cast hint is up over the hook, its words inside the screen and off the hook.
    void ExpectPausedHint(const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Active(name));
        EXPECT_EQ(engine::Time::timeScale, 0);
        const GuideSwipToCollect* hint = engine::GameObject::Find(name)->GetComponent<GuideSwipToCollect>();
        ASSERT_NE(hint, nullptr);
        // The hook lives in the world and the hint on the canvas, so the hook is brought to screen
        // pixels before the two are compared.
        const engine::Vector3 hook =
            engine::Camera::main()->WorldToScreenPoint(Hook::HookTransform->position());
        const engine::Rect target = hint->rtf->ScreenRect();
        EXPECT_TRUE(target.Contains({hook.x, hook.y})) << name << "'s target is not on the hook";
        EXPECT_TRUE(Screen().Contains({hook.x, hook.y})) << "the hook is off the screen";
        const engine::Rect words = ScreenRectOf(hint->bubble.get());
        EXPECT_TRUE(Inside(words, Screen())) << name << "'s words are cut at the screen's edge";
        EXPECT_FALSE(Overlap(words, target)) << name << "'s words cover the hook";
        ExpectTheHandMoves(name, hint->hand.get());
        // The hand check has just stepped the harness by 0.2 seconds. The pause must outlast that,
        // so the hand has to move without the game's scaled time.
        EXPECT_EQ(engine::Time::timeScale, 0) << "the hand moved the game on";
    }

    /// Swipes sideways from the hook, as the hint asks.
    void SwipeFromTheHook() {
        const engine::Vector3 hook =
            engine::Camera::main()->WorldToScreenPoint(Hook::HookTransform->position());
        h.Drag({hook.x, hook.y}, {hook.x + 300, hook.y - 40}, 0.3f);
    }

    /// Steers the hook from side to side until the round's catch is paid out.
    void FishUntilThePayout() {
        ASSERT_TRUE(gametest::SteerUntilThePayout(h, 900));
        gametest::WaitForDialogsToSettle(h);
    }

    /// Taps whichever of `exits` is shown until the round is over.
    void LeaveTheDialogs(std::initializer_list<const char*> exits) {
        // The limit counts passes, not frames: a pass that taps also steps the frames inside Tap.
        // Exits that do not appear are passed over, so a caller may list dialogs that come up only
        // in some runs.
        for (int step = 0; State() != GameState::Idle && step < 600; ++step) {
            for (const char* exit : exits) {
                if (engine::UiTest::FindButton(h.scene(), exit)) Tap(exit);
            }
            h.Step();
        }
        ASSERT_EQ(State(), GameState::Idle) << "the round's dialogs did not end";
    }

    // The wait comes before the centre is worked out, so the tap lands where the button is once
    // the dialogs have settled. The two frames after it let the game answer before the caller
    // looks at the result.
    void Tap(const char* path) {
        gametest::WaitForDialogsToSettle(h);
        h.Tap(engine::UiTest::ScreenCenter(h.scene(), path));
        h.Step(2);
    }

    engine::GameHarness h;
};

TEST_F(FirstDay, AFreshPlayersHintsPointAtTheRealThingStayInsideTheScreenAndEndWhenDone) {
    Boot();
    ExpectPointingHint("startGame");
    Tap("btnStart");
    EXPECT_FALSE(Active("startGame"));

    ASSERT_TRUE(h.StepUntil([] { return State() == GameState::Bottom; }, 60));
    h.Step(2);
    ExpectPausedHint("swipeToCollect");
    SwipeFromTheHook();
    EXPECT_FALSE(Active("swipeToCollect"));
    EXPECT_EQ(engine::Time::timeScale, 1);

    FishUntilThePayout();
    ExpectPointingHint("clearFish");
    Tap("rewardCoin/click");
    EXPECT_FALSE(Active("clearFish"));

    PopUIBase* cards = PopUIManager::Instance()->Find(PopUIEnum::newFish);
    ASSERT_TRUE(h.StepUntil([cards] { return cards->IsOpen(); }, 5));
    gametest::WaitForDialogsToSettle(h);
    ExpectPointingHint("unlockFish");
    // The hint must end with this first tap. The loop below closes any further cards, tapping
    // until the dialog is no longer open.
    Tap("NewFish/click");
    EXPECT_FALSE(Active("unlockFish"));
    while (cards->IsOpen()) Tap("NewFish/click");

    ASSERT_TRUE(h.StepUntil([] { return State() == GameState::Idle; }, 10));
    MoneyManager::Instance()->CallBackAMoney(1000, 1);
    h.StepSeconds(2);
    // The order matters: buying one upgrade brings up the hint for the next, so a pass also fails
    // if the tap before it did not lead on.
    for (const auto& [hint, button] :
         {std::pair{"upgradeLength", "deepBtn"}, std::pair{"upgradeStrength", "fishBtn"},
          std::pair{"upgradeEarning", "offlineBtn"}}) {
        ExpectPointingHint(hint);
        Tap(button);
        EXPECT_FALSE(Active(hint)) << hint << " stays after its upgrade was bought";
    }
}

TEST_F(FirstDay, ANonOrganicPlayersFirstCashBottleIsShownWhereItIsAndItsHintsEndWhenDone) {
    // Has to come before Boot, so that the game already meets a non-organic player when it starts.
    h.host().Answer("getAF", "1");
    Boot();
    // The first round, as above, without looking at its hints.
    Tap("btnStart");
    ASSERT_TRUE(h.StepUntil([] { return State() == GameState::Bottom; }, 60));
    h.Step(2);
    SwipeFromTheHook();
    FishUntilThePayout();
    LeaveTheDialogs({"rewardCoin/click", "NewFish/click"});
    h.StepSeconds(2);
    for (const char* hint : {"upgradeLength", "upgradeStrength", "upgradeEarning"}) {
        if (engine::GameObject* shown = engine::GameObject::Find(hint)) shown->SetActive(false);
    }

    // The second round carries the first cash bottle.
    Tap("btnStart");
    ASSERT_TRUE(h.StepUntil([] { return State() == GameState::Bottom; }, 60));
    h.Step(2);
    ExpectPausedHint("showBottlle");
    const GuideSwipToCollect* bottleHint =
        engine::GameObject::Find("showBottlle")->GetComponent<GuideSwipToCollect>();
    ASSERT_TRUE(bottleHint->pointer && bottleHint->pointer->activeInHierarchy())
        << "the bottle is not marked";
    const BottleItem* bottle = h.scene().FindObjectOfType<BottleItem>();
    ASSERT_NE(bottle, nullptr);
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(bottle->transform()->position());
    // The check across is measured in widths of the mark. With a mark 100 wide on a screen 1080
    // wide, a bottle at x 1200 is clamped to 980, and the mark's centre must lie less than 100
    // from there, between 880 and 1080.
    const engine::Rect mark = ScreenRectOf(bottleHint->pointer.get());
    EXPECT_TRUE(Inside(mark, Screen()));
    // On the bottle's side of the screen, and on it or at the edge towards it.
    EXPECT_LT(std::fabs(mark.center().x - std::clamp(at.x, mark.width, Screen().width - mark.width)),
              mark.width);
    // A bottle on the screen must be covered by the mark. For one off the screen the arrow has to
    // show and the mark must reach past 0.8 of the height, which is 1536 on a screen 1920 high.
    if (Screen().Contains({at.x, at.y})) {
        EXPECT_TRUE(mark.Contains({at.x, at.y}));
    } else {
        EXPECT_TRUE(bottleHint->pointerArrow->activeInHierarchy());
        EXPECT_GT(mark.yMax(), Screen().height * 0.8f);
    }
    SwipeFromTheHook();
    EXPECT_FALSE(Active("showBottlle"));

    FishUntilThePayout();
    ASSERT_TRUE(CatchedFishes::Instance()->IsCatchedBottle());
    Tap("rewardCoin/click");
    PopUIBase* bottleDialog = PopUIManager::Instance()->Find(PopUIEnum::bottle);
    // Tap steps frames itself, so the dialog may already be open here; only otherwise is it waited
    // for.
    if (!bottleDialog->IsOpen()) {
        ASSERT_TRUE(h.StepUntil([bottleDialog] { return bottleDialog->IsOpen(); }, 10));
    }
    gametest::WaitForDialogsToSettle(h);
    ExpectPointingHint("clickOpen");
    Tap("Bottle/click");
    EXPECT_FALSE(Active("clickOpen"));

    gametest::WaitForDialogsToSettle(h);
    ExpectPointingHint("collectCash");
    Tap("rewardCash/click");
    EXPECT_FALSE(Active("collectCash"));
    h.StepSeconds(1.6f);
    // The test plays the host's part and reports the video as complete itself, where SoakTest has
    // its host send the same message when a video is asked for.
    h.host().Send(CrossAndroid::kReceiverName, "WatchRewardVideoComplete", "");
    LeaveTheDialogs({"RateUs/btnClose", "NewFish/click", "Map/closs"});
    h.Step(2);
    ExpectPointingHint("clickCash");
    Tap("crash");
    EXPECT_FALSE(Active("clickCash"));
    gametest::WaitForDialogsToSettle(h);
    ExpectPointingHint("clickPaypal");
    Tap("RedeemUI/card0");
    EXPECT_FALSE(Active("clickPaypal"));
}

} // namespace
