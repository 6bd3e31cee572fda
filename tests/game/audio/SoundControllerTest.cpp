/*
 * Checks how sounds are played, pooled, delayed and switched off, using the real game scene but
 * made-up clips of known length. SetUp boots the scene, swaps the clip loader and restarts the
 * music, so the clips that tests compare come from the fixture's own map. Tests then step
 * simulated time past or short of a clip's half second and count the pooled sources still out. The
 * on/off switch lives in the key-value store, which tests read and write directly.
 */
#include "game/audio/SoundController.h"
#include "game/data/ResourceManager.h"
#include "game/data/SoundInfo.h"
#include "game/scene/GameScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace game;

namespace {

using ClipRef = const engine::AudioClip*;

// Clips of known lengths in place of the sound files: every effect lasts half a second,
// the music a minute.
class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Boot(BuildGameScene);
        // Sounds of the boot (a dialog opening) have ended and come back by then.
        harness.StepSeconds(3);
        // The order matters: the loader has to be replaced and the clips found during boot
        // forgotten before PlayMusic, or the music would not carry the fixture's clip.
        ResourceManager::Reset();
        ResourceManager::SetLoader<ClipRef>([this](std::string_view path) -> std::optional<ClipRef> {
            // The first request for a path creates an empty slot and fills it; later requests
            // return the same pointer. That lets tests compare a source's clip with the map entry.
            auto& clip = clips[std::string(path)];
            if (!clip)
                clip = engine::AudioClip::Make(std::string(path), path == "Sounds/BGMain" ? 60.0f : 0.5f);
            return clip.get();
        });
        sound = SoundController::Instance();
        sound->ForgetClips();
        sound->PlayMusic(SoundType::BGMain);
    }
    // Pooled sources taken and not yet given back.
    int Out() { return sound->audioSourcePool.CountActive(); }
    void TearDown() override {
        // The made clips go with the fixture; nothing may point at them afterwards.
        harness.Boot([](engine::Scene&) {});
        ResourceManager::Reset();
    }

    // Counts the audio sources under the controller's object, so a test can tell reuse from
    // growth: the number stays the same as long as no new source is made.
    int Sources() {
        std::vector<engine::AudioSource*> all;
        sound->gameObject()->GetComponentsInChildren(all, true);
        return static_cast<int>(all.size());
    }

    // Declared before the harness, so it is destroyed after it: members go in reverse order, and
    // the clips outlive the scene that plays them.
    std::map<std::string, std::unique_ptr<engine::AudioClip>> clips;
    engine::GameHarness harness;
    SoundController* sound = nullptr;
};

TEST_F(SoundControllerTest, TheMusicLoopsFromTheStartAndEveryTypeHasItsClipPath) {
    engine::AudioSource* music = sound->musicAudioSource.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->clip(), clips["Sounds/BGMain"].get());
    EXPECT_EQ(sound->audioClipPaths.at(SoundType::BGMain), "Sounds/BGMain");
    EXPECT_EQ(sound->audioClipPaths.at(SoundType::Bosshit), "Sounds/Bosshit");
    // The table size is fixed here, so a sound type added to or removed from the table needs this
    // number changed too.
    EXPECT_EQ(sound->audioClipPaths.size(), 18u);
    // A folder with or without its trailing slash has to give the same path.
    EXPECT_EQ((SoundInfo{"Reel", "Sounds/", "Reel"}.ClipPath()),
              (SoundInfo{"Reel", "Sounds", "Reel"}.ClipPath()));

    // Muting only silences the music, which keeps running; asking for the music again is what
    // lifts the mute.
    sound->MuteMusic();
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    sound->PlayMusic(SoundType::BGMain);
    EXPECT_FALSE(music->mute());
}

TEST_F(SoundControllerTest, OneShotSourcesComeBackWhenTheirClipEndsAndAreReused) {
    engine::AudioSource* a = sound->PlaySound(SoundType::Reward, false, 1.5f);
    engine::AudioSource* b = sound->PlaySound(SoundType::GetGold);
    // Taken while both sources are out, so it is the pool's size at its busiest in this test.
    const int made = Sources();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(a->loop());
    EXPECT_FLOAT_EQ(a->pitch(), 1.5f);
    EXPECT_EQ(b->clip(), clips["Sounds/GetGold"].get());
    EXPECT_EQ(Out(), 2);

    // Just over the half second a clip lasts, so both sources have had time to come back.
    harness.StepSeconds(0.55f);
    EXPECT_EQ(Out(), 0);
    // Played one after another, sounds keep reusing the same few sources.
    for (int i = 0; i < 6; ++i) {
        engine::AudioSource* again = sound->PlaySound(SoundType::GetNormal);
        EXPECT_TRUE(again == a || again == b);
        harness.StepSeconds(0.55f);
    }
    EXPECT_EQ(Sources(), made);
}

