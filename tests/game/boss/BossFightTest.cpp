#include "BossTestSupport.h"

#include "game/boss/TapRipple.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/fish/CatchedFishes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace bosstest {
namespace {

/// A shark placed in the first 60 m cast, at 50 m (its least depth, 10 m above the line's end).
class FightTest : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        LineLevel(kLevel60m);
        Counts(kShark, 1, 1);
        // Room for every fish on the way, so only the boss decides how the climb goes on.
        SkillData::Instance().SetFishlevel(kRoomyCapacityLevel);
    }
    static constexpr int kRoomyCapacityLevel = 55;
    static Boss& boss() { return *bm().CurrentBoss(); }
    static float Blood() { return ui().bloodSlider->value(); }
    static float TimeLeft() { return ui().timeSlider->value(); }
    static bool Shown(const engine::Ref<engine::GameObject>& part) { return part->activeSelf(); }
    static std::string Playing(int track) {
        const engine::TrackEntry* entry = boss().skeletonAnimation->animationState().GetCurrent(track);
        return entry ? entry->name() : "";
    }
    static float Flash() { return boss().meshRenderer->flashAmount; }
    /// The last `n` transitions heard.
    std::vector<std::string> Last(std::size_t n) const {
        const std::vector<std::string> names = recorder->Names();
        return names.size() < n
                   ? names
                   : std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
    }
};

TEST_F(FightTest, TheRisingHookMeetsTheBossAtItsDepthAndTheBloodCountOfTapsWinsIt) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    EXPECT_EQ(bm().EncounterDepth(), 50);

    // The watcher fired in the climb, as the hook came shallower than 50 m below the zero line.
    const Recorder::Heard* show = recorder->Find("BossShow");
    ASSERT_NE(show, nullptr);
    EXPECT_LT(std::fabs(show->hookY), 60);
    EXPECT_GT(std::fabs(show->hookY), 59.5f);
    EXPECT_EQ(Last(3), (std::vector<std::string>{"Fishing", "BossShow", "BossFight"}));

    // The fight is open and the boss holds the hook in its mouth.
    EXPECT_TRUE(Shown(ui().fight));
    EXPECT_TRUE(Shown(ui().warn));
    EXPECT_FALSE(Shown(ui().isComming));
    EXPECT_EQ(ui().bloodSlider->maxValue, 25);
    EXPECT_EQ(Blood(), 25);
    EXPECT_EQ(ui().timeSlider->maxValue, 11);
    h.Step();
    const engine::Vector3 mouth = boss().HeadPos();
    EXPECT_NEAR(HookY(), mouth.y, 1e-4f);
    EXPECT_NEAR(Hook::HookTransform->position().x, mouth.x, 1e-4f);

    Tap(24);
    EXPECT_EQ(Blood(), 1);
    EXPECT_EQ(state(), GameState::BossFight);
    EXPECT_FALSE(PlayerData::IsUnlockFish(kShark));

    Tap(1);
    EXPECT_EQ(state(), GameState::Rise);
    EXPECT_TRUE(bm().isCatched);
    EXPECT_TRUE(boss().isCatched);
    EXPECT_EQ(CatchedFishes::Instance()->GetCatchedBoss(), &boss());
    EXPECT_TRUE(PlayerData::IsUnlockFish(kShark));
    EXPECT_FALSE(Shown(ui().fight));
    EXPECT_FALSE(Shown(ui().warn));
    EXPECT_EQ(Playing(0), "fly");
    EXPECT_EQ(Last(2), (std::vector<std::string>{"BossHide", "Rise"}));

    // Carried on the rising hook: the haul puts it on the hook after the frame's updates, and
    // the hook then moves on by one frame's step of the rise.
    const float bossFrom = boss().transform()->position().y;
    h.Step(10);
    EXPECT_GT(boss().transform()->position().y, bossFrom + 1);
    const engine::Vector3 hook = Hook::HookTransform->position();
    EXPECT_NEAR(boss().transform()->position().y, hook.y, 1.0f);
    EXPECT_NEAR(boss().transform()->position().x, hook.x, 0.1f);
}

TEST_F(FightTest, TheHookAndTheBossOnItStayWellInsideTheViewThroughoutTheFight) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    const engine::Camera* camera = engine::Camera::main();
    const float top = float(h.options().screenHeight);
    const float room = 2.5f * camera->pixelsPerUnit(); // a boss reaches this far above its mouth
    for (int frame = 0; frame < 90 && state() == GameState::BossFight; ++frame) {
        const engine::Vector3 hook = camera->WorldToScreenPoint(Hook::HookTransform->position());
        const engine::Vector3 boss = camera->WorldToScreenPoint(bm().CurrentBoss()->transform()->position());
        ASSERT_LT(hook.y, top - room) << "frame " << frame << ": the hook is near the top of the view";
        ASSERT_LT(boss.y, top - room) << "frame " << frame;
        ASSERT_GT(boss.y, 0) << "frame " << frame;
        h.Step();
    }
}

