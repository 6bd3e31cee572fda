/*
 * Plays fishing rounds on the real scene and checks what the angler and the cat show and sound at
 * each stage. HookRound drives the round and its recorder notes the transitions, while the tests
 * step frames and compare the current animation, the audio sources and the haul. Several checks
 * bracket a moment in time, looking just before and just after it is due, so changing a delay in
 * the game or a step here can upset the checks that follow.
 */
#include "HookRound.h"

#include "game/audio/SoundController.h"
#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/hook/Cat.h"
#include "game/hook/Player.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;
using hooktest::HookRound;

namespace {

// An empty string means that the track is idle, which the tests use to see that an effect has
// ended.
std::string Playing(engine::SkeletonAnimation* ani, int track = 0) {
    engine::TrackEntry* entry = ani->animationState().GetCurrent(track);
    return entry ? entry->name() : std::string();
}

// A source that is gone and one without a clip both give an empty string, so callers need no null
// check.
std::string ClipOf(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.get();
    return s && s->clip() ? s->clip()->name() : std::string();
}

// Whether some pooled effect source is playing the sound's clip.
bool SoundPlaying(SoundType type) {
    SoundController* sound = SoundController::Instance();
    const engine::AudioClip* clip = sound->GetClip(type);
    std::vector<engine::AudioSource*> sources;
    sound->gameObject()->GetComponentsInChildren(sources);
    for (engine::AudioSource* s : sources) {
        // The music source can turn up in the same search and is no effect. A source that still
        // holds the clip but has finished does not count either.
        if (s != sound->musicAudioSource.get() && s->clip() == clip && s->isPlaying()) return true;
    }
    return false;
}

TEST(PlayerTest, PlaysTheRoundsAnimationsAndHoldsItsLoopingSounds) {
    HookRound r;
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    engine::SkeletonAnimation* ani = player->playerAni.get();
    EXPECT_EQ(Playing(ani), "changtai");

    r.control().StartHook();
    EXPECT_EQ(Playing(ani), "xiagou");
    r.harness.StepSeconds(0.55f);
    EXPECT_TRUE(SoundPlaying(SoundType::Wipe));

    // The cast animation's end starts the descent, with its splash and the bubbling.
    ASSERT_TRUE(r.StepUntilState(GameState::GoFishing, 3));
    EXPECT_TRUE(SoundPlaying(SoundType::InWater));
    EXPECT_EQ(ClipOf(player->goFishingAudioSource), "Bubbling");
    EXPECT_TRUE(player->goFishingAudioSource->loop());
    // The recorder stores frame numbers, and 60 frames make a second. The cast should take one
    // second, give or take two frames.
    const float castSeconds =
        (r.recorder->Find("GoFishing")->frame - r.recorder->Find("StartHook")->frame) / 60.0f;
    EXPECT_NEAR(castSeconds, ani->skeletonData->FindAnimation("xiagou") ? 1.0f : 0.0f, 2.0f / 60);

    // The player lets go of its reference when the bubbling ends, so the source is remembered here
    // to check that it really stopped.
    engine::AudioSource* bubbling = player->goFishingAudioSource.get();
    ASSERT_TRUE(r.StepUntilState(GameState::Bottom));
    EXPECT_EQ(player->goFishingAudioSource.get(), nullptr);
    EXPECT_FALSE(bubbling->isPlaying());

    ASSERT_TRUE(r.StepUntilState(GameState::Rise));
    EXPECT_EQ(ClipOf(player->riseAudioSource), "Reel");
    EXPECT_TRUE(player->riseAudioSource->isPlaying());

    ASSERT_TRUE(r.StepUntilState(GameState::Sum));
    EXPECT_EQ(player->riseAudioSource.get(), nullptr);
    EXPECT_EQ(Playing(ani), "shougou");
    // The catch leaves for the boat 0.43 s into the haul.
    CatchedFishes* haul = CatchedFishes::Instance();
    // 0.40 s is just short of the throw and the next step, to 0.45 s, just past it.
    r.harness.StepSeconds(0.4f);
    EXPECT_FALSE(haul->IsThrowFishes());
    r.harness.StepSeconds(0.05f);
    EXPECT_TRUE(haul->IsThrowFishes());
    // Splash and wave after delayWave; without a gold fish straight back to idle.
    r.harness.StepSeconds(player->delayWave - 0.4f);
    EXPECT_TRUE(SoundPlaying(SoundType::Splash));
    EXPECT_EQ(Playing(player->wave.get()), "animation");
    // The hook catches whatever it meets on its way, so a gold fish may be in the haul; the test
    // below covers that case.
    if (!haul->IsCatchedGoldFish()) {
        EXPECT_TRUE(r.harness.StepUntil([&] { return Playing(ani) == "changtai"; }, 1.5f));
    }
    EXPECT_TRUE(r.harness.StepUntil([&] { return Playing(player->wave.get()).empty(); }, 2));
}

TEST(PlayerTest, AHaulWithAGoldFishCheersBeforeGoingBackToIdle) {
    HookRound r;
    // This is a copy, so marking it gold leaves the shared fish table as it was.
    FishInfo gold = GameData::FishInfoDic().Values().front();
    gold.isGold = true;
    engine::GameObject* object = engine::Templates::Instantiate(gold.prefabName);
    ASSERT_NE(object, nullptr);
    Fish* fish = object->GetComponent<Fish>();
    fish->Init(gold, 15);
    // Puts the fish into the haul at the moment the round reports the bottom, so that it is there
    // before the angler hauls in.
    r.recorder->react = [&](const std::string& what) {
        if (what == "Bottom") CatchedFishes::Instance()->CatchFish(fish);
    };
    ASSERT_TRUE(r.CastUntil(GameState::Sum));
    ASSERT_TRUE(CatchedFishes::Instance()->IsCatchedGoldFish());
    engine::SkeletonAnimation* ani = Player::Instance()->playerAni.get();
    EXPECT_EQ(Playing(ani), "shougou");
    // Waits for any change of animation instead of for the cheer, so that going straight back to
    // idle would fail the next check.
    ASSERT_TRUE(r.harness.StepUntil([&] { return Playing(ani) != "shougou"; }, 2));
    EXPECT_EQ(Playing(ani), "shengli");
    EXPECT_TRUE(SoundPlaying(SoundType::PlayerCheers));
    EXPECT_TRUE(r.harness.StepUntil([&] { return Playing(ani) == "changtai"; }, 2));
}

TEST(PlayerTest, ALateCastEndDoesNotCastAgainButStillSounds) {
    HookRound r;
    r.control().StartHook();
    r.harness.StepSeconds(0.3f);
    // Something moved the round on before the cast animation ended.
    r.control().GoFishing();
    // The cast lasts about a second and 0.3 s of it are over, so its end falls within this step.
    r.harness.StepSeconds(1);
    int goFishing = 0;
    for (const hooktest::Heard& h : r.recorder->heard) goFishing += h.transition == "GoFishing";
    // The one entry is the call made above; the end of the cast must not add another, though its
    // splash is still heard.
    EXPECT_EQ(goFishing, 1);
    EXPECT_TRUE(SoundPlaying(SoundType::InWater));
}

TEST(PlayerTest, ChangingTheBoatSwapsTheSkinAndRereadsTheHookPoint) {
    HookRound r;
    Player* player = Player::Instance();
    for (const BoatInfo& boat : GameData::BoatInfoDic()) {
        player->ChangeMount(boat.id);
        // Read anew for each boat, after the change, so the checks look at what the player uses
        // now.
        engine::SkeletonAnimation* ani = player->playerAni.get();
        ASSERT_TRUE(ani->valid());
        EXPECT_EQ(ani->skeleton().skinName(), boat.skinName);
        ASSERT_NE(player->hookBone, nullptr);
        // Comparing with a fresh lookup catches a bone pointer kept from the skeleton before the
        // swap.
        EXPECT_EQ(player->hookBone, ani->FindBone(Player::kHookBone));
        const engine::Vector3 bone = ani->BonePosition(Player::kHookBone);
        EXPECT_NEAR(player->HookPos().x, bone.x, 1e-4f);
        EXPECT_NEAR(player->HookPos().y, bone.y, 1e-4f);
        // The fresh animation state still reports the cast's end.
        r.control().StartHook();
        ASSERT_TRUE(r.StepUntilState(GameState::GoFishing, 3)) << boat.skinName;
        ASSERT_TRUE(r.StepUntilState(GameState::Sum));
        // Brings the round back to its start so that the next boat can be cast from there.
        r.control().ResetState();
    }
}

TEST(PlayerTest, TheGoldHookGlowsOnTheHookPointUntilTheRoundIsReset) {
    HookRound r;
    Player* player = Player::Instance();
    engine::SkeletonAnimation* ani = player->playerAni.get();
    player->HookToGold();
    // The glow begins between 0.45 s and 0.55 s. It runs on track 1, over the body animation on
    // track 0.
    r.harness.StepSeconds(0.45f);
    EXPECT_EQ(Playing(ani, 1), "");
    r.harness.StepSeconds(0.1f);
    EXPECT_EQ(Playing(ani, 1), "gouZiRongHe");
    ASSERT_TRUE(player->goldHookEffect->activeSelf());
    EXPECT_EQ(player->goldHookEffect->transform().position(), player->HookPos());
    r.control().StartHook();
    // Resetting in the middle of a cast must clear the glow's track and also put the body back to
    // idle.
    r.control().ResetState();
    EXPECT_EQ(Playing(ani, 1), "");
    EXPECT_EQ(Playing(ani, 0), "changtai");
}

TEST(PlayerTest, AnUpgradeCopiesTheEffectWhereItsTemplateStandsAndBouncesTheBoat) {
    HookRound r;
    Player* player = Player::Instance();
    engine::GameObject* tmpl = player->levelUpEffectTemplate.get();
    // The copy is appended as the last child, so the count taken before is also its index.
    const std::size_t before = tmpl->transform().parent()->childCount();
    player->PlayUpgradeEffect();
    engine::Transform* parent = tmpl->transform().parent();
    ASSERT_EQ(parent->childCount(), before + 1);
    engine::Transform* copy = parent->GetChild(before);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->position(), tmpl->transform().position());
    EXPECT_FALSE(tmpl->activeSelf());
    // Six frames, a tenth of a second, are enough to catch the boat in the middle of its bounce.
    r.harness.Step(6);
    EXPECT_NE(player->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    r.harness.StepSeconds(1.5f);
    // The scale must return to exactly 1, or repeated upgrades would leave the boat a little off
    // each time.
    EXPECT_EQ(player->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(copy->gameObject()->activeSelf());
}

TEST(CatTest, RidesTheBoatAndEatsAtTheFirstIdleEndAfterTenSeconds) {
    HookRound r;
    Cat* cat = r.harness.scene().FindObjectOfType<Cat>();
    ASSERT_NE(cat, nullptr);
    engine::SkeletonAnimation* ani = cat->catAni.get();
    // The cat takes over the boat's position while a frame runs, so one is needed before
    // comparing.
    r.harness.Step();
    EXPECT_EQ(cat->transform()->position(), Player::Instance()->RootPos());
    EXPECT_EQ(Playing(ani), "idle");

    const double start = engine::Time::time;
    ASSERT_TRUE(r.harness.StepUntil([&] { return Playing(ani) == "idle2"; }, 20));
    const double ate = engine::Time::time - start;
    const float loop = ani->skeletonData->FindAnimation("idle")->duration;
    EXPECT_GT(ate, cat->eatIntervar - 0.1);
    // Eating waits for an idle loop to end, so it can come up to one loop after the interval is
    // over; 0.1 s is slack for the frames.
    EXPECT_LE(ate, cat->eatIntervar + loop + 0.1);
    // The timer starts over when the cat eats, so it has barely begun here.
    EXPECT_LT(cat->lastEatIntervar, 0.1f);
    ASSERT_TRUE(r.harness.StepUntil([&] { return Playing(ani) == "idle"; }, 3));
}

} // namespace
