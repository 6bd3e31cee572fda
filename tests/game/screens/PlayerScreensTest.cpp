// The screens a player meets besides the round's own, drawn as they look: a new player's
// hints, every reward and wallet dialog, a skipped video, the phone offer, the frenzy and a
// long tally. The README's frames are kept under TIDEWICK_SCREENS_DIR, the others under
// TIDEWICK_TEST_PICTURES_DIR, when those are set.
#include "tests/game/screens/ScreenRender.h"
#include "tests/game/SettledTaps.h"

#include "game/bridge/AnalysisController.h"
#include "game/bridge/DesktopHost.h"
#include "game/core/MainControl.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/MoneyManager.h"
#include "game/data/PowerData.h"
#include "game/economy/PowerSystem.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"
#include "game/hook/Hook.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/rewardCoinData.h"
#include "game/ui/screens/GuideHint.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/GuideSwipToCollect.h"

#include "engine/core/GameObject.h"
#include "engine/platform/HostBridge.h"
#include "engine/services/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

/// The whole frame.
const engine::Rect kFrame{0, 0, float(kWidth), float(kHeight)};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

/// Every label shown under `root` lies inside the frame: none is cut at its edge.
void ExpectLabelsInsideTheFrame(engine::GameObject* root) {
    std::vector<engine::Text*> labels;
    root->GetComponentsInChildren(labels, false);
    for (const engine::Text* label : labels) {
        if (label->text.empty()) continue;
        EXPECT_TRUE(Inside(engine::RectTransform::Of(label->gameObject())->ScreenRect(), kFrame))
            << label->gameObject()->name() << " \"" << label->text << "\" runs off the screen";
    }
}

class NewPlayerScreens : public ScreenRender {
protected:
    NewPlayerScreens() { pastTheTutorials = false; }

    /// The hint `name` is up, drawn whole inside the frame, its words off what it points at.
    void ExpectHint(const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Active(name)) << name << " is not shown";
        const GuideHint* hint = h.scene().Find(name)->GetComponent<GuideHint>();
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(hint->TargetObject(), nullptr);
        const engine::Rect words = engine::RectTransform::Of(hint->bubble.get())->ScreenRect();
        EXPECT_TRUE(Inside(words, kFrame)) << "the words are cut at the screen's edge";
        ExpectLabelsInsideTheFrame(hint->bubble.get());
        EXPECT_EQ(Placeholders(), 0);
    }
    void Tap(const char* path) {
        gametest::WaitForDialogsToSettle(h);
        h.Tap(engine::UiTest::ScreenCenter(h.scene(), path));
        h.Step(2);
    }
};

TEST_F(NewPlayerScreens, TheFirstDaysHintsPointAtWhatTheyName) {
    h.StepSeconds(0.5f);
    KeepPicture("hint-start");
    ExpectHint("startGame");

    Tap("btnStart");
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Bottom; }, 60));
    h.StepSeconds(0.4f);
    Keep("hint-swipe");
    ASSERT_TRUE(Active("swipeToCollect"));
    const GuideSwipToCollect* swipe = h.scene().Find("swipeToCollect")->GetComponent<GuideSwipToCollect>();
    EXPECT_TRUE(Inside(engine::RectTransform::Of(swipe->bubble.get())->ScreenRect(), kFrame));
    EXPECT_EQ(Placeholders(), 0);

    // Swipe from the hook, then steer until the catch is paid out.
    const engine::Vector3 hook = engine::Camera::main()->WorldToScreenPoint(Hook::HookTransform->position());
    const float scale = float(h.options().screenWidth) / float(kWidth);
    h.Drag({hook.x * scale, hook.y * scale}, {hook.x * scale + 300, hook.y * scale - 40}, 0.3f);
    ASSERT_TRUE(gametest::SteerUntilThePayout(h, 900));
    gametest::WaitForDialogsToSettle(h);
    h.StepSeconds(0.3f);
    KeepPicture("hint-payout");
    ExpectHint("clearFish");

    Tap("rewardCoin/click");
    PopUIBase* cards = PopUIManager::Instance()->Find(PopUIEnum::newFish);
    ASSERT_TRUE(h.StepUntil([cards] { return cards->IsOpen(); }, 5));
    gametest::WaitForDialogsToSettle(h);
    h.StepSeconds(0.3f);
    Keep("hint-new-fish");
    ExpectHint("unlockFish");
}

class DialogScreens : public ScreenRender {
protected:
    DialogScreens() {
        // A non-organic player with some cash, who sees every dialog of the game.
        beforeTheStart = [](engine::GameHarness& g) {
            g.host().Answer("getAF", "1");
            engine::Store::SetFloat("_goldMoney", 12.34f);
        };
    }