TEST_F(FightTest, TheBossEscapesWhenTimeRunsOutAndTheClimbResumes) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    Boss* met = &boss();
    int frames = 0;
    while (state() == GameState::BossFight && frames < 2000) {
        h.Step();
        ++frames;
    }
    // 11 s of frames, give or take the frame the countdown started in.
    EXPECT_NEAR(frames, 11 * 60, 2);
    EXPECT_EQ(state(), GameState::Fishing);
    EXPECT_EQ(Last(2), (std::vector<std::string>{"BossHide", "Fishing"}));
    EXPECT_FALSE(bm().isCatched);
    EXPECT_FALSE(met->isCatched);
    EXPECT_EQ(CatchedFishes::Instance()->GetCatchedBoss(), nullptr);
    EXPECT_EQ(TimeLeft(), 0);
    EXPECT_EQ(ui().leftTimeTxt->text, "0.00");
    EXPECT_FALSE(Shown(ui().fight));

    // The hook climbs on; the boss stays behind in flight.
    const float from = HookY();
    const engine::Vector3 left = met->transform()->position();
    h.Step(10);
    EXPECT_GT(HookY(), from);
    EXPECT_EQ(met->transform()->position(), left);
    EXPECT_TRUE(met->gameObject()->activeSelf());
    EXPECT_EQ(Playing(0), "fly");

    // The end of the round releases it; the object is kept for the boss's next visit.
    mc().ResetState();
    EXPECT_EQ(bm().CurrentBoss(), nullptr);
    EXPECT_FALSE(met->gameObject()->activeSelf());
    EXPECT_EQ(met->hurtCount, 0);
    mc().StartHook();
    EXPECT_EQ(bm().CurrentBoss(), met);
}

TEST_F(FightTest, AWinningTapInTheFrameTheClockRunsOutStillWins) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    Tap(24);
    ASSERT_TRUE(h.StepUntil([] { return TimeLeft() <= 0; }, 15));
    // The countdown has reached 0 but is checked only after the next frame's updates.
    EXPECT_EQ(state(), GameState::BossFight);
    ASSERT_TRUE(ui().btnFight->Click());
    EXPECT_EQ(state(), GameState::Rise);
    h.Step();
    EXPECT_TRUE(bm().isCatched);
    EXPECT_EQ(state(), GameState::Rise);
}

TEST_F(FightTest, TheFirstFightEverShowsTheHintAndTheCountdownWaitsForTheFirstTap) {
    ASSERT_TRUE(PlayerData::IsFirstShowBoss());
    CastIntoFight();
    EXPECT_TRUE(Shown(ui().guide));
    EXPECT_FALSE(PlayerData::IsFirstShowBoss());
    h.StepSeconds(3);
    EXPECT_EQ(TimeLeft(), 11);
    EXPECT_FALSE(ui().isFight);
    EXPECT_EQ(state(), GameState::BossFight);

    Tap(1);
    EXPECT_FALSE(Shown(ui().guide));
    EXPECT_TRUE(ui().isFight);
    EXPECT_EQ(Blood(), 24);
    h.StepSeconds(1);
    EXPECT_LT(TimeLeft(), 10.1f);
}

TEST_F(FightTest, ABossMetDuringTheRiseThatEscapesSendsTheHookBackToFishing) {
    PlayerData::IsFirstShowBoss(false);
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Bottom; }, 30));
    // A full hook rises as soon as the climb begins, so the boss depth is passed in the rise.
    CatchedFishes& haul = *CatchedFishes::Instance();
    haul.NormalCount = static_cast<int>(SkillData::Instance().GetFish());
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossShow; }, 30));
    const std::vector<Recorder::Heard>& heard = recorder->heard;
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2].state, GameState::Rise);
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossFight; }, 5));

    // Room on the hook again, so the climb that follows the escape can be seen going on.
    haul.NormalCount = 0;
    ASSERT_TRUE(h.StepUntil([] { return state() != GameState::BossFight; }, 15));
    EXPECT_EQ(Last(2), (std::vector<std::string>{"BossHide", "Fishing"}));
    EXPECT_EQ(state(), GameState::Fishing);
    const float from = HookY();
    h.Step(30);
    EXPECT_EQ(state(), GameState::Fishing);
    EXPECT_NEAR(HookY() - from, 30 * h.options().dt * GameData::GameConfig().fishingSpeed, 0.05f);
}

