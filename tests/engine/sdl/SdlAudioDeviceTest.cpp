/*
 * Plays generated WAV tones through an audio device opened on SDL's dummy driver and follows each
 * voice by its id. Wav builds the file bytes, Clip turns them into an AudioClip, and the tests
 * call Play and then query IsLive, channel counts or mixer volumes. Clip lengths matter
 * throughout: they decide between effect and music, and they keep a voice from ending by itself
 * before it is checked. Each test opens its own device, so counts start afresh.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace engine;

// A mono 16-bit WAV file of a quiet tone.
std::vector<uint8_t> Wav(float seconds, int rate = 8000) {
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    // Two bytes per mono frame. Two seconds at 8000 frames per second give 32000 data bytes after
    // the 44-byte header.
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> b(44 + dataBytes);
    // Copying with memcpy allows any offset in the byte vector without alignment trouble. WAV
    // fields are little-endian, so the bytes come out right on a little-endian host.
    auto put32 = [&](std::size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto put16 = [&](std::size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    std::memcpy(&b[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 + data - 8 is 36 + data.
    put32(4, 36 + dataBytes);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    // The format chunk holds 16 bytes: plain PCM, one channel, the frame rate, bytes per second,
    // bytes per frame and bits per sample. The rate times two and the frame size of 2 must agree
    // with 16-bit mono.
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<uint32_t>(rate));
    put32(28, static_cast<uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&b[36], "data", 4);
    put32(40, dataBytes);
    // An amplitude of 1000 out of 32767 keeps the tone quiet, and 0.1 radians per frame at 8000 Hz
    // is about 127 Hz.
    for (uint32_t i = 0; i < frames; ++i)
        put16(44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.1))));
    return b;
}

std::unique_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    std::string error;
    auto clip = AudioClip::FromBytes(name, Wav(seconds), error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

// SDL's dummy sound driver: the mixer runs and consumes sound in real time without hardware.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its sound driver when audio is initialised, so the variable has to be set
        // before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = SdlAudioDevice::Open(error);
        ASSERT_NE(device, nullptr) << error;
    }
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, EffectsPlayStopAndIgnoreEndedVoices) {
    auto clip = Clip("splash", 2);
    ASSERT_TRUE(device->LoadClip(*clip));
    const VoiceId v = device->Play(*clip, {});
    ASSERT_NE(v, kNoVoice);
    EXPECT_TRUE(device->IsLive(v));
    device->Pause(v);
    // A paused voice still counts as live; only stopping or reaching the end makes its id stale.
    EXPECT_TRUE(device->IsLive(v));
    device->Resume(v);
    device->SetVolume(v, 0.5f);
    device->Stop(v);
    EXPECT_FALSE(device->IsLive(v));
    // Every call for an ended voice is ignored.
    device->Stop(v);
    device->Pause(v);
    device->Resume(v);
    device->SetVolume(v, 1);
    device->SetPitch(v, 2);
    device->SetLoop(v, true);
    EXPECT_FALSE(device->IsLive(v));
    EXPECT_FALSE(device->IsLive(kNoVoice));
}

TEST_F(SdlAudioDeviceTest, ShortClipEndsByItself) {
    auto clip = Clip("blip", 0.05f);
    const VoiceId v = device->Play(*clip, {});
    ASSERT_NE(v, kNoVoice);
    // Polls every 10 ms for at most 200 rounds, about two seconds, so a 0.05 s clip has ample time
    // to end and a stuck voice fails the test without hanging it.
    for (int i = 0; i < 200 && device->IsLive(v); ++i) SDL_Delay(10);
    EXPECT_FALSE(device->IsLive(v));
}

TEST_F(SdlAudioDeviceTest, OverlappingEffectsGetChannelsOfTheirOwn) {
    auto clip = Clip("coin", 3);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 24; ++i) voices.push_back(device->Play(*clip, {}));
    // SDL_mixer starts with 8 channels, so 24 voices at once require the device to allocate more.
    EXPECT_GE(device->channels(), 24);
    for (VoiceId v : voices) EXPECT_TRUE(device->IsLive(v));
    device->Stop(voices[3]);
    EXPECT_FALSE(device->IsLive(voices[3]));
    EXPECT_TRUE(device->IsLive(voices[4]));
}

TEST_F(SdlAudioDeviceTest, PitchMakesOneResampledCopyPerStep) {
    auto clip = Clip("reel", 2);
    VoiceSettings settings;
    settings.loop = true;
    const VoiceId v = device->Play(*clip, settings);
    device->SetPitch(v, 1.5f);
    EXPECT_TRUE(device->IsLive(v));
    EXPECT_EQ(device->pitchedCopies(), 1);
    // 1.51 falls in the same pitch step as 1.5, so both the change and the new voice below share
    // the one resampled copy.
    device->SetPitch(v, 1.51f); // the same step
    const VoiceId w = device->Play(*clip, {1, 1.5f, false, 0});
    EXPECT_TRUE(device->IsLive(w));
    EXPECT_EQ(device->pitchedCopies(), 1);
    device->SetLoop(v, false);
    EXPECT_TRUE(device->IsLive(v));
}

TEST_F(SdlAudioDeviceTest, LongClipStreamsAsMusicOneAtATime) {
    // One second over the limit makes these clips stream as music. Only one music voice can run,
    // so playing the second ends the first and its id goes stale.
    auto first = Clip("bgm", SdlAudioDevice::kMusicSeconds + 1);
    auto second = Clip("bgm2", SdlAudioDevice::kMusicSeconds + 1);
    VoiceSettings loop;
    loop.loop = true;
    const VoiceId a = device->Play(*first, loop);
    ASSERT_NE(a, kNoVoice);
    EXPECT_TRUE(device->IsLive(a));
    device->Pause(a);
    EXPECT_TRUE(device->IsLive(a));
    device->Resume(a);
    const VoiceId b = device->Play(*second, loop);
    EXPECT_FALSE(device->IsLive(a));
    EXPECT_TRUE(device->IsLive(b));
    // Effects play beside the music.
    auto effect = Clip("hit", 1);
    const VoiceId e = device->Play(*effect, {});
    EXPECT_TRUE(device->IsLive(e));
    EXPECT_TRUE(device->IsLive(b));
    device->Stop(b);
    EXPECT_FALSE(device->IsLive(b));
}

TEST_F(SdlAudioDeviceTest, ClipWithoutSoundDataCannotPlay) {
    // Make gives a clip a name and a length but no file bytes, so there is nothing to load.
    auto made = AudioClip::Make("silent", 1);
    EXPECT_FALSE(device->LoadClip(*made));
    EXPECT_EQ(device->Play(*made, {}), kNoVoice);
}

TEST_F(SdlAudioDeviceTest, MuteKeepsVoicesPlaying) {
    auto clip = Clip("loop", 1);
    VoiceSettings settings;
    settings.loop = true;
    const VoiceId v = device->Play(*clip, settings);
    device->SetMuted(true);
    EXPECT_TRUE(device->muted());
    EXPECT_TRUE(device->IsLive(v));
    // A volume of -1 asks SDL_mixer for the current value without changing it. The first voice on
    // a new device is expected on channel 0, and it was played at full volume, which unmuting has
    // to restore.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    device->SetMuted(false);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

} // namespace
