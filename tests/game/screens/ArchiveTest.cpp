/*
 * Tests the fish and boat book, first screen by screen and then at the end of a long game played
 * from a fresh save. The screen tests change the player's unlocks directly, open the book with a
 * click on the main screen, and compare its entries with the stored state. The long game instead
 * lets a scripted player cast and spend until the second boat is unlocked, then sails it and looks
 * up the catches. Both go through the same singletons for the player, the dialogs and the main
 * screen, so unlocks have to be in place before the book is opened. Game time passes only when the
 * harness is stepped, which is why clicks are followed by waits for the animations.
 */
#include "tests/game/screens/ScreenScene.h"
#include "tests/game/SeenTutorials.h"

#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyManager.h"
#include "game/hook/Player.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/Archive.h"
#include "game/ui/screens/ArchiveParam.h"
#include "game/ui/screens/BoatArchiveParam.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/UIManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

// An empty reference counts as not shown. An object that is itself switched on but sits below a
// hidden parent does too.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.get() && object.get()->activeInHierarchy();
}

class ArchiveTest : public ScreenScene {
protected:
    // Looked up afresh at each call, so no test holds on to a book from before a restart. The cast
    // is unchecked and relies on the archive key belonging to an Archive.
    static Archive& book() {
        return *static_cast<Archive*>(PopUIManager::Instance()->Find(PopUIEnum::archive));
    }
    bool LayerUp() { return Active("PopUI"); }
    // The button is a parameter because the book has two ways in: "archive" and "btnMount". A
    // failed ASSERT leaves only this helper, and the test that called it carries on.
    void OpenFrom(const char* button) {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), button));
        h.StepSeconds(0.4f);
        ASSERT_TRUE(book().IsOpen());
    }
    void CloseBook() {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/closs"));
        h.StepSeconds(0.6f);
        ASSERT_FALSE(Active("Archive"));
        // The screen takes taps again once the moment kept for the closed book has passed.
        h.StepSeconds(DialogTapGuard::kGraceSeconds);
    }
    // An id without an entry makes at() throw, so a wrong id cannot pass for a locked entry.
    static ArchiveParam& Entry(int id) { return *book().paramList.at(id).get(); }
    static std::string NameOf(int id) { return Entry(id).fishname->text; }
    static bool IsNewShown(int id) { return Shown(Entry(id).newTip); }
    static std::string PictureOf(int id) {
        const engine::Sprite* s = Entry(id).img->sprite;
        return s ? s->name : "";
    }
    // The rows are matched by the id in their boat data and not by position. Returns null when no
    // row has that id.
    BoatArchiveParam* Boat(int id) {
        std::vector<BoatArchiveParam*> rows;
        book().boatParent->GetComponentsInChildren<BoatArchiveParam>(rows, true);
        for (BoatArchiveParam* row : rows)
            if (row->boatInfo.id == id) return row;
        return nullptr;
    }
    // The skin on the player's skeleton, which shows that a chosen boat has reached the scene and
    // not just the save file.
    static std::string Skin() { return Player::Instance()->playerAni->initialSkinName; }
};

TEST_F(ArchiveTest, ANewPlayerSeesOnlyQuestionMarksAndSilhouettes) {
    OpenFrom("archive");
    EXPECT_TRUE(LayerUp());
    EXPECT_TRUE(Shown(book().fishContent));
    EXPECT_FALSE(Shown(book().boatContent));
    // 48 species of four seas and 8 bosses.
    ASSERT_EQ(book().paramList.size(), 56u);
    // The number of question marks tells the groups apart: three for common species, four for the
    // rare ones from 101 and five for the bosses from 1001. A null picture means that the picture
    // is not compared.
    const struct {
        int id;
        const char* name;
        const char* picture;
    } cases[] = {{1, "???", "clownfish_lock"},         {40, "???", nullptr},
                 {101, "????", "rainbow_wrasse_lock"}, {108, "????", nullptr},
                 {1001, "?????", "reef_shark_lock"},   {1008, "?????", "leviathan_lock"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(c.id), c.name) << c.id;
        if (c.picture) {
            EXPECT_EQ(PictureOf(c.id), c.picture) << c.id;
        }
        EXPECT_FALSE(IsNewShown(c.id)) << c.id;
    }
    // Each sea: ten species, then each rare one second in its row behind a spacer.
    for (int sea = 0; sea < 4; ++sea) {
        const auto& page = book().parent[static_cast<std::size_t>(sea)]->children();
        // Ten species and two pairs of spacer and rare one make 14 children, of which 12 are
        // species. Four seas of 12 give the 48 counted above.
        ASSERT_EQ(page.size(), 14u) << sea;
        EXPECT_EQ(page[10]->name(), "ArchiveSpacer");
        EXPECT_EQ(page[12]->name(), "ArchiveSpacer");
        // An entry's object is named after its id, so the name can be read as a number; rare ids
        // start above 100.
        EXPECT_GE(std::stoi(page[11]->name()), 100);
        EXPECT_GE(std::stoi(page[13]->name()), 100);
    }
}