    /// Opens `id`, lets it settle and keeps it as `name` (among the README's frames when
    /// `inReadme`); the panel is drawn, nothing lacks its picture and every label lies
    /// inside the frame.
    void Look(PopUIEnum id, const char* name, bool inReadme = false) {
        SCOPED_TRACE(name);
        PopUIManager::Instance()->ShowUI(id);
        h.StepSeconds(0.6f);
        if (inReadme) {
            Keep(name);
        } else {
            KeepPicture(name);
        }
        PopUIBase* dialog = PopUIManager::Instance()->Find(id);
        ASSERT_TRUE(dialog && dialog->IsOpen());
        EXPECT_EQ(Placeholders(), 0);
        const std::string panel = dialog->gameObject()->name() + "/panel";
        EXPECT_GT(Share(Widget(panel.c_str()), Paper), 0.3f) << "no dialog panel";
        ExpectLabelsInsideTheFrame(dialog->gameObject());
        dialog->HiddenUI();
        h.StepSeconds(1);
    }
};

TEST_F(DialogScreens, EveryDialogDrawsWholeInsideTheFrame) {
    h.StepSeconds(0.5f);
    Keep("main-cash");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_TRUE(Active("crash")) << "a non-organic player sees the wallet's button";
    // The open sky above the angler, which a dialog's backdrop dims.
    engine::Color sky = surface.PixelAt(kWidth / 2, kHeight / 10);
    EXPECT_GT(sky.r + sky.g + sky.b, 1.5f) << "no bright sky above the angler";

    MoneyManager::Instance()->CallBackAMoney(1234, 1);
    h.StepSeconds(2);
    Look(PopUIEnum::offline, "dialog-offline");
    // Out of energy, with the next refill on its way.
    while (PowerData::GetPower()) {
    }
    h.StepSeconds(1.2f);
    Look(PopUIEnum::repower, "dialog-energy", true);
    ASSERT_NE(PowerSystem::Instance()->timerpop.get(), nullptr);
    EXPECT_EQ(PowerSystem::Instance()->timerpop->text.size(), 4u) << "no countdown to the next refill";
    PowerSystem::Instance()->ReAddPowerWithOutTime();
    PowerSystem::Instance()->ReAddPowerWithOutTime();
    PowerSystem::Instance()->ReAddPowerWithOutTime();
    BoxCoinData::money = 2400;
    Look(PopUIEnum::BoxCoin, "dialog-box-coins");
    Look(PopUIEnum::goldHook, "dialog-gold-hook");
    Look(PopUIEnum::bottle, "dialog-bottle");
    Look(PopUIEnum::rewardCash, "dialog-cash-prize");
    Look(PopUIEnum::cash2coin, "dialog-cash-to-coins");
    Look(PopUIEnum::rateUs, "dialog-rating");
    Look(PopUIEnum::crash, "dialog-wallet", true);
    Look(PopUIEnum::redeemUI2, "dialog-gift-card", true);

    // A dialog opened while the one before is still closing keeps the screen dimmed once that
    // one has gone.
    PopUIManager::Instance()->ShowUI(PopUIEnum::goldHook);
    h.StepSeconds(0.6f);
    PopUIManager::Instance()->HiddenUI(PopUIEnum::goldHook);
    PopUIManager::Instance()->ShowUI(PopUIEnum::bottle);
    h.StepSeconds(0.8f);
    KeepPicture("dialog-handed-on");
    sky = surface.PixelAt(kWidth / 2, kHeight / 10);
    EXPECT_LT(sky.r + sky.g + sky.b, 1.2f) << "the screen under the bottle is not dimmed";
}

/// The desktop host's video, watched to the end or skipped, in front of the payout.
class VideoScreens : public ScreenRender {
protected:
    VideoScreens() {
        beforeTheStart = [this](engine::GameHarness&) { desktopHost.emplace(engine::ServiceSet{.host = &desktop}); };
    }
    void TearDown() override { h.Boot([](engine::Scene&) {}); }
    bool Backdrop() { return Active("PopUI"); }

    game::DesktopHost desktop{game::DesktopHost::Settings{}};
    std::optional<engine::Services> desktopHost;
};

TEST_F(VideoScreens, ASkippedVideoLeavesThePayoutOnItsBackdrop) {
    rewardCoinData::money = 0;
    PopUIManager::Instance()->ShowUI(PopUIEnum::rewardCoin);
    ASSERT_TRUE(gametest::SettledClick(h, "rewardCoin/doubleClick"));
    ASSERT_TRUE(h.StepUntil([this] { return Active("hostVideo"); }, 4));
    h.StepSeconds(1);
    KeepPicture("video-playing");
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "hostVideo/btnSkip"));
    h.StepSeconds(1);
    KeepPicture("video-skipped");
    PopUIBase* payout = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    EXPECT_TRUE(payout->IsOpen());
    EXPECT_TRUE(Backdrop()) << "the payout lost its backdrop";
    // The screen under the dialog is dimmed: its sky is darker than on the main screen.
    const engine::Color sky = surface.PixelAt(kWidth / 2, kHeight / 10);
    EXPECT_LT(sky.r + sky.g + sky.b, 1.2f) << "the screen under the payout is not dimmed";
}