TEST_F(FightTest, ABossDepthPassedInTheFrenzyIsMetWhenTheFrenzyEnds) {
    PlayerData::IsFirstShowBoss(false);
    // The frenzy fills the water above the hook with this species, and lasts until they are passed.
    PlayerData::LastGoldFishId(GameData::FishInfoDic().begin()->id);
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 30));
    mc().EnterCreazy();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossShow; }, 60));
    const std::vector<std::string> names = recorder->Names();
    const auto exit = std::find(names.begin(), names.end(), "ExitCreazy");
    const auto show = std::find(names.begin(), names.end(), "BossShow");
    ASSERT_NE(exit, names.end());
    EXPECT_LT(exit, show);
    // The hook was well past the boss's 50 m by then.
    EXPECT_LT(std::fabs(recorder->Find("BossShow")->hookY), 59);
}

TEST_F(FightTest, TheBossEntersStraightBelowTheHookAndReachesItOnItsTenthStep) {
    PlayerData::IsFirstShowBoss(false);
    mc().StartHook();
    Boss* placed = &boss();
    ASSERT_FALSE(placed->gameObject()->activeSelf());
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossShow; }, 30));
    EXPECT_TRUE(Shown(ui().warn));
    EXPECT_TRUE(Shown(ui().isComming));
    EXPECT_FALSE(Shown(ui().fight));
    ASSERT_TRUE(h.StepUntil([placed] { return placed->gameObject()->activeSelf(); }, 3));
    EXPECT_EQ(Playing(0), "attack");

    // Two steps in its first frame (one on entering, one at the frame's end), 1.6 m each.
    const engine::Vector3 hook = Hook::HookTransform->position();
    EXPECT_NEAR(std::fabs(placed->transform()->position().x), 0, 0.1f);
    EXPECT_NEAR(hook.y - placed->transform()->position().y, 15 - 2 * 1.6f, 0.05f);
    int frames = 0;
    while (state() == GameState::BossShow && frames < 100) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(state(), GameState::BossFight);
    // "attack" gives way to "pull" on the same track.
    h.StepSeconds(0.7f);
    EXPECT_EQ(Playing(0), "pull");
}

TEST_F(FightTest, EveryTapHurtsOnANewTrackAndThePullResumesOnTheLatest) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    h.StepSeconds(0.7f);
    Tap(1);
    EXPECT_EQ(boss().hurtCount, 1);
    EXPECT_EQ(Playing(1), "hurt");
    EXPECT_EQ(Flash(), 0.5f);

    Tap(2);
    EXPECT_EQ(boss().hurtCount, 3);
    EXPECT_EQ(Playing(3), "hurt");
    h.StepSeconds(0.4f);
    EXPECT_EQ(Playing(3), "pull");
    EXPECT_EQ(Flash(), 0);
}

TEST_F(FightTest, TheReelWheelSpinsFasterWithTapsAndSlowsToAStop) {
    PlayerData::IsFirstShowBoss(false);
    CastIntoFight();
    const float dt = h.options().dt;
    Tap(1);
    const float afterOne = ui().speed - ui().backSpeed * dt;
    EXPECT_NEAR(ui().nowSpeed, afterOne, 1e-4f);
    EXPECT_NEAR(ui().rotateTr->transform().localEulerAngles().z, 360 - afterOne, 1e-3f);

    // Every tap starts the ripple over.
    const TapRipple& ripple = *ui().pressEffect->GetComponent<TapRipple>();
    EXPECT_NEAR(ripple.elapsed, dt, 1e-6f);
    h.StepSeconds(1);
    EXPECT_EQ(ripple.elapsed, ripple.duration);

    for (int i = 0; i < 10; ++i) ASSERT_TRUE(ui().btnFight->Click());
    EXPECT_EQ(ripple.elapsed, 0);
    EXPECT_EQ(ui().nowSpeed, ui().maxSpeed);
    h.StepSeconds(2);
    EXPECT_EQ(ui().nowSpeed, 0);
    const float stopped = ui().rotateTr->transform().localEulerAngles().z;
    h.Step(5);
    EXPECT_EQ(ui().rotateTr->transform().localEulerAngles().z, stopped);
}

TEST_F(FightTest, ARoundEndedBeforeTheEncounterLeavesNothingBehind) {
    mc().StartHook();
    ASSERT_TRUE(bm().IsWatching());
    mc().ResetState();
    EXPECT_FALSE(bm().IsWatching());
    EXPECT_EQ(bm().CurrentBoss(), nullptr);

    // The next cast has no boss of its own; nothing shows while the hook passes 50 m.
    Counts(kShark, kNever, kNever);
    mc().StartHook();
    ASSERT_EQ(bm().CurrentBoss(), nullptr);
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Sum; }, 40));
    EXPECT_EQ(recorder->Find("BossShow"), nullptr);
}

} // namespace
} // namespace bosstest