TEST_F(ArchiveTest, ACatchShowsItsPictureNameAndNewMarkerUntilTheBookIsClosedOnce) {
    // One common fish and one boss, so that both kinds of entry are followed through the same
    // steps.
    PlayerData::UnlockFish(3);
    PlayerData::UnlockFish(1002);
    // As at the end of the round that caught them.
    UIManager::Instance()->RefreshDisplay();
    ASSERT_TRUE(Shown(UIManager::Instance()->newFishRemind));
    OpenFrom("archive");
    // Opening the book is enough to clear the reminder on the main screen, while the markers on
    // the entries themselves stay until it is closed.
    EXPECT_FALSE(Shown(UIManager::Instance()->newFishRemind));
    EXPECT_FALSE(PlayerData::IsGuideNewFish());
    EXPECT_EQ(NameOf(3), "Blue Tang");
    EXPECT_EQ(PictureOf(3), "blue_tang");
    EXPECT_TRUE(IsNewShown(3));
    EXPECT_EQ(NameOf(1002), "Giant Octopus");
    EXPECT_TRUE(IsNewShown(1002));
    EXPECT_EQ(NameOf(4), "???");

    CloseBook();
    EXPECT_EQ(engine::Store::GetString("NewUnlockFishId"), "");
    EXPECT_FALSE(LayerUp());
    OpenFrom("archive");
    // The name stays and only the marker is gone: closing the book ends the newness of a catch,
    // not the catch.
    EXPECT_EQ(NameOf(3), "Blue Tang");
    EXPECT_FALSE(IsNewShown(3));
    EXPECT_FALSE(IsNewShown(1002));
}

TEST_F(ArchiveTest, TheFishPagesScrollWithAFingerAndStopAtTheirEnds) {
    OpenFrom("archive");
    auto* column = engine::RectTransform::Of(book().layoutGroupTr->gameObject());
    const float top = column->anchoredPosition->y;
    // Screen y grows upwards: a finger moving up pulls the later seas into view.
    h.Drag({540, 700}, {540, 1300}, 0.5f);
    h.StepSeconds(1);
    // The finger travels 600 and the column must follow by more than 500, which leaves some room
    // for the start of the drag.
    EXPECT_GT(column->anchoredPosition->y, top + 500);
    // Repeated long drags push the column on to its end. The two seconds after them let it come to
    // rest before it is measured.
    for (int i = 0; i < 30; ++i) h.Drag({540, 500}, {540, 1500}, 0.2f);
    h.StepSeconds(2);
    // Clamped: the last row of bosses ends at the page's bottom edge, not above it.
    const float travel =
        column->rect().height - engine::RectTransform::Of(book().fishContent.get())->rect().height;
    // The farthest the column can go is its own height less that of the page: a column of 5000 in
    // a page of 1500 stops at 3500.
    EXPECT_NEAR(column->anchoredPosition->y, travel, 1.0f);
}

