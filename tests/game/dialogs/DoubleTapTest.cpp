// Every button a player can see, tapped twice in quick succession, does only what one tap
// does, unless the second tap lands on the same button again (a second purchase or a second
// star is then what the player asked for).
#include "game/bridge/AnalysisController.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/data/PowerData.h"
#include "game/fish/CatchedFishes.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/RankListManager.h"
#include "tests/game/SettledTaps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace game;

// Gaps between the two taps of a double tap, seconds: a quick one, and one that outlasts a
// dialog's closing animation.
constexpr float kGaps[] = {0.15f, 0.6f};
// From the first tap to the look at what happened, seconds.
constexpr float kSettle = 1.5f;

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform().parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

/// What a tap can buy or open.
struct Outcome {
    int64_t coins = 0;
    int cashCents = 0;
    int deep = 0, fish = 0, offline = 0;
    int energy = 0;
    int map = 0;
    GameState state = GameState::Idle;
    std::string dialogs;
    int videos = 0, phone = 0, pages = 0;

    /// Nothing more bought, spent or opened than in `once`; a dialog the first tap opened may
    /// have been closed again by the second.
    bool NoMoreThan(const Outcome& once) const {
        Outcome same = *this;
        same.dialogs = once.dialogs;
        std::istringstream names(dialogs);
        for (std::string name; names >> name;) {
            if (once.dialogs.find(name + " ") == std::string::npos) return false;
        }
        return same == once;
    }
    bool operator==(const Outcome&) const = default;
    std::string Describe() const {
        std::ostringstream out;
        out << "coins " << coins << ", cash " << cashCents << "c, levels " << deep << "/" << fish << "/"
            << offline << ", energy " << energy << ", sea " << map << ", state " << static_cast<int>(state)
            << ", dialogs [" << dialogs << "], videos " << videos << ", phone offers " << phone << ", pages "
            << pages;
        return out.str();
    }
};

/// One place in the game with its buttons: how a player gets there from a fresh start.
struct Place {
    const char* name;
    std::function<void(engine::GameHarness&)> before; // on the store, before the game starts
    std::function<void(engine::GameHarness&)> reach;  // in the running game
};

class DoubleTap : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        h.Boot(BuildGameScene);
    }

    /// A fresh game at `place`: a player past every first-time hint, with coins for every upgrade.
    void Reach(const Place& place) {
        h.store().DeleteAll();
        h.host().ClearCalls();
        h.pages().Clear();
        using Seen = void (*)(bool);
        const Seen guides[] = {&GuideData::IsGuidedStartGame,      &GuideData::IsGuidedCatchFish,
                               &GuideData::IsGuidedUpgradeLength,  &GuideData::IsGuidedUpgradeStrength,
                               &GuideData::IsGuidedUpgradeEarning, &GuideData::IsGuidedClearFish,
                               &GuideData::IsGuidedUnlockFish,     &GuideData::IsGuidedCatchBottle,
                               &GuideData::IsGuidedOpenBottle,     &GuideData::IsGuidedCollectCash,
                               &GuideData::IsGuidedClickCash,      &GuideData::IsGuidedClickPaypal,
                               &GuideData::IsGuidedRateUs};
        for (Seen seen : guides) seen(true);
        engine::Store::SetInt("guideClickOpen", 1);
        PlayerData::IsFirstShowBoss(false);
        engine::Store::SetString("_money", "100000");
        engine::Store::SetFloat("_goldMoney", 3.5f);
        if (place.before) place.before(h);
        h.Restart();
        h.Step(2);
        if (place.reach) place.reach(h);
        h.StepSeconds(0.5f);
        h.host().ClearCalls();
        h.pages().Clear();
    }

    Outcome Look() {
        Outcome o;
        MoneyData* money = MoneyData::Instance();
        o.coins = money ? money->GetMoney() : 0;
        o.cashCents = money ? static_cast<int>(std::lround(money->GetGoldMoney() * 100)) : 0;
        o.deep = SkillData::Instance().GetDeeplevel();
        o.fish = SkillData::Instance().GetFishlevel();
        o.offline = SkillData::Instance().GetOfflinelevel();
        o.energy = PowerData::GetPowerInt();
        o.map = MapData::GetIndex();
        o.state = MainControl::Instance().gameState();
        std::vector<PopUIBase*> dialogs;
        h.scene().FindObjectsOfType(dialogs, false);
        for (const PopUIBase* d : dialogs) {
            if (d->IsOpen()) o.dialogs += d->gameObject()->name() + " ";
        }
        const RankListManager* board = RankListManager::Instance();
        if (board && board->thisObj && board->thisObj->activeInHierarchy()) o.dialogs += "leaderboard ";
        o.videos = h.host().CountCalls("showRewardedVideo");
        o.phone = h.host().CountCalls("GetKilnPostInt");
        o.pages = static_cast<int>(h.pages().opened().size());
        return o;
    }

    /// The buttons a player sees and can press here, by path.
    std::vector<std::string> VisibleButtons() {
        std::vector<engine::Button*> buttons;
        h.scene().FindObjectsOfType(buttons, false);
        std::vector<std::string> paths;
        for (const engine::Button* b : buttons) {
            if (!b->interactable) continue;
            const std::string path = PathOf(b->gameObject());
            if (engine::UiTest::IsReachable(h.scene(), path)) paths.push_back(path);
        }
        return paths;
    }

    /// Every button a player can reach while a dialog is up belongs to a dialog (or to the
    /// hints and overlays over them): nothing of the screens below takes a tap.
    void ExpectOnlyDialogsTakeTaps(const Place& place, const std::vector<std::string>& paths) {
        if (Look().dialogs.empty()) return;
        for (const std::string& path : paths) {
            EXPECT_EQ(path.rfind("MainScreen/", 0), std::string::npos)
                << place.name << ": " << path << " takes taps under the dialog";
        }
    }

    /// Taps every visible button of `place` once, then twice at each gap, from a fresh start each
    /// time; the double tap must end where the single one did.
    void TapEverything(const Place& place) {
        Reach(place);
        const std::vector<std::string> paths = VisibleButtons();
        ASSERT_FALSE(paths.empty()) << place.name << " shows no button";
        ExpectOnlyDialogsTakeTaps(place, paths);
        for (const std::string& path : paths) {
            SCOPED_TRACE(std::string(place.name) + ": " + path);
            Reach(place);
            const engine::Vector2 at = engine::UiTest::ScreenCenter(h.scene(), path);
            h.Tap(at);
            h.StepSeconds(kSettle);
            const Outcome once = Look();
            for (float gap : kGaps) {
                Reach(place);
                h.Tap(at);
                h.StepSeconds(gap);
                // Still the same button under the finger: the second tap is meant for it.
                if (engine::UiTest::IsReachable(h.scene(), path) &&
                    engine::UiTest::FindButton(h.scene(), path)->interactable)
                    continue;
                h.Tap(at);
                h.StepSeconds(kSettle - gap);
                const Outcome twice = Look();
                EXPECT_TRUE(twice.NoMoreThan(once))
                    << "a second tap " << gap << " s later changed the outcome\n  once:  " << once.Describe()
                    << "\n  twice: " << twice.Describe();
            }
        }
    }

    engine::GameHarness h;
};

