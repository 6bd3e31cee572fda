#include "game/core/GameStateControl.h"
#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "tests/game/NamedStateListener.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace game;

namespace {

// Which state each transition may come from; anything else is a skipped state.
const std::map<std::string, std::set<std::string>>& AllowedFrom() {
    static const std::map<std::string, std::set<std::string>> table{
        {"StartHook", {"Idle"}},
        {"GoFishing", {"StartHook"}},
        {"Bottom", {"GoFishing", "Creazy"}},
        {"Fishing", {"Bottom", "Creazy", "BossHide", "Fishing"}},
        {"EnterCreazy", {"GoFishing", "Bottom", "Fishing"}},
        {"ExitCreazy", {"Creazy"}},
        {"BossShow", {"Fishing", "Rise"}},
        {"BossFight", {"BossShow"}},
        {"BossHide", {"BossFight"}},
        {"Rise", {"Fishing", "Creazy", "BossHide"}},
        {"Sum", {"Rise"}},
        {"ResetState", {"Sum"}},
        {"Idle", {"ResetState", "Boot"}},
    };
    return table;
}

// Watches every transition and checks it follows from the state before it. It must hear each
// transition before any listener can fire the next one from inside it, so it goes first.
class TransitionWatcher : public gametest::NamedStateListener {
public:
    explicit TransitionWatcher(std::string from) : last_(std::move(from)) {}

    void OnEnable() override {
        MainControl& mc = MainControl::Instance();
        std::vector<IGameStateControl*> others = mc.listeners();
        for (IGameStateControl* l : others) mc.UnRegister(l);
        NamedStateListener::OnEnable();
        for (IGameStateControl* l : others) mc.Register(l);
    }

    std::vector<std::string> problems;
    int roundsFinished = 0;

private:
    void Hear(const std::string& transition) override {
        const auto& allowed = AllowedFrom().at(transition);
        if (!allowed.count(last_) && problems.size() < 20) problems.push_back(last_ + " -> " + transition);
        // Both ends of the frenzy leave the round in the frenzy's own state.
        last_ = transition == "EnterCreazy" || transition == "ExitCreazy" ? "Creazy" : transition;
        if (transition == "ResetState") ++roundsFinished;
    }
    std::string last_;
};

// What the bot believes it has earned: it must still be there after a restart.
struct Acknowledged {
    int64_t reallyDeep = 0;
    int fishLevel = 1;
    int offlineLevel = 1;
    std::vector<int> unlockedFish;
};

class SoakBot {
public:
    explicit SoakBot(engine::GameHarness& h) : h_(h) {}

    // One frame of play, then the frame itself.
    void Frame() {
        GameState state = MainControl::Instance().gameState();
        if (state != lastState_) {
            lastState_ = state;
            sinceChange_ = 0;
        }
        sinceChange_ += h_.options().dt;
        if (state == GameState::Fishing || state == GameState::Creazy || state == GameState::Rise) {
            Steer();
        } else if (steering_) {
            h_.PointerUp(pointer_);
            steering_ = false;
        }
        if (state == GameState::BossFight && frame_ % 6 == 0) TapAnyButtonUnder("BossUI");
        if (state == GameState::Idle && frame_ % 10 == 0) PlayTheMainScreen();
        // Whatever holds the round up (a tutorial, a dialog of the chain): press on.
        if (sinceChange_ > 4.0f && frame_ % 15 == 0) PressSomething();
        ++frame_;
        h_.Step();
    }