TEST_F(ArchiveTest, BothTabsHaveLegibleTextAndButtonsLargeEnoughToTap) {
    // One boat and one rare fish are unlocked so that locked and unlocked entries are both
    // measured. The first-boat hint is switched off, as it would otherwise decide which tab the
    // book opens on.
    PlayerData::UnlockMount(2);
    PlayerData::IsFirstGuideMount(false);
    PlayerData::UnlockFish(102);
    for (const char* tab : {"Archive/btnFish", "Archive/btnBoat"}) {
        // Only the first pass opens the book; the second changes the tab in the book that is
        // already open.
        if (!Active("Archive")) OpenFrom("archive");
        engine::UiTest::Click(h.scene(), tab);
        h.Step(2);
        std::vector<engine::Text*> texts;
        book().gameObject()->GetComponentsInChildren(texts);
        for (engine::Text* text : texts) {
            if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
            EXPECT_GE(text->fontSize, 36) << tab << ": \"" << text->text << "\"";
            // Best fit may shrink a text below its font size, so its lower limit has to reach 36
            // as well.
            EXPECT_FALSE(text->resizeTextForBestFit && text->resizeTextMinSize < 36) << text->text;
        }
        std::vector<engine::Button*> buttons;
        book().gameObject()->GetComponentsInChildren(buttons);
        for (engine::Button* button : buttons) {
            if (!button->gameObject()->activeInHierarchy()) continue;
            const engine::Rect r = engine::RectTransform::Of(button->gameObject())->rect();
            // The smaller side counts, so a wide but flat button fails.
            EXPECT_GE(std::min(r.width, r.height), 126) << tab << ": " << button->gameObject()->name();
        }
    }
}

TEST_F(ArchiveTest, AnUnlockedIdWithoutAnEntryIsLoggedAndSkipped) {
    PlayerData::UnlockFish(777);
    // A known fish is unlocked after the unknown one, to show that the unknown id does not keep
    // the others from being filled in.
    PlayerData::UnlockFish(5);
    OpenFrom("archive");
    EXPECT_TRUE(h.LogContains("Not Found UnlockFish ID === 777"));
    EXPECT_EQ(NameOf(5), "Angelfish");
}

TEST_F(ArchiveTest, TheFirstBoatOpensTheBoatTabWithItsHintUntilTheFishTabIsChosen) {
    PlayerData::UnlockMount(2);
    UIManager& ui = *UIManager::Instance();
    // The unlock alone is only data; the refresh is what brings up the hint checked next.
    ui.RefreshDisplay();
    ASSERT_TRUE(Shown(ui.firstGuideMount));
    OpenFrom("btnMount");
    EXPECT_TRUE(Shown(book().boatHand));
    EXPECT_TRUE(Shown(book().boatContent));
    EXPECT_FALSE(Shown(book().fishContent));
    // The button of the open tab cannot be pressed, which is also how the chosen tab is marked.
    EXPECT_FALSE(book().btnBoat->interactable);
    EXPECT_TRUE(book().btnFish->interactable);
    EXPECT_FALSE(Shown(ui.firstGuideMount));
    EXPECT_FALSE(Shown(ui.newBoatRemind));
    // Opening the book uses the hint up, so the next opening from the same button no longer forces
    // the boat tab.
    EXPECT_FALSE(PlayerData::IsFirstGuideMount());

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/btnFish"));
    EXPECT_FALSE(Shown(book().boatHand));
    EXPECT_TRUE(Shown(book().fishContent));
    EXPECT_FALSE(Shown(book().boatContent));
    // The chosen tab stays chosen for the next opening.
    CloseBook();
    OpenFrom("btnMount");
    EXPECT_TRUE(Shown(book().fishContent));
}

