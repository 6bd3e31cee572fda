/*
 * Tests an AudioSource against a HeadlessAudioDevice that records the commands it gets. The
 * fixture puts one source with a 1 s clip into a scene and makes the device available through
 * Services; Run then steps whole frames. The tests look at both sides: what the source reports
 * about itself, and what the device was told or its voice now holds.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

using Op = HeadlessAudioDevice::Op;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Log::SetEcho(false);
        object = scene.CreateObject("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(clip.get());
    }
    void TearDown() override {
        // The scene is emptied while clip, device and services still exist.
        scene.Clear();
        Log::SetEcho(true);
        Time::Reset();
    }
    // Runs whole frames of 0.1 s of real time.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under 7 still
        // gives 7 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) scene.Frame(0.1f);
    }
    const HeadlessAudioDevice::Voice& Voice() {
        const HeadlessAudioDevice::Voice* v = device.FindVoice(source->voice());
        EXPECT_NE(v, nullptr);
        // Returned for a missing voice so that the caller can go on after the recorded failure;
        // ASSERT_NE would not compile in a function that returns a value.
        static HeadlessAudioDevice::Voice none;
        return v ? *v : none;
    }

    std::unique_ptr<AudioClip> clip = AudioClip::Make("splash", 1.0f);
    HeadlessAudioDevice device;
    // Declared after device, whose address it holds, and before scene, so the scene is destroyed
    // first and the device last of the three.
    Services services{{.audio = &device}};
    Scene scene;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotPlaysOnRealTimeAndStopsAtTheClipsEnd) {
    EXPECT_EQ(device.Count(Op::Load), 1);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(device.Count(Op::Play), 1);
    EXPECT_EQ(device.commands().back().clip, "splash");
    // On a Play command, flag is the loop setting.
    EXPECT_FALSE(device.commands().back().flag);

    // The time scale does not slow sound.
    Time::timeScale = 0;
    Run(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(source->voice(), kNoVoice) << "the voice ended by itself";
    // A clip that runs out needs no Stop command; the source just lets go of its voice.
    EXPECT_EQ(device.Count(Op::Stop), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsUntilStopped) {
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(device.commands().back().flag);
    Run(2.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    // Loop off mid-clip: it plays out the current pass, then stops.
    source->SetLoop(false);
    EXPECT_EQ(device.commands().back().op, Op::SetLoop);
    // Going on from 0.5 s, 0.9 is still inside the pass and 1.1 is past its end.
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Run(3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(device.commands().back().op, Op::Stop);
    // The voice is taken from the Stop command itself; the device can still find it after the
    // stop.
    EXPECT_TRUE(device.FindVoice(device.commands().back().voice)->stopped);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    source->Play();
    Run(0.3f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Started but not playing is the state of a paused source.
    EXPECT_TRUE(source->isStarted());
    EXPECT_TRUE(Voice().paused);
    Run(5);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(Voice().paused);
    // 0.3 s before the pause and 0.7 s after it make up the full second; the 5 s between do not
    // count.
    Run(0.6f);
    EXPECT_TRUE(source->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.Count(Op::Pause), 1);
    EXPECT_EQ(device.Count(Op::Resume), 1);

    // Neither call does anything to a source that is not playing.
    source->UnPause();
    source->Pause();
    EXPECT_EQ(device.Count(Op::Pause), 1);
    EXPECT_EQ(device.Count(Op::Resume), 1);
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    source->SetVolume(0.6f);
    source->Play();
    EXPECT_FLOAT_EQ(Voice().volume, 0.6f);
    source->SetMute(true);
    // Mute sends the voice a volume of 0 while the source keeps its 0.6 for later, and the
    // position runs on.
    EXPECT_FLOAT_EQ(Voice().volume, 0);
    EXPECT_TRUE(source->isPlaying());
    Run(0.5f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(Voice().volume, 0.6f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    // A source muted before it starts starts silent.
    source->SetMute(true);
    source->Play();
    EXPECT_FLOAT_EQ(Voice().volume, 0);
    source->SetVolume(2);
    EXPECT_FLOAT_EQ(source->volume(), 1) << "volume is clamped to 0..1";
}

TEST_F(AudioSourceTest, PitchScalesPlaybackSpeedAndKeepsThePositionWhenChanged) {
    source->SetPitch(2);
    source->Play();
    EXPECT_FLOAT_EQ(Voice().pitch, 2);
    Run(0.3f);
    // The position moves by real time times pitch: 0.3 * 2 = 0.6, then 0.6 + 0.7 * 0.5 = 0.95, and
    // the last 0.1 s adds 0.05 to reach the end.
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    source->SetPitch(0.5f);
    EXPECT_EQ(device.commands().back().op, Op::SetPitch);
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    Run(0.7f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.95f, 1e-4f);
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStartsFromATimeSetWhileStopped) {
    source->Play();
    Run(0.5f);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(device.Count(Op::Stop), 1) << "the old voice is stopped";

    source->Stop();
    source->SetTime(0.8f);
    EXPECT_FLOAT_EQ(source->time(), 0.8f);
    source->Play();
    // On a Play command, value is the start position; from 0.8 s only 0.2 s are left to play.
    EXPECT_FLOAT_EQ(device.commands().back().value, 0.8f);
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourcesDoNotPlayAndDeactivationStops) {
    object->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.Count(Op::Play), 0);

    object->SetActive(true);
    // Looping, so the clip cannot have run out by itself when the deactivation is checked.
    source->SetLoop(true);
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.commands().back().op, Op::Stop);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryActivation) {
    GameObject* music = scene.CreateObject("music");
    // Kept inactive during set-up, because playOnAwake has to be true before the activation that
    // acts on it.
    music->SetActive(false);
    auto* bgm = music->AddComponent<AudioSource>();
    bgm->SetClip(clip.get());
    bgm->SetLoop(true);
    bgm->playOnAwake = true;
    EXPECT_FALSE(bgm->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(bgm->isPlaying());
    music->SetActive(false);
    music->SetActive(true);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(bgm->time(), 0);
}

TEST_F(AudioSourceTest, WithoutADeviceASourceStillKeepsTime) {
    // Takes the place of the fixture's services within this test: the source gets no voice and
    // must count the clip's second by itself.
    Services noDevice({}, {.audio = true});
    source->Play();
    EXPECT_EQ(source->voice(), kNoVoice);
    Run(0.5f);
    EXPECT_TRUE(source->isPlaying());
    Run(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayback) {
    auto other = AudioClip::Make("reel", 3.0f);
    source->Play();
    source->SetClip(other.get());
    EXPECT_FALSE(source->isPlaying());
    // The load is the last command, so whatever ends the old playback has to come before the new
    // clip is loaded.
    EXPECT_EQ(device.commands().back().op, Op::Load);
    EXPECT_EQ(device.commands().back().clip, "reel");
}

} // namespace