    // A dialog is up: the layer, or a dialog shown after a closing one took the layer away.
    bool DialogOpen() const {
        PopUIManager* pop = PopUIManager::Instance();
        return pop && ((pop->self.get() && pop->self->activeInHierarchy()) || OpenDialogRoot());
    }
    static engine::GameObject* OpenDialogRoot() {
        PopUIManager* pop = PopUIManager::Instance();
        if (!pop) return nullptr;
        for (const auto& [id, dialog] : pop->GetPopUIDic()) {
            PopUIBase* d = dialog.get();
            if (d && d->self.get() && d->self->activeInHierarchy()) return d->self.get();
        }
        return nullptr;
    }
    float secondsInState() const { return sinceChange_; }

private:
    void Steer() {
        if (!steering_) {
            pointer_ = {engine::Screen::width * 0.5f, engine::Screen::height * 0.3f};
            h_.PointerDown(pointer_);
            steering_ = true;
            return;
        }
        // Sweep the hook from side to side through the schools.
        float t = static_cast<float>(frame_) * h_.options().dt;
        float x = engine::Screen::width * (0.5f + 0.35f * std::sin(t * 1.7f));
        pointer_.x = std::clamp(x, 10.0f, engine::Screen::width - 10.0f);
        h_.PointerMove(pointer_);
    }

    void PlayTheMainScreen() {
        if (DialogOpen()) {
            PressSomething();
            return;
        }
        // The seas and the leaderboard open over the main screen without the dialog layer:
        // leave them as a player would.
        for (const char* back : {"Map/closs", "board/closs"}) {
            if (engine::UiTest::IsReachable(h_.scene(), back)) {
                engine::UiTest::Click(h_.scene(), back);
                return;
            }
        }
        // Buy what can be bought now and then, then cast. A longer line only every tenth cast,
        // so the rounds stay short enough to play hundreds of them.
        if (engine::Random::Range(0, 3) == 0) {
            for (const char* name : {"fishBtn", "offlineBtn"}) {
                if (engine::UiTest::IsReachable(h_.scene(), name)) engine::UiTest::Click(h_.scene(), name);
            }
            if (casts_ % 10 == 0 && engine::UiTest::IsReachable(h_.scene(), "deepBtn")) {
                engine::UiTest::Click(h_.scene(), "deepBtn");
            }
        }
        if (engine::UiTest::IsReachable(h_.scene(), "btnStart") && engine::UiTest::Click(h_.scene(), "btnStart")) {
            ++casts_;
        }
    }

    // Presses one button a player could press: a paused hint's target, a dialog's, else any on screen.
    void PressSomething() {
        for (const char* hint : {"swipeToCollect/target", "showBottlle/target"}) {
            if (engine::UiTest::Find(h_.scene(), hint)) {
                h_.Tap(engine::UiTest::ScreenCenter(h_.scene(), hint));
                return;
            }
        }
        std::vector<engine::Button*> buttons;
        h_.scene().FindObjectsOfType<engine::Button>(buttons);
        std::erase_if(buttons, [](engine::Button* b) { return !b->IsInteractable(); });
        if (buttons.empty()) return;
        // The buttons of a dialog that is up, as a player can press nothing else.
        std::vector<engine::Button*> inDialog;
        if (engine::GameObject* dialog = OpenDialogRoot()) {
            for (engine::Button* b : buttons) {
                if (b->transform()->IsChildOf(&dialog->transform())) inDialog.push_back(b);
            }
        }
        auto& pool = inDialog.empty() ? buttons : inDialog;
        engine::Button* pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        pick->Click();
    }

    void TapAnyButtonUnder(const char* root) {
        engine::GameObject* ui = h_.scene().Find(root);
        if (!ui) return;
        std::vector<engine::Button*> buttons;
        ui->GetComponentsInChildren<engine::Button>(buttons);
        for (engine::Button* b : buttons) {
            if (b->IsInteractable()) {
                b->Click();
                return;
            }
        }
    }

