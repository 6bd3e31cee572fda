#include "game/core/GameStateControl.h"
#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "tests/game/NamedStateListener.h"
#include "tests/game/soak/SoakBot.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>
#include <malloc.h>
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
    // The game's heap at each restart: the scene is rebuilt from scratch each time, so what a
    // life leaves behind shows as growth from one restart to the next.
    std::vector<double> heapMb;

    for (int life = 0; rounds < kRounds; ++life) {
        if (life == 0) {
            h.Boot(BuildGameScene);
        } else {
            Acknowledged before = Snapshot();
            h.clock().AdvanceMinutes(3);
            h.Restart();
            h.Step();
            Acknowledged after = Snapshot();
            // What the harness keeps of the log, the host's calls and the sound commands is its
            // own, not the game's.
            h.ClearLog();
            h.host().ClearCalls();
            h.audio().ClearCommands();
            malloc_trim(0);
            // Blocks in use in the heap and blocks mapped on their own: which of the two a large
            // block lands in moves with malloc's threshold, not with the game.
            const struct mallinfo2 heap = mallinfo2();
            heapMb.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0));
            EXPECT_EQ(after.reallyDeep, before.reallyDeep) << "restart " << life;
            EXPECT_EQ(after.fishLevel, before.fishLevel) << "restart " << life;
            EXPECT_EQ(after.offlineLevel, before.offlineLevel) << "restart " << life;
            EXPECT_EQ(after.unlockedFish, before.unlockedFish) << "restart " << life;
        }
        // A restart has already been through its first Idle.
        auto* watcher = h.scene()
                            .CreateObject("SoakWatcher")
                            ->AddComponent<TransitionWatcher>(life == 0 ? "Boot" : "Idle");
        soak::SoakBot bot(h);
        int target = std::min(kRounds, rounds + kRestartEvery);
        while (watcher->roundsFinished + rounds < target) {
            bot.Frame();
            lowestCoins = std::min(lowestCoins, MoneyData::Instance()->GetMoney());
            // A round that stands still for two minutes is stuck.
            ASSERT_LT(bot.secondsInState(), 120.0f)
                << "stuck in " << ToString(MainControl::Instance().gameState()) << " in round "
                << rounds + watcher->roundsFinished;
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
#ifndef __SANITIZE_ADDRESS__
    // The sanitizers keep freed memory aside on purpose; the heap is measured without them.
    // How far it may move between restarts: far below a leak of a round's worth of objects
    // over hundreds of rounds, above the noise of the allocator.
    constexpr double kHeapGrowthMb = 2;
    if (heapMb.size() >= 2) {
        const double lowest = *std::min_element(heapMb.begin(), heapMb.end());
        const double highest = *std::max_element(heapMb.begin(), heapMb.end());
        std::string samples;
        for (double mb : heapMb) samples += std::to_string(mb).substr(0, 5) + " ";
        EXPECT_LT(highest - lowest, kHeapGrowthMb)
            << "the game's heap grew across restarts (MB): " << samples;
        RecordProperty("heap_mb_first_restart", std::to_string(heapMb.front()));
        RecordProperty("heap_mb_last_restart", std::to_string(heapMb.back()));
        std::printf("soak: heap at the restarts %sMB\n", samples.c_str());
    }
#endif
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    RecordProperty("rounds_per_second", std::to_string(rounds / seconds));
    RecordProperty("peak_memory_mb", std::to_string(usage.ru_maxrss / 1024.0));
    std::printf("soak: %d rounds in %.1f s (%.2f rounds/s), peak memory %.1f MB\n", rounds, seconds,
                rounds / seconds, usage.ru_maxrss / 1024.0);
}

} // namespace