TEST_F(ArchiveTest, ALockedBoatCannotBeChosenAnUnlockedOneSailsAtOnceAndAfterARestart) {
    PlayerData::UnlockMount(2);
    OpenFrom("btnMount");
    BoatArchiveParam* rowboat = Boat(1);
    BoatArchiveParam* skiff = Boat(2);
    BoatArchiveParam* sailboat = Boat(3);
    // All three rows are needed below, and a missing one would be a null pointer.
    ASSERT_TRUE(rowboat && skiff && sailboat);
    EXPECT_TRUE(Shown(rowboat->chosed));
    EXPECT_FALSE(Shown(skiff->chosed));
    EXPECT_TRUE(Shown(skiff->newLock));
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(skiff->unlockImg->gameObject())));
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(sailboat->lockImg->gameObject())));
    EXPECT_FALSE(Shown(engine::Ref<engine::GameObject>(sailboat->unlockImg->gameObject())));
    EXPECT_EQ(sailboat->noteTxt->text, "Offline earnings level 12");

    // Calls the handler directly instead of clicking, so the handler itself has to refuse a locked
    // boat.
    sailboat->OnClickChose();
    h.Step();
    EXPECT_TRUE(book().IsOpen());
    EXPECT_EQ(PlayerData::CurMountId(), 1);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/boatContent/content/boat2/btnChose"));
    // The dialog layer goes at once; the book closes with its animation.
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(PlayerData::CurMountId(), 2);
    EXPECT_EQ(engine::Store::GetString("NewUnlockMountId"), "");
    EXPECT_EQ(Skin(), "boat2");
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Active("Archive"));
    h.StepSeconds(DialogTapGuard::kGraceSeconds);

    OpenFrom("btnMount");
    EXPECT_TRUE(Shown(Boat(2)->chosed));
    EXPECT_FALSE(Shown(Boat(1)->chosed));
    EXPECT_FALSE(Shown(Boat(2)->newLock));

    // The scene starts again from the save, so the skin can only be right if the choice was
    // stored.
    h.Restart();
    h.Step(2);
    EXPECT_EQ(Skin(), "boat2");
}

// A player from a fresh save: casts, steers through the schools, takes every payout, and
// spends on offline earnings whenever the coins allow, until the second boat comes.
class ScriptedPlayer {
public:
    // Keeps a reference, so the harness must outlive the player.
    explicit ScriptedPlayer(engine::GameHarness& h) : h_(h) {}

    /// Plays until `done` holds or `maxRounds` casts have been made; false if it never held.
    bool PlayUntil(const std::function<bool()>& done, int maxRounds) {
        // The condition is tested before every frame, the first included, so a goal already met
        // costs no frame.
        for (int frame = 0; !done(); ++frame) {
            // The last allowed cast is played out, and the loop gives up when one more begins. The
            // frame limit catches a player stuck where no cast can be made: 40 rounds allow 80000
            // frames.
            if (casts_ > maxRounds || frame > maxRounds * 2000) return false;
            Frame(frame);
        }
        return true;
    }
    int casts() const { return casts_; }

private:
    // The finger is set first, then the buttons are pressed, and the frame runs last, so that it
    // sees both.
    void Frame(int frame) {
        const GameState state = MainControl::Instance().gameState();
        const bool steering =
            state == GameState::Fishing || state == GameState::Creazy || state == GameState::Rise;
        if (steering) {
            // Time comes from the frame number and the harness's step, so the sweep does not
            // depend on the frame rate. At a step of 0.1, frame 10 gives t = 1 and a finger at
            // about 0.85 of the width; the sweep stays between 0.15 and 0.85.
            const float t = static_cast<float>(frame) * h_.options().dt;
            const engine::Vector2 at{engine::Screen::width * (0.5f + 0.35f * std::sin(t * 1.7f)),
                                     engine::Screen::height * 0.3f};
            // A press is sent once, when steering begins, and moves follow until it ends. down_
            // remembers which is due, so each press gets one release.
            if (!down_)
                h_.PointerDown(at);
            else
                h_.PointerMove(at);
            down_ = true;
        } else if (down_) {
            h_.PointerUp({0, 0});
            down_ = false;
        }
        // Acts on every fifth frame only, which is every half second at ten frames a second, so a
        // screen has time to react to one click before the next.
        if (frame % 5 == 0) Act(state);
        h_.Step();
    }

