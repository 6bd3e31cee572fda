#pragma once

#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/core/GameStateControl.h"
#include "tests/game/NamedStateListener.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/data/SkillData.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bosstest {

using namespace game;

/// Shipped map 0 bosses: the reef shark (depths 50..75, 10 m above the line's end, 25 taps
/// in 11 s) and the giant octopus (depths 80..100).
constexpr int kShark = 1001;
constexpr int kOctopus = 1002;
/// Line levels of the shipped length table: 60 m reaches only the shark, 80 m both.
constexpr int kLevel60m = 9;
constexpr int kLevel80m = 13;
/// Never reached in a test.
constexpr int kNever = 1000;

/// Writes down every transition it hears, with the state the machine is in at that moment
/// and the hook's height.
class Recorder : public gametest::NamedStateListener {
public:
    struct Heard {
        std::string transition;
        GameState state;
        float hookY;
    };
    std::vector<Heard> heard;

    /// The transitions heard since `from`, by name.
    std::vector<std::string> Names(std::size_t from = 0) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < heard.size(); ++i) names.push_back(heard[i].transition);
        return names;
    }
    const Heard* Find(const std::string& transition) const {
        for (const Heard& h : heard) {
            if (h.transition == transition) return &h;
        }
        return nullptr;
    }

private:
    void Hear(const std::string& what) override {
        const engine::Transform* hook = Hook::HookTransform;
        heard.push_back({what, MainControl::Instance().gameState(), hook ? hook->position().y : 0});
    }
};

/// The real game scene on the headless harness, past its first Idle, with the tutorials that
/// stop a cast already seen and the shipped map 0 chosen.
class BossScene : public ::testing::Test {
protected:
    void SetUp() override {
        Boot();
    }

    void Boot() {
        h.Boot(BuildGameScene);
        AfterBoot();
    }
    void Restart() {
        h.Restart();
        AfterBoot();
    }
    void AfterBoot() {
        h.Step(2);
        GuideData::IsGuidedCatchFish(true);
        recorder = h.scene().CreateObject("Recorder")->AddComponent<Recorder>();
        bm().ChangeMap(0);
    }

    static MainControl& mc() { return MainControl::Instance(); }
    static BossManager& bm() { return *BossManager::Existing(); }
    static BossUI& ui() { return *BossManager::Existing()->bossUI; }
    static GameState state() { return mc().gameState(); }
    static void LineLevel(int level) { SkillData::Instance().SetDeeplevel(level); }
    static float HookY() { return Hook::HookTransform->position().y; }

    static BossManager::BossSpawnInfo& Entry(int id) {
        for (BossManager::BossSpawnInfo& s : bm().bossSpawnInfoList) {
            if (s.id == id) return s;
        }
        ADD_FAILURE() << "no entry for boss " << id;
        return bm().bossSpawnInfoList.front();
    }
    /// Sets a boss's counts: casts before its first appearance and between appearances.
    static void Counts(int id, int firstAppearNum, int appearInterval) {
        Entry(id).firstAppearNum = firstAppearNum;
        Entry(id).appearInterval = appearInterval;
    }

    /// A cast that ends at once: the id of the boss placed for it, or -1.
    static int QuickCast() {
        mc().StartHook();
        const Boss* placed = bm().CurrentBoss();
        const int id = placed ? placed->Id() : -1;
        mc().ResetState();
        return id;
    }

    /// Casts and plays until the boss has bitten the hook and the fight is open.
    void CastIntoFight() {
        mc().StartHook();
        ASSERT_NE(bm().CurrentBoss(), nullptr) << "no boss placed for this cast";
        ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossFight; }, 60)) << ToString(state());
    }

    /// Presses the fight button `taps` times, a frame after each press.
    void Tap(int taps) {
        for (int i = 0; i < taps; ++i) {
            ASSERT_TRUE(ui().btnFight->Click()) << "tap " << i;
            h.Step();
        }
    }

    engine::GameHarness h;
    Recorder* recorder = nullptr;
};

} // namespace bosstest
