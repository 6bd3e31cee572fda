#include "SignalChecks.h"
#include "tools/sfxgen/Mixer.h"
#include "tools/sfxgen/RecipeParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sfxgen {
namespace {

// A held pad note that sounds across the loop's end, plus reverb ringing past it.
std::string HeldNoteLoop(bool loop) {
    return std::string(R"({ "clips": [ { "name": "Pad", "duration": 1.013, "loop": )") +
           (loop ? "true" : "false") +
           R"(, "reverb": { "mix": 0.3 }, "layers": [
        { "type": "tone", "wave": "triangle", "freq": 311, "start": 0.6, "length": 1.0,
          "env": { "attack": 0.05, "decay": 0, "sustain": 1, "release": 0.2 } } ] } ] })";
}

TEST(Loop, SeamCheckSpotsACutWave) {
    // A sine stopped mid-cycle: going back to its start jumps from near the crest to zero.
    const AudioBuffer cut = testing::Sine(100.25, 0.5, 1.0);
    EXPECT_GT(testing::SeamJumpRatio(cut), 5.0);
}

TEST(Loop, NoteRunningPastTheEndContinuesAtTheStart) {
    const AudioBuffer looped = Mixer(44100).Render(RecipeParser::Parse(HeldNoteLoop(true)).clips[0]);
    EXPECT_EQ(looped.Frames(), 44673u);
    EXPECT_LT(testing::SeamJumpRatio(looped), 1.5);
    // The note is still sounding right after the wrap, at the level it had before it.
    const double before = testing::WindowRmsDb(looped, looped.Frames() - 2205, looped.Frames());
    const double after = testing::WindowRmsDb(looped, 0, 2205);
    EXPECT_NEAR(after, before, 1.5);
}

TEST(Loop, OneShotWithTheSameNotesIsCutAndFaded) {
    const AudioBuffer once = Mixer(44100).Render(RecipeParser::Parse(HeldNoteLoop(false)).clips[0]);
    EXPECT_LT(testing::WindowRmsDb(once, 0, 2205), -100.0);
    EXPECT_LT(std::fabs(once.channels[0].back()), 1e-4);
}

TEST(Loop, MusicIsItsOwnPerformanceWithTheTailFoldedOntoTheStart) {
    const RecipeBook book = RecipeParser::ParseFile(std::string(TIDEWICK_ASSETS_DIR) + "/sound/sounds.json");
    const ClipRecipe& music = *book.Find("BGMain");
    ClipRecipe played = music;
    played.loop = false;
    played.duration = music.duration + music.tail;
    const AudioBuffer raw = Mixer(book.sampleRate).Render(played);
    const AudioBuffer loop = Mixer(book.sampleRate).Render(music);
    const std::size_t frames = loop.Frames();
    const std::size_t tail = raw.Frames() - frames;
    ASSERT_GT(tail, 0u);
    // Past the first few milliseconds (the one-shot's fade-in) the loop is the performance plus
    // what rang on after its end, sample for sample.
    for (int c = 0; c < loop.ChannelCount(); ++c) {
        for (std::size_t i = 200; i < frames; i += 7) {
            const double expected = raw.channels[c][i] + (i < tail ? raw.channels[c][frames + i] : 0.0);
            ASSERT_NEAR(loop.channels[c][i], expected, 1e-5) << "channel " << c << " frame " << i;
        }
    }
    // Something does ring past the end, so the fold matters.
    EXPECT_GT(testing::WindowRmsDb(raw, frames, frames + 4410), -80.0);
    EXPECT_LT(testing::SeamJumpRatio(loop), 1.5);
}

TEST(Loop, DroneLoopsWithoutADip) {
    // Noise drones crossfade by power, tone drones by amplitude: neither may sag at the seam.
    for (const char* wave : {"noise", "sine"}) {
        const std::string text = std::string(R"({ "clips": [ { "name": "Hum", "duration": 1.0, "loop": true,
            "layers": [ { "type": "tone", "wave": ")") +
                                 wave + R"(", "freq": 100, "drone": true,
            "filters": [ { "type": "lowpass", "cutoff": 2000 } ] } ] } ] })";
        const AudioBuffer hum = Mixer(44100).Render(RecipeParser::Parse(text).clips[0]);
        const double whole = testing::WindowRmsDb(hum, 0, hum.Frames());
        const double seam = testing::WindowRmsDb(hum, 4410, 6615); // middle of the crossfade
        EXPECT_NEAR(seam, whole, 1.0) << wave;
        EXPECT_LT(testing::SeamJumpRatio(hum), 1.5) << wave;
    }
}

} // namespace
} // namespace sfxgen