    void Act(GameState state) {
        if (state == GameState::BossFight) {
            // The fight may be on before its manager or its screen exists, and then there is
            // nothing to press yet. Either way no other button is tried during a boss fight.
            if (BossUI* ui = BossManager::Existing() ? BossManager::Existing()->bossUI.get() : nullptr)
                ui->btnFight->Click();
            return;
        }
        // Whatever dialog is up: take its payout or close it.
        const char* exits[] = {"rewardCoin/click", "NewFish/click", "Bottle/click",    "rewardCash/closs",
                               "RateUs/btnClose",  "Map/closs",     "RePower/closs",   "BoxCoin/closs",
                               "GoldHook/closs",   "Offline/closs", "Cash2Coin/closs", "RedeemUI/btnClose"};
        // One click per call: the first button in the list that can be reached wins, and a dialog
        // behind it waits for a later call.
        for (const char* exit : exits) {
            if (engine::UiTest::IsReachable(h_.scene(), exit)) {
                engine::UiTest::Click(h_.scene(), exit);
                return;
            }
        }
        // A new cast needs both the idle state and a start button that nothing covers.
        if (state != GameState::Idle || !engine::UiTest::IsReachable(h_.scene(), "btnStart")) return;
        const SkillData& skills = SkillData::Instance();
        // The price is that of the current offline level. Buying comes before casting and ends the
        // call, so several levels can be bought in a row before the next cast.
        if (MoneyManager::Instance()->IsMoneyEnough(skills.GetOfflineData(skills.GetOfflinelevel()).price) &&
            engine::UiTest::IsReachable(h_.scene(), "offlineBtn")) {
            engine::UiTest::Click(h_.scene(), "offlineBtn");
            return;
        }
        // Only a click that was accepted counts as a cast, which keeps the round limit honest.
        if (engine::UiTest::Click(h_.scene(), "btnStart")) ++casts_;
    }

    engine::GameHarness& h_;
    bool down_ = false;
    int casts_ = 0;
};

class ScriptedPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        h.Boot(game::BuildGameScene);
        h.Step(2);
        // A player who has seen the hints, so nothing waits for a tutorial tap.
        gametest::SeeEveryTutorial();
    }
    // Static because it supplies the harness's options while the fixture's members are still being
    // built.
    static engine::GameHarness::Options Coarse() {
        engine::GameHarness::Options options;
        // Ten frames a second: every catch and dialog still happens, in a fraction of the time.
        options.dt = 1.0f / 10.0f;
        return options;
    }
    engine::GameHarness h{Coarse()};
};

TEST_F(ScriptedPlay, FromAFreshSaveToTheSecondBoatSailedAndKeptAcrossARestart) {
    UIManager& ui = *UIManager::Instance();
    ScriptedPlayer player(h);
    ASSERT_TRUE(player.PlayUntil([] { return PlayerData::IsUnlockMountId(2); }, 40))
        << "no second boat after " << player.casts() << " casts";
    // It took real rounds: the first boat is not free.
    EXPECT_GE(player.casts(), 3);
    // The boat's reminders belong to the main screen, so the game has to be back there before they
    // are checked.
    ASSERT_TRUE(h.StepUntil([] { return MainControl::Instance().gameState() == GameState::Idle; }, 30));
    h.Step(2);
    EXPECT_TRUE(Shown(ui.newBoatRemind));
    EXPECT_TRUE(Shown(ui.firstGuideMount));

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnMount"));
    h.StepSeconds(0.5f);
    auto& book = *static_cast<Archive*>(PopUIManager::Instance()->Find(PopUIEnum::archive));
    ASSERT_TRUE(book.IsOpen());
    EXPECT_TRUE(Shown(book.boatContent));
    EXPECT_TRUE(Shown(book.boatHand));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/boatContent/content/boat2/btnChose"));
    h.StepSeconds(0.6f);
    EXPECT_EQ(Player::Instance()->playerAni->initialSkinName, "boat2");

    h.Restart();
    h.Step(2);
    EXPECT_EQ(Player::Instance()->playerAni->initialSkinName, "boat2");
    EXPECT_EQ(PlayerData::CurMountId(), 2);

    // Every species and boss caught on the way is in the book under its name.
    const std::vector<int> caught = PlayerData::UnlockFishIdList();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(caught.empty());
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "archive"));
    h.StepSeconds(0.5f);
    // Fetched again because the restart replaced the scene the earlier book belonged to.
    auto& reopened = *static_cast<Archive*>(PopUIManager::Instance()->Find(PopUIEnum::archive));
    ASSERT_TRUE(Shown(reopened.fishContent));
    for (int id : caught) {
        const FishInfo* fish = GameData::FishInfoDic().Find(id);
        const BossInfo* boss = GameData::BossInfoDic().Find(id);
        // The list mixes fish and boss ids, so each one must be found in one of the two tables;
        // the name then comes from whichever has it.
        ASSERT_TRUE(fish || boss) << id;
        EXPECT_EQ(reopened.paramList.at(id)->fishname->text, fish ? fish->name : boss->name) << id;
    }
}

} // namespace
} // namespace screentest
