/*
 * Checks the state machine that carries a round from cast to idle and tells its listeners about
 * each step. Two listeners write what they hear, and the state at that moment, into one shared
 * list, so one comparison covers who heard it, in which order and whether the state was stored
 * before. The machine and the managers it drives are static instances, so statics are reset around
 * each test. The last tests check that the haul and the boss manager are made when first needed
 * and act after the listeners.
 */
#include "game/boss/BossManager.h"
#include "game/fish/CatchedFishes.h"
#include "game/core/GameStateControl.h"
#include "tests/game/NamedStateListener.h"
#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"

#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

// Shared by both listeners, so that the order between them can be seen as well.
std::vector<std::string> gHeard;

class Listener : public gametest::NamedStateListener {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    // Runs after the entry is written, so a transition fired from here is listed after the one
    // that caused it.
    std::function<void(const std::string&)> react;

private:
    void Hear(const std::string& what) override {
        // The state is read at the moment of hearing and may differ from the event, as in
        // "b:Fishing@Rise".
        gHeard.push_back(name_ + ":" + what + "@" + ToString(MainControl::Instance().gameState()));
        if (react) react(what);
    }
    std::string name_;
};

class MainControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::StaticResets::ResetAll();
        gHeard.clear();
        a = AddListener("a");
        b = AddListener("b");
    }
    void TearDown() override {
        scene.Clear();
        engine::StaticResets::ResetAll();
    }
    // Adding the component is enough to register it: no test registers a or b first, and both hear
    // the broadcasts.
    Listener* AddListener(const std::string& name) {
        return scene.CreateObject(name)->AddComponent<Listener>(name);
    }
    MainControl& mc() { return MainControl::Instance(); }

    engine::Scene scene;
    Listener* a = nullptr;
    Listener* b = nullptr;
};

TEST_F(MainControlTest, BroadcastsInRegistrationOrderAfterStoringTheState) {
    mc().StartHook();
    mc().GoFishing();
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:StartHook@StartHook", "b:StartHook@StartHook",
                                                "a:GoFishing@GoFishing", "b:GoFishing@GoFishing"}));
}

TEST_F(MainControlTest, RegisteringTwiceKeepsOneEntryAndInactiveListenersAreSkipped) {
    // a is already registered from SetUp, so the list must stay at two.
    mc().Register(a);
    EXPECT_EQ(mc().listeners().size(), 2u);
    b->gameObject()->SetActive(false);
    mc().Bottom();
    // b was only skipped, not removed: it hears the next event in its old place without
    // registering again.
    b->gameObject()->SetActive(true);
    mc().Fishing();
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:Bottom@Bottom", "a:Fishing@Fishing", "b:Fishing@Fishing"}));
}

TEST_F(MainControlTest, ListenerMayFireTheNextTransitionInsideABroadcast) {
    // A full hook at the start of the climb rises at once; b still hears Fishing afterwards.
    a->react = [this](const std::string& what) {
        if (what == "Fishing") mc().Rise();
    };
    mc().Fishing();
    // The Rise broadcast runs to its end inside the one for Fishing. b therefore hears Rise first
    // and then Fishing, with the state already at Rise, so a listener must not assume that the
    // state matches the event it is told about.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:Fishing@Fishing", "a:Rise@Rise", "b:Rise@Rise",
                                                "b:Fishing@Rise"}));
    // The outer broadcast does not put Fishing back when it goes on.
    EXPECT_EQ(mc().gameState(), GameState::Rise);
}

TEST_F(MainControlTest, BossHideContinuesWithRiseOrFishing) {
    struct Case {
        bool caught;
        GameState after;
        const char* followUp;
    };
    for (Case c : {Case{true, GameState::Rise, "Rise"}, Case{false, GameState::Fishing, "Fishing"}}) {
        gHeard.clear();
        // This flag picks the follow-up: BossHide is broadcast first, then Rise for a caught boss
        // or Fishing for one that got away.
        BossManager::Instance()->isCatched = c.caught;
        mc().BossHide();
        EXPECT_EQ(mc().gameState(), c.after);
        // Two events for two listeners; stopping here keeps the indexes below valid.
        ASSERT_EQ(gHeard.size(), 4u);
        EXPECT_EQ(gHeard[0], "a:BossHide@BossHide");
        EXPECT_EQ(gHeard[1], "b:BossHide@BossHide");
        EXPECT_EQ(gHeard[2], std::string("a:") + c.followUp + "@" + c.followUp);
    }
}

