/*
 * Tests WAV encoding and decoding, both against fixed byte offsets and against each other.
 * Stereo() supplies the clip for most tests, and the small byte readers pick header fields and
 * samples out of the encoded data. Encoding tests look at bytes in memory, one test goes out to a
 * file and back, and the damage test spoils a good encoding in one way at a time and expects
 * Decode to refuse it with a reason.
 */
#include "tools/sfxgen/WavReader.h"
#include "tools/sfxgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace sfxgen {
namespace {

// The top byte is widened to unsigned before its shift, because a byte of 128 or more would
// otherwise be shifted into the sign bit of an int.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint32_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

// The channels differ in every frame, so swapped or wrongly interleaved samples show up, and the
// first one reaches both ends of the range.
AudioBuffer Stereo() {
    AudioBuffer b = AudioBuffer::Silent(44100, 2, 5);
    b.channels[0] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
    b.channels[1] = {0.25f, -0.25f, 0.75f, -0.75f, 0.0f};
    return b;
}

TEST(WavWriter, HeaderDescribesSixteenBitPcm) {
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(Stereo());
    // 44 header bytes plus 5 frames of 2 channels at 2 bytes each make 64.
    ASSERT_EQ(bytes.size(), 44u + 5 * 2 * 2);
    EXPECT_EQ(TagAt(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 64 - 8 = 56.
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(TagAt(bytes, 8), "WAVE");
    EXPECT_EQ(TagAt(bytes, 12), "fmt ");
    EXPECT_EQ(U32At(bytes, 16), 16u);
    EXPECT_EQ(U16At(bytes, 20), 1u);         // PCM
    EXPECT_EQ(U16At(bytes, 22), 2u);         // channels
    EXPECT_EQ(U32At(bytes, 24), 44100u);     // sample rate
    EXPECT_EQ(U32At(bytes, 28), 44100u * 4); // byte rate
    EXPECT_EQ(U16At(bytes, 32), 4u);         // block align
    EXPECT_EQ(U16At(bytes, 34), 16u);        // bits
    EXPECT_EQ(TagAt(bytes, 36), "data");
    EXPECT_EQ(U32At(bytes, 40), 5u * 4);
    // Frames are interleaved left then right, little-endian.
    EXPECT_EQ(U16At(bytes, 44), 0u);
    // Scaling 0.25 and 0.5 by 32767 gives 8191.75 and 16383.5, which reach these values by
    // rounding but not by cutting off.
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 46)), 8192);
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 48)), 16384);
}

TEST(WavWriter, FileReadsBackSampleForSample) {
    const AudioBuffer original = Stereo();
    // The process id keeps test runs going on at the same time from sharing one file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("sfxgen_roundtrip_" + std::to_string(getpid()) + ".wav")).string();
    ASSERT_TRUE(WavWriter::Write(original, path));
    WavFormat format;
    std::string error;
    const auto back = WavReader::Read(path, &format, &error);
    // Removed before the assertions, since a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::remove(path.c_str());
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.sampleRate, 44100);
    EXPECT_EQ(format.bitsPerSample, 16);
    ASSERT_EQ(back->ChannelCount(), 2);
    ASSERT_EQ(back->Frames(), 5u);
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(back->channels[c][i], original.channels[c][i], 1.0 / 32767)
                << "channel " << c << " frame " << i;
        }
    }
}

TEST(WavWriter, OutOfRangeSamplesSaturateInsteadOfWrapping) {
    AudioBuffer b = AudioBuffer::Silent(44100, 1, 2);
    b.channels[0] = {1.7f, -1.7f};
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(b);
    // Wrapping would flip the sign: 1.7 * 32767 is about 55704, which is -9832 in 16 bits.
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 44)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 46)), -32768);
}

TEST(WavWriter, UnwritablePathFailsWithoutLeavingAFile) {
    const std::string path = "/nonexistent-dir-sfxgen/clip.wav";
    EXPECT_FALSE(WavWriter::Write(Stereo(), path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(WavReader, RejectsDamagedFiles) {
    const std::vector<std::uint8_t> good = WavWriter::Encode(Stereo());
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        bool truncate;
    };
    // Each offset is a header field checked above; a block align of 6, for instance, contradicts 2
    // channels of 2 bytes, which need 4.
    const Case cases[] = {
        {"not RIFF", 0, 'X', false},
        {"truncated", 0, 0, true},
        {"8-bit samples", 34, 8, false},
        {"compressed format", 20, 3, false},
        {"block align disagrees with channels", 32, 6, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        if (c.truncate) {
            // The header still promises 20 data bytes, but only 17 remain.
            bytes.resize(bytes.size() - 3);
        } else {
            bytes[c.at] = c.value;
        }
        std::string error;
        EXPECT_FALSE(WavReader::Decode(bytes, nullptr, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

} // namespace
} // namespace sfxgen
