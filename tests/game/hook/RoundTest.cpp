#include "HookRound.h"

#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxManager.h"
#include "game/fish/CatchedFishes.h"
#include "game/hook/HookCamera.h"
#include "game/hook/HookLine.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;
using hooktest::HookRound;

namespace {

float BottomY() {
    return -static_cast<float>(GameData::GameConfig().zeroLine + SkillData::Instance().GetDeep());
}

engine::SpriteRenderer* HookSprite(HookRound& r) {
    return r.hook().gameObject()->GetComponent<Hook>()->hookRender.get();
}

TEST(HookRoundTest, OrdinaryRoundRunsEveryStateInOrderAndEndsWhereItBegan) {
    HookRound r;
    const engine::Vector3 rest = r.hook().position();
    engine::Transform& camera = *HookCamera::Instance()->transform();
    const engine::Vector3 cameraRest = camera.position();
    EXPECT_FALSE(HookSprite(r)->enabled());

    ASSERT_TRUE(r.CastUntil(GameState::Sum));
    std::vector<std::string> expected{"StartHook", "GoFishing", "Bottom", "Fishing", "Rise", "Sum"};
    EXPECT_EQ(r.recorder->Names(), expected);

    // The descent stops exactly at the end of the line, whatever the frame steps.
    const hooktest::Heard* bottom = r.recorder->Find("Bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->hook.y, BottomY());
    // The bottom wait lasts bottomWaitSeconds of game time.
    const int waited = r.recorder->Find("Fishing")->frame - bottom->frame;
    EXPECT_NEAR(waited / 60.0f, GameData::GameConfig().bottomWaitSeconds, 2.0f / 60.0f);
    // The climb ends at the zero line (or earlier, when the hook was full).
    EXPECT_LE(r.recorder->Find("Rise")->hook.y, -static_cast<float>(GameData::GameConfig().zeroLine) + 0.5f);

    // Back exactly at the resting point; hook hidden, line hidden, camera home.
    EXPECT_EQ(r.hook().position(), rest);
    EXPECT_EQ(r.recorder->heard.back().hook, rest);
    EXPECT_FALSE(HookSprite(r)->enabled());
    EXPECT_FALSE(r.hook().gameObject()->GetComponent<engine::LineRenderer>()->enabled());
    EXPECT_EQ(camera.position(), cameraRest);

    r.control().ResetState();
    expected.insert(expected.end(), {"ResetState", "Idle"});
    EXPECT_EQ(r.recorder->Names(), expected);
    EXPECT_EQ(r.state(), GameState::Idle);

    // A second cast starts from the same resting point.
    r.recorder->heard.clear();
    ASSERT_TRUE(r.CastUntil(GameState::Bottom));
    EXPECT_EQ(r.hook().position().y, BottomY());
    EXPECT_EQ(r.hook().gameObject()->GetComponent<Hook>()->originPos, rest);
}

TEST(HookRoundTest, AFullHookRisesAtOnceAndTheFrenzyClimbIgnoresTheCapacity) {
    HookRound r;
    // Full before the climb: Rise follows Fishing within the same broadcast.
    r.recorder->react = [&](const std::string& what) {
        if (what == "Bottom")
            CatchedFishes::Instance()->SetNormalCount(static_cast<int>(SkillData::Instance().GetFish()));
    };
    ASSERT_TRUE(r.CastUntil(GameState::Rise));
    // The climb's first step fires Rise inside the Fishing broadcast, so a later listener
    // hears Rise before Fishing, in the same frame, with the hook one rise step up.
    std::vector<std::string> early{"StartHook", "GoFishing", "Bottom", "Rise", "Fishing"};
    EXPECT_EQ(r.recorder->Names(), early);
    const hooktest::Heard* fishing = r.recorder->Find("Fishing");
    const hooktest::Heard* rise = r.recorder->Find("Rise");
    EXPECT_EQ(rise->frame, fishing->frame);
    const GameConfig& config = GameData::GameConfig();
    const float firstRiseStep = (config.fishingSpeed + config.riseAcceleration / 60) / 60;
    EXPECT_NEAR(rise->hook.y, BottomY() + firstRiseStep, 1e-4f);
    ASSERT_TRUE(r.StepUntilState(GameState::Sum));
    r.control().ResetState();

    // In the frenzy the full hook keeps climbing to the zero line, then leaves the frenzy
    // before it rises. (Without the factory, whose watcher would end a frenzy without fish.)
    r.harness.scene().Find("FishFactory")->SetActive(false);
    r.recorder->heard.clear();
    bool entered = false;
    r.recorder->react = [&](const std::string& what) {
        if (what == "Fishing" && !entered) {
            entered = true;
            CatchedFishes::Instance()->SetNormalCount(static_cast<int>(SkillData::Instance().GetFish()));
            r.control().EnterCreazy();
        }
    };
    ASSERT_TRUE(r.CastUntil(GameState::Sum));
    std::vector<std::string> expected{"StartHook",   "GoFishing",  "Bottom", "Fishing",
                                      "EnterCreazy", "ExitCreazy", "Rise",   "Sum"};
    EXPECT_EQ(r.recorder->Names(), expected);
    EXPECT_GE(r.recorder->Find("ExitCreazy")->hook.y, -static_cast<float>(GameData::GameConfig().zeroLine));
}

TEST(HookRoundTest, TimeScaleZeroFreezesTheDescentTheWaitAndTheRise) {
    HookRound r;
    ASSERT_TRUE(r.CastUntil(GameState::GoFishing));
    r.harness.Step(10);
    const float y = r.hook().position().y;
    engine::Time::timeScale = 0;
    r.harness.Step(120);
    EXPECT_EQ(r.hook().position().y, y);
    EXPECT_EQ(r.state(), GameState::GoFishing);
    engine::Time::timeScale = 1;

    ASSERT_TRUE(r.StepUntilState(GameState::Bottom));
    engine::Time::timeScale = 0;
    r.harness.StepSeconds(5);
    EXPECT_EQ(r.state(), GameState::Bottom);
    engine::Time::timeScale = 1;

    ASSERT_TRUE(r.StepUntilState(GameState::Rise));
    r.harness.Step(2);
    const engine::Vector3 rising = r.hook().position();
    engine::Time::timeScale = 0;
    r.harness.Step(60);
    EXPECT_EQ(r.hook().position(), rising);
    EXPECT_EQ(r.state(), GameState::Rise);
    engine::Time::timeScale = 1;
    EXPECT_TRUE(r.StepUntilState(GameState::Sum));
}

struct PausedHint {
    const char* name;
    bool catchTutorialSeen;
    bool firstCash;
};

class PausedHintTest : public ::testing::TestWithParam<PausedHint> {};

TEST_P(PausedHintTest, WaitsAtTheBottomWithTimeStoppedUntilTheHintFiresFishing) {
    const PausedHint& c = GetParam();
    HookRound r({}, c.catchTutorialSeen);
    BoxManager::Instance()->FirstShowCash = c.firstCash;
    ASSERT_TRUE(r.CastUntil(GameState::Bottom));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(GuideData::IsGuidedCatchFish());
    EXPECT_EQ(GuideData::IsGuidedCatchBottle(), c.catchTutorialSeen && c.firstCash);
    r.harness.StepSeconds(5);
    EXPECT_EQ(r.state(), GameState::Bottom);
    EXPECT_EQ(r.hook().position().y, BottomY());

    // What the hint's close does: time runs again and the climb starts.
    engine::Time::timeScale = 1;
    r.control().Fishing();
    r.harness.Step(30);
    EXPECT_GT(r.hook().position().y, BottomY());
}

INSTANTIATE_TEST_SUITE_P(Hints, PausedHintTest,
                         ::testing::Values(PausedHint{"FirstCatch", false, false},
                                           PausedHint{"FirstCatchBeforeBottle", false, true},
                                           PausedHint{"FirstCashBottle", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HookBossShowTest, StopsTheClimbAndGlidesToTheMiddleThenStandsUpright) {
    HookRound r;
    ASSERT_TRUE(r.CastUntil(GameState::Fishing));
    r.harness.Step(10);
    Hook* hook = r.hook().gameObject()->GetComponent<Hook>();
    r.hook().SetPosition({3, r.hook().position().y, 0});
    r.hook().SetEulerAngles({0, 0, 25});
    const float y = r.hook().position().y;

    hook->BossShow();
    // The first step runs at once: an exponential glide by the frame's time step.
    EXPECT_NEAR(r.hook().position().x, 3 * (1 - 2.5f / 60), 1e-4f);
    float x = r.hook().position().x;
    int frames = 0;
    while (std::fabs(x) > 0.1f && frames < 600) {
        r.harness.Step();
        const float now = r.hook().position().x;
        EXPECT_LT(now, x);
        EXPECT_GE(now, 0.0f);
        x = now;
        ++frames;
    }
    r.harness.Step();
    EXPECT_LE(std::fabs(r.hook().position().x), 0.1f);
    EXPECT_EQ(r.hook().position().y, y);
    EXPECT_NEAR(r.hook().eulerAngles().z, 0, 1e-3f);
    // The climb has stopped: the hook waits for the boss.
    r.harness.Step(30);
    EXPECT_EQ(r.hook().position().y, y);
}

TEST(HookRiseTest, ReelsInAlongAStraightLineAlsoSideways) {
    HookRound r;
    const engine::Vector3 rest = r.hook().position();
    r.recorder->react = [&](const std::string& what) {
        if (what == "Bottom") {
            CatchedFishes::Instance()->SetNormalCount(static_cast<int>(SkillData::Instance().GetFish()));
            r.hook().SetPosition({-4, r.hook().position().y, 0});
        }
    };
    ASSERT_TRUE(r.CastUntil(GameState::Rise));
    const engine::Vector3 from = r.recorder->Find("Rise")->hook;
    const engine::Vector3 way = rest - from;
    float lastY = from.y;
    while (r.state() == GameState::Rise) {
        r.harness.Step();
        const engine::Vector3 p = r.hook().position();
        const engine::Vector3 done = p - from;
        EXPECT_NEAR(done.x * way.y - done.y * way.x, 0, 1e-2f);
        // Upwards all the way; the last step may overshoot, and the end snaps onto the rest.
        if (r.state() == GameState::Rise) {
            EXPECT_GE(p.y, lastY);
        }
        lastY = p.y;
    }
    EXPECT_EQ(r.state(), GameState::Sum);
    EXPECT_EQ(r.hook().position(), rest);
}

} // namespace