/// The round as a non-organic player sees it: the frenzy, a long tally and the phone offer.
class RoundScreens : public ScreenRender {
protected:
    RoundScreens() {
        beforeTheStart = [this](engine::GameHarness&) { desktopHost.emplace(engine::ServiceSet{.host = &desktop}); };
    }
    void TearDown() override { h.Boot([](engine::Scene&) {}); }
    game::DesktopHost desktop{[] {
        game::DesktopHost::Settings settings;
        settings.attribution = AnalysisController::AFStatus::NonOrganic;
        return settings;
    }()};
    std::optional<engine::Services> desktopHost;
};

TEST_F(RoundScreens, TheFrenzyALongTallyAndThePhoneOffer) {
    ASSERT_TRUE(AnalysisController::IsNonOrganic());
    // The phone offer's own panel, from its button on the main screen.
    ASSERT_TRUE(gametest::SettledClick(h, "btnPhone"));
    h.StepSeconds(0.5f);
    ASSERT_TRUE(Active("hostPhone"));
    KeepPicture("phone-offer");
    EXPECT_EQ(Placeholders(), 0);
    ExpectLabelsInsideTheFrame(h.scene().Find("hostPhone"));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnClosePhone"));
    h.StepSeconds(1);

    // A cast in the frenzy: the count stays legible at the bottom, nothing of the main
    // screen stays over the water.
    SkillData::Instance().SetDeeplevel(9);
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 60));
    h.StepSeconds(1);
    mc().EnterCreazy();
    h.Step(12);
    Keep("frenzy");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_TRUE(Active("frenzyText"));
    EXPECT_FALSE(Active("btnPhone")) << "the phone offer's button stays over the round";
    EXPECT_TRUE(Inside(Widget("frenzyText"), kFrame));
    h.Restart();
    h.Step(2);

    // A deep cast with room for forty fish and more: the tally says that a tap hurries it.
    SkillData::Instance().SetDeeplevel(20);
    SkillData::Instance().SetFishlevel(40);
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 60));
    gametest::SteerUntilTheTally(h, 900, 60 * 90);
    EXPECT_GE(CatchedFishes::Instance()->TotalCount(), 30);
    ASSERT_TRUE(h.StepUntil([this] { return Active("hurryHint"); }, 10));
    h.StepSeconds(3);
    Keep("tally-long");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_TRUE(Inside(Widget("SumEff/hurryHint"), kFrame));
}

/// A player far into the game: the third sea open and sailed, long lines, a full book.
class LateGameScreens : public ScreenRender {
protected:
    LateGameScreens() {
        beforeTheStart = [](engine::GameHarness& g) {
            g.host().Answer("getAF", "1");
            engine::Store::SetString("_money", "12345678");
            engine::Store::SetFloat("_goldMoney", 87.65f);
            MapData::Index(2);
        };
    }
};

TEST_F(LateGameScreens, TheThirdSeaFromTheMainScreenToThePayout) {
    for (const FishInfo& fish : GameData::FishInfoDic()) PlayerData::UnlockFish(fish.id);
    SkillData::Instance().SetDeeplevel(40);
    SkillData::Instance().SetFishlevel(30);
    SkillData::Instance().SetOfflinelevel(30);
    // Sailing there refreshes the upgrade panel.
    UIManager::Instance()->mapManager->ChangeMap(2);
    h.StepSeconds(1);
    KeepPicture("late-main");
    EXPECT_EQ(Placeholders(), 0);
    ExpectLabelsInsideTheFrame(h.scene().Find("MainScreen"));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    h.StepSeconds(0.5f);
    KeepPicture("late-seas");
    MapManager::Instance()->self->HiddenUI();
    h.StepSeconds(1);

    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 90));
    KeepPicture("late-bottom");
    EXPECT_EQ(Placeholders(), 0);
    engine::Vector2 finger{540, 900};
    h.PointerDown(finger);
    for (int frame = 0; state() != GameState::Sum && frame < 60 * 120; ++frame) {
        finger.x = 540 + 420 * std::sin(frame * 0.05f);
        h.PointerMove(finger);
        h.Step();
        if (frame == 240) KeepPicture("late-catch");
    }
    h.PointerUp(finger);
    h.StepSeconds(2);
    KeepPicture("late-tally");
    PopUIBase* payout = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    ASSERT_TRUE(h.StepUntil([payout] { return payout->IsOpen(); }, 90));
    h.StepSeconds(0.6f);
    KeepPicture("late-payout");
    ExpectLabelsInsideTheFrame(payout->gameObject());
}

} // namespace
} // namespace screentest