// Two seconds is four lengths of the clip, so a source returned by clip length would be long gone;
// a looping one has to be handed back by the caller.
TEST_F(SoundControllerTest, ALoopingSourceStaysOutUntilStoppedThenGoesBackPaused) {
    engine::AudioSource* reel = sound->PlaySound(SoundType::Reel, true);
    ASSERT_NE(reel, nullptr);
    harness.StepSeconds(2);
    EXPECT_TRUE(reel->isPlaying());
    EXPECT_EQ(Out(), 1);

    sound->StopAudioSource(reel);
    EXPECT_FALSE(reel->loop());
    EXPECT_FALSE(reel->isPlaying());
    EXPECT_EQ(Out(), 0);
    // Getting the same source again shows that it really went back to the pool.
    EXPECT_EQ(sound->PlaySound(SoundType::Splash), reel);
    // Null is allowed, as PlaySound returns it while sound is off; the check is that the call does
    // no harm.
    sound->StopAudioSource(nullptr);
}

TEST_F(SoundControllerTest, WhileTimeStandsStillOneShotSourcesAreNotReturned) {
    engine::AudioSource* s = sound->PlaySound(SoundType::Wipe);
    // The return is timed in scaled time: two stepped seconds at scale 0 count as none, so the
    // half-second clip has not ended for the pool.
    engine::Time::timeScale = 0;
    harness.StepSeconds(2);
    EXPECT_EQ(Out(), 1);
    // The first source is still out, so a second sound has to get another one.
    EXPECT_NE(sound->PlaySound(SoundType::Wipe), s);
    engine::Time::timeScale = 1;
    harness.StepSeconds(0.6f);
    EXPECT_EQ(Out(), 0);
}

TEST_F(SoundControllerTest, ADelayedSoundWaitsScaledTime) {
    sound->PlaySoundDelay(SoundType::Splash, 1.0f, 1);
    // The delay is 1 s: at 0.9 s no source has been taken, and at 1.1 s one is out with about 0.4
    // s of its clip left.
    harness.StepSeconds(0.9f);
    EXPECT_EQ(Out(), 0);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Out(), 1);
}

TEST_F(SoundControllerTest, SwitchingOffPausesTheMusicLeavesEffectsAndPlaysNothingNew) {
    engine::AudioSource* music = sound->musicAudioSource.get();
    engine::AudioSource* reel = sound->PlaySound(SoundType::Reel, true);
    harness.StepSeconds(1);

    sound->IsSoundOn(false);
    // The default of -5 is neither on nor off, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(engine::Store::GetInt("IsSoundOn", -5), 0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(reel->isPlaying());
    EXPECT_EQ(sound->PlaySound(SoundType::GetNormal), nullptr);
    sound->PlaySoundDelay(SoundType::GetNormal, 0.1f);
    // A sound started after 0.1 s would still be playing at 0.3 s, so a count of 1 means that only
    // the reel is out.
    harness.StepSeconds(0.3f);
    EXPECT_EQ(Out(), 1);

    // Switched on: the music starts again from its beginning.
    sound->IsSoundOn(true);
    EXPECT_EQ(engine::Store::GetInt("IsSoundOn", -5), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
    harness.StepSeconds(1);
    const float playedFor = music->time();
    EXPECT_GT(playedFor, 0.5f);
    // Writing the value it already has restarts nothing.
    sound->IsSoundOn(true);
    EXPECT_EQ(music->time(), playedFor);
}

// One stored value and the answer expected for it; an empty optional means that the key is absent.
struct StoredSwitch {
    std::optional<int> stored;
    bool on;
};

class SoundSwitchTest : public SoundControllerTest, public ::testing::WithParamInterface<StoredSwitch> {};

// The value is written after SetUp has already used the controller, so the answer has to follow
// the store at the time of the call, not a value remembered from the boot.
TEST_P(SoundSwitchTest, OnlyAStoredOneOrNothingMeansOn) {
    if (GetParam().stored) {
        engine::Store::SetInt("IsSoundOn", *GetParam().stored);
    } else {
        engine::Store::DeleteKey("IsSoundOn");
    }
    EXPECT_EQ(sound->IsSoundOn(), GetParam().on);
    EXPECT_EQ(sound->PlaySound(SoundType::Reward) != nullptr, GetParam().on);
}

// Only exactly 1 counts as on: 2 and -1 are off, like 0, while a player with no stored choice
// hears sound.
INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitchTest,
                         ::testing::Values(StoredSwitch{std::nullopt, true}, StoredSwitch{1, true},
                                           StoredSwitch{0, false}, StoredSwitch{2, false},
                                           StoredSwitch{-1, false}));

TEST_F(SoundControllerTest, ATypeWithoutATableRowIsReportedAndHasNoClip) {
    sound->audioClipPaths.erase(SoundType::Cashpop);
    EXPECT_EQ(sound->GetClip(SoundType::Cashpop), nullptr);
    EXPECT_TRUE(harness.LogContains("audioClipPaths doesn't contains soundType :Cashpop"));
    // Still a source, which comes back at once.
    engine::AudioSource* s = sound->PlaySound(SoundType::Cashpop);
    ASSERT_NE(s, nullptr);
    // Without a clip there is no length to wait out, so two frames are enough for the source to
    // return.
    harness.Step(2);
    EXPECT_EQ(Out(), 0);
}

} // namespace