void Open(engine::GameHarness& h, PopUIEnum id) {
    PopUIManager::Instance()->ShowUI(id);
    h.Step();
}

/// Casts and steers the hook from side to side until the catch is tallied and paid for.
void PlayARound(engine::GameHarness& h) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "btnStart"));
    ASSERT_TRUE(h.StepUntil([] { return MainControl::Instance().gameState() == GameState::Fishing; }, 60));
    ASSERT_TRUE(gametest::SteerUntilThePayout(h, 600));
}

TEST_F(DoubleTap, TheEndOfARound) {
    // A first round: the payout, then the cards of the species caught for the first time.
    TapEverything({"payout", nullptr, PlayARound});
    TapEverything({"new species", nullptr, [](engine::GameHarness& g) {
                       PlayARound(g);
                       ASSERT_FALSE(CatchedFishes::Instance()->UnlockFishes().empty());
                       g.StepSeconds(0.5f);
                       ASSERT_TRUE(engine::UiTest::Click(g.scene(), "rewardCoin/click"));
                       PopUIBase* cards = PopUIManager::Instance()->Find(PopUIEnum::newFish);
                       ASSERT_TRUE(g.StepUntil([cards] { return cards->IsOpen(); }, 5));
                   }});
}

TEST_F(DoubleTap, TheMainScreen) {
    TapEverything({"organic main screen", nullptr, nullptr});
    TapEverything(
        {"non-organic main screen", [](engine::GameHarness& g) { g.host().Answer("getAF", "1"); }, nullptr});
}

TEST_F(DoubleTap, EveryDialog) {
    auto nonOrganic = [](engine::GameHarness& g) { g.host().Answer("getAF", "1"); };
    struct Case {
        const char* name;
        PopUIEnum id;
    };
    const Case cases[] = {{"settings", PopUIEnum::setting},   {"wallet", PopUIEnum::crash},
                          {"gold hook", PopUIEnum::goldHook}, {"box coins", PopUIEnum::BoxCoin},
                          {"bottle", PopUIEnum::bottle},      {"cash prize", PopUIEnum::rewardCash},
                          {"offline", PopUIEnum::offline},    {"collection", PopUIEnum::archive},
                          {"energy", PopUIEnum::repower},     {"cash to coins", PopUIEnum::cash2coin},
                          {"rating", PopUIEnum::rateUs},      {"gift card", PopUIEnum::redeemUI2}};
    for (const Case& c : cases) {
        const PopUIEnum id = c.id;
        TapEverything({c.name, nonOrganic, [id](engine::GameHarness& g) { Open(g, id); }});
    }
    TapEverything({"seas", nullptr,
                   [](engine::GameHarness& g) { ASSERT_TRUE(engine::UiTest::Click(g.scene(), "map")); }});
    TapEverything({"leaderboard", nonOrganic,
                   [](engine::GameHarness& g) { ASSERT_TRUE(engine::UiTest::Click(g.scene(), "rankListBtn")); }});
}

} // namespace