TEST_F(MainControlTest, ExitCreazyOnlyLeavesTheFrenzy) {
    mc().Fishing();
    gHeard.clear();
    // Outside the frenzy the call does nothing: no listener hears it and the state stays.
    mc().ExitCreazy();
    EXPECT_TRUE(gHeard.empty());
    EXPECT_EQ(mc().gameState(), GameState::Fishing);

    mc().EnterCreazy();
    EXPECT_EQ(mc().gameState(), GameState::Creazy);
    mc().ExitCreazy();
    // Leaving keeps the state; the caller fires Fishing or Rise next.
    EXPECT_EQ(mc().gameState(), GameState::Creazy);
    EXPECT_EQ(gHeard.back(), "b:ExitCreazy@Creazy");
}

TEST_F(MainControlTest, ResetStateEndsInIdleAndCountsPlays) {
    // Compared with the count before, so the test does not depend on where it starts.
    int plays = PlayerData::PlayCount;
    mc().ResetState();
    EXPECT_EQ(mc().gameState(), GameState::Idle);
    // Both listeners hear ResetState before either hears Idle: the second broadcast starts once
    // the first is complete.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"a:ResetState@ResetState", "b:ResetState@ResetState",
                                                "a:Idle@Idle", "b:Idle@Idle"}));
    EXPECT_EQ(PlayerData::PlayCount, plays + 1);
}

// The count decides when the first cash bottle is due, so one left from an earlier start would
// bring it a round early.
TEST_F(MainControlTest, ANewStartForgetsThePlaysCounted) {
    mc().ResetState();
    mc().ResetState();
    // Makes sure there is a count to forget; otherwise the zero below would prove nothing.
    ASSERT_GE(PlayerData::PlayCount, 2);
    engine::StaticResets::ResetAll();
    EXPECT_EQ(PlayerData::PlayCount, 0);
}

TEST_F(MainControlTest, StartHookReadsTheGoldHook) {
    // Set by hand to a value that must not survive: StartHook works it out anew, and no gold hook
    // was won here.
    mc().AllGold = true;
    mc().StartHook();
    EXPECT_FALSE(mc().AllGold);
}

} // namespace

// The round's end and a cast's start drive the haul and the bosses after every listener has
// heard the transition, and make them when the scene has none yet.
TEST_F(MainControlTest, HaulAndBossesMadeOnDemandAndDrivenAfterTheListeners) {
    // Existing only looks and returns null when there is none. Instance would make the object and
    // spoil the check.
    ASSERT_EQ(CatchedFishes::Existing(), nullptr);
    ASSERT_EQ(BossManager::Existing(), nullptr);
    mc().ResetState();
    CatchedFishes* haul = CatchedFishes::Existing();
    BossManager* bosses = BossManager::Existing();
    ASSERT_NE(haul, nullptr);
    ASSERT_NE(bosses, nullptr);

    // The listener still sees this round's count; the list is emptied after it.
    haul->NormalCount = 3;
    // -1 cannot be mistaken for a count, so it shows if the listener was not called at all.
    int heardCount = -1;
    a->react = [&](const std::string& what) {
        if (what == "ResetState") heardCount = haul->NormalCount;
    };
    mc().ResetState();
    EXPECT_EQ(heardCount, 3);
    EXPECT_EQ(haul->NormalCount, 0);

    // The listener hears StartHook before the cast counts for the boss.
    bosses->ChangeMap(-1);
    BossManager::BossSpawnInfo entry;
    entry.id = 1;
    entry.playNum = 4;
    entry.appeared = true;
    // Far above the counts of 4 and 5 seen here, so that the cast does no more than add one to
    // playNum.
    entry.appearInterval = 1000;
    bosses->bossSpawnInfoList = {entry};
    int heardPlays = -1;
    // Replaces the reaction set above. It must read 4 during the broadcast, while the list holds 5
    // once StartHook has returned.
    a->react = [&](const std::string& what) {
        if (what == "StartHook") heardPlays = bosses->bossSpawnInfoList.at(0).playNum;
    };
    mc().StartHook();
    EXPECT_EQ(heardPlays, 4);
    EXPECT_EQ(bosses->bossSpawnInfoList.at(0).playNum, 5);
    // Still the objects made by the first ResetState: later transitions use them again and make no
    // new ones.
    EXPECT_EQ(CatchedFishes::Existing(), haul);
    EXPECT_EQ(BossManager::Existing(), bosses);
}

TEST_F(MainControlTest, CastStartAndBossHideMakeTheBossManager) {
    for (bool startHook : {true, false}) {
        // Each turn needs a world without a boss manager. The listeners from SetUp go with the
        // scene, so a and b must not be used from here on.
        scene.Clear();
        engine::StaticResets::ResetAll();
        ASSERT_EQ(BossManager::Existing(), nullptr);
        if (startHook) {
            mc().StartHook();
        } else {
            mc().BossHide();
            // A manager made just now has no caught boss, so hiding goes on with Fishing and not
            // Rise.
            EXPECT_EQ(mc().gameState(), GameState::Fishing);
        }
        EXPECT_NE(BossManager::Existing(), nullptr) << (startHook ? "StartHook" : "BossHide");
    }
}
