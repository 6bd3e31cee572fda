/*
 * Checks that loudness is measured as expected and that normalising moves a buffer to a target RMS
 * without its peak passing the ceiling. Test signals with known levels go through Normalise, which
 * changes the buffer in place and returns a report; the tests then measure the buffer again
 * instead of relying on the report alone. Harder inputs follow: sharp spikes, a target out of
 * reach and pure silence.
 */
#include "tools/sfxgen/Normaliser.h"

#include "SignalChecks.h"
#include "tools/sfxgen/WavReader.h"
#include "tools/sfxgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfxgen {
namespace {

using testing::Sine;

constexpr double kCeilingDb = -1.0;

double PeakOfWrittenFile(const AudioBuffer& buffer) {
    const auto back = WavReader::Decode(WavWriter::Encode(buffer));
    // A failed decode gives 0 dB, which is above the ceiling, so the checks that use this fail
    // instead of passing by accident.
    return back ? Normaliser::PeakDb(*back) : 0.0;
}

TEST(Normaliser, FullScaleSineMeasuresMinusThreeDb) {
    // A sine's RMS is its peak divided by the square root of two, or 3.01 dB lower.
    EXPECT_NEAR(Normaliser::MeasureRmsDb(Sine(440, 1.0, 1.0)), -3.01, 0.05);
    EXPECT_NEAR(Normaliser::PeakDb(Sine(440, 0.5, 1.0)), -6.02, 0.05);
}

TEST(Normaliser, ShortSoundIsJudgedByItsSoundingPart) {
    // 0.2 s of sine then 2 s of silence: the silence must not drag the level down.
    AudioBuffer b = Sine(440, 0.5, 2.2);
    // 8820 samples are 0.2 s at 44100 Hz. Averaged over all 2.2 s the level would be about -19.4
    // dB, far outside the tolerance around -9.03.
    for (std::size_t i = 8820; i < b.Frames(); ++i) b.channels[0][i] = 0.0f;
    EXPECT_NEAR(Normaliser::MeasureRmsDb(b), -9.03, 0.3);
}

TEST(Normaliser, BringsSignalsOfAnyLevelToTheTarget) {
    struct Case {
        const char* what;
        AudioBuffer buffer;
        double targetDb;
    };
    Case cases[] = {
        {"quiet mono sine raised", Sine(330, 0.01, 1.0), -18.0},
        {"loud mono sine lowered", Sine(330, 0.95, 1.0), -18.0},
        {"stereo sine", Sine(220, 0.2, 0.5, 2), -23.0},
        {"noise-like chord", Sine(261.6, 0.3, 1.0), -12.0},
    };
    // Adds a second tone to turn the last case into a chord. It is picked by index, so a case
    // inserted before it would move the tone to the wrong signal.
    for (std::size_t i = 0; i < cases[3].buffer.Frames(); ++i) {
        cases[3].buffer.channels[0][i] +=
            static_cast<float>(0.3 * std::sin(2 * 3.14159265 * 329.6 * i / 44100.0));
    }
    for (Case& c : cases) {
        const LoudnessReport report = Normaliser(kCeilingDb).Normalise(c.buffer, c.targetDb);
        EXPECT_NEAR(Normaliser::MeasureRmsDb(c.buffer), c.targetDb, 0.1) << c.what;
        EXPECT_NEAR(report.rmsDb, c.targetDb, 0.1) << c.what;
        EXPECT_LE(Normaliser::PeakDb(c.buffer), kCeilingDb) << c.what;
    }
}

TEST(Normaliser, SpikyLoudTargetIsLimitedAndNeverClips) {
    // Sharp ticks over a quiet hum, asked to be very loud: without the limiter the ticks would
    // have to go far above full scale.
    AudioBuffer b = Sine(100, 0.02, 1.0);
    // A burst of 40 samples with alternating sign every 50 ms. Over the whole buffer the RMS is
    // about -18 dB, so reaching -6 by gain alone would lift the 0.9 peaks to more than 3.
    for (std::size_t i = 0; i < b.Frames(); i += 2205) {
        for (std::size_t k = 0; k < 40 && i + k < b.Frames(); ++k)
            b.channels[0][i + k] += (k % 2 ? -0.9f : 0.9f);
    }
    const LoudnessReport report = Normaliser(kCeilingDb).Normalise(b, -6.0);
    EXPECT_TRUE(report.limited);
    EXPECT_LE(Normaliser::PeakDb(b), kCeilingDb);
    EXPECT_LE(PeakOfWrittenFile(b), kCeilingDb);
    // The tolerance is wider than for plain signals because limiting takes some energy away.
    EXPECT_NEAR(report.rmsDb, -6.0, 1.0);
}

TEST(Normaliser, TargetAboveWhatThePeakAllowsStaysUnderTheCeiling) {
    // A square wave at -1 dBFS peak has an RMS of -1 dBFS; a -0.5 dBFS target cannot be met.
    AudioBuffer b = AudioBuffer::Silent(44100, 1, 44100);
    // A square wave has no gap between peak and RMS, so the limiter has no spikes to shave to make
    // room for more level.
    for (std::size_t i = 0; i < b.Frames(); ++i) b.channels[0][i] = (i / 50) % 2 ? 0.5f : -0.5f;
    const LoudnessReport report = Normaliser(kCeilingDb).Normalise(b, -0.5);
    EXPECT_LE(Normaliser::PeakDb(b), kCeilingDb);
    EXPECT_LE(PeakOfWrittenFile(b), kCeilingDb);
    EXPECT_LT(report.rmsDb, -0.5);
}

TEST(Normaliser, SilenceStaysSilent) {
    AudioBuffer b = AudioBuffer::Silent(44100, 2, 4410);
    const LoudnessReport report = Normaliser(kCeilingDb).Normalise(b, -18.0);
    // The level of silence is the logarithm of zero, so there is no finite gain to reach the
    // target. The samples must stay exactly 0; a NaN would fail the comparison too.
    EXPECT_FALSE(std::isfinite(report.rmsDb));
    for (const auto& ch : b.channels) {
        for (float s : ch) ASSERT_EQ(s, 0.0f);
    }
}

} // namespace
} // namespace sfxgen