    engine::GameHarness& h_;
    GameState lastState_ = GameState::Idle;
    float sinceChange_ = 0;
    bool steering_ = false;
    engine::Vector2 pointer_{};
    int frame_ = 0;
    int casts_ = 0;
};

Acknowledged Snapshot() {
    const SkillData& skills = SkillData::Instance();
    Acknowledged a;
    a.reallyDeep = skills.GetReallyDeep();
    a.fishLevel = skills.GetFishlevel();
    a.offlineLevel = skills.GetOfflinelevel();
    a.unlockedFish = PlayerData::UnlockFishIdList();
    std::sort(a.unlockedFish.begin(), a.unlockedFish.end());
    return a;
}

TEST(SoakTest, ThreeHundredRoundsWithRestartsKeepEverythingTrue) {
    engine::GameHarness::Options options;
    // Ten frames a second: coarse, but every catch, boss and dialog still happens.
    options.dt = 1.0f / 10.0f;
    // Another seed plays other rounds: TIDEWICK_SOAK_SEED=N.
    const char* seed = std::getenv("TIDEWICK_SOAK_SEED");
    options.seed = seed ? std::strtoull(seed, nullptr, 10) : 7;
    engine::GameHarness h(options);
    h.host().Answer("getAF", "1");
    // Videos finish a moment after they are asked for, as a phone's would.
    h.host().OnCall("showRewardedVideo", [&h](const std::vector<engine::HostArg>&) {
        h.host().Send("CrossAndroidObject", "WatchRewardVideoComplete", "");
        return std::nullopt;
    });

#ifdef __SANITIZE_ADDRESS__
    // The sanitizers make a frame several times dearer: fewer rounds, still across restarts.
    constexpr int kDefaultRounds = 100;
#else
    constexpr int kDefaultRounds = 300;
#endif
    const char* asked = std::getenv("TIDEWICK_SOAK_ROUNDS");
    const int kRounds = asked ? std::atoi(asked) : kDefaultRounds;
    constexpr int kRestartEvery = 50;
    int rounds = 0;
    int64_t lowestCoins = 0;
    auto started = std::chrono::steady_clock::now();

    for (int life = 0; rounds < kRounds; ++life) {
        if (life == 0) {
            h.Boot(BuildGameScene);
        } else {
            Acknowledged before = Snapshot();
            h.clock().AdvanceMinutes(3);
            h.Restart();
            h.Step();
            Acknowledged after = Snapshot();
            EXPECT_EQ(after.reallyDeep, before.reallyDeep) << "restart " << life;
            EXPECT_EQ(after.fishLevel, before.fishLevel) << "restart " << life;
            EXPECT_EQ(after.offlineLevel, before.offlineLevel) << "restart " << life;
            EXPECT_EQ(after.unlockedFish, before.unlockedFish) << "restart " << life;
        }
        // A restart has already been through its first Idle.
        auto* watcher = h.scene().CreateObject("SoakWatcher")->AddComponent<TransitionWatcher>(life == 0 ? "Boot" : "Idle");
        SoakBot bot(h);
        int target = std::min(kRounds, rounds + kRestartEvery);
        while (watcher->roundsFinished + rounds < target) {
            bot.Frame();
            lowestCoins = std::min(lowestCoins, MoneyData::Instance()->GetMoney());
            // A round that stands still for two minutes is stuck.
            ASSERT_LT(bot.secondsInState(), 120.0f)
                << "stuck in " << ToString(MainControl::Instance().gameState()) << " in round " << rounds + watcher->roundsFinished;
        }
        // Back on the main screen, every dialog of the chain can be closed.
        for (int i = 0; i < 600 && bot.DialogOpen(); ++i) bot.Frame();
        EXPECT_FALSE(bot.DialogOpen()) << "a dialog stayed open after round " << target;
        EXPECT_TRUE(watcher->problems.empty()) << watcher->problems.front();
        rounds = target;
        engine::GameObject::Destroy(watcher->gameObject());
        h.Step();
    }

    EXPECT_GE(lowestCoins, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    RecordProperty("rounds_per_second", std::to_string(rounds / seconds));
    RecordProperty("peak_memory_mb", std::to_string(usage.ru_maxrss / 1024.0));
    std::printf("soak: %d rounds in %.1f s (%.2f rounds/s), peak memory %.1f MB\n", rounds, seconds,
                rounds / seconds, usage.ru_maxrss / 1024.0);
}

} // namespace
