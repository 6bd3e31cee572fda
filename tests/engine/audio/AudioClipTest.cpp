/*
 * Builds small WAV and Ogg Vorbis files byte by byte and checks what the engine reads from them.
 * The Put helpers append little-endian fields to a byte vector, Wav and OggPage assemble whole
 * files or pages from them, and the parser tests hand the bytes straight to AudioFileInfo::Parse.
 * The loading tests write the same kind of bytes into a temporary folder that the fixture makes
 * the Resources root, then go through AudioClip::Load. Because the root, the caches and the log
 * are shared by the whole process, the fixture resets them around each test.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Lowest byte first, as both RIFF and Ogg store numbers: 44100 is 0xAC44 and becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so the tag must have at least four; the format
// tag needs its trailing space.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// The tests fill this by position, as in {1, 8000, 8, 4000, true}, so reordering the fields would
// silently change what those cases mean.
struct WavSpec {
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
    uint32_t frames = 0;
    // A chunk of odd size before the data, padded to even as the format wants.
    bool oddChunk = false;
    // A data size that claims more than the file holds.
    uint32_t claimedFrames = 0;
};

// Without the odd chunk the header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk
// and 8 for the data chunk's tag and size. BrokenFilesAreRefusedWithAReason cuts files at offsets
// that depend on this layout.
std::vector<uint8_t> Wav(const WavSpec& s) {
    // Bytes in one frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4.
    const uint16_t block = static_cast<uint16_t>(s.channels * s.bits / 8);
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0 whatever the real length, so the cases that must parse also need the
    // parser not to depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, s.channels);
    Put32(b, s.rate);
    Put32(b, s.rate * block);
    Put16(b, block);
    Put16(b, s.bits);
    if (s.oddChunk) {
        PutTag(b, "LIST");
        // The size counts the three letters but not the pad byte. A reader that steps on by 3
        // instead of 4 looks for the data tag one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutTag(b, "data");
    // A nonzero claim changes only the size in the header, while the bytes appended below still
    // follow frames. With 500 mono 16-bit frames and a claim of 100000, the header says 200000
    // bytes and 1000 follow.
    Put32(b, (s.claimedFrames ? s.claimedFrames : s.frames) * block);
    b.resize(b.size() + static_cast<std::size_t>(s.frames) * block);
    return b;
}

// The expected length is frames divided by rate, such as 12000 / 48000 = 0.25. In the case whose
// size goes beyond the file it must come from the 500 frames present, giving 0.5 s, and not from
// the claimed 100000, which would give 100 s.
TEST(AudioFileInfoTest, WavHeadersGiveLayoutAndLength) {
    struct Case {
        const char* name;
        WavSpec spec;
        int channels;
        int rate;
        double length;
    };
    const Case cases[] = {
        {"mono16", {1, 44100, 16, 22050}, 1, 44100, 0.5},
        {"stereo16", {2, 22050, 16, 44100}, 2, 22050, 2.0},
        {"oddChunkBeforeData", {1, 8000, 8, 4000, true}, 1, 8000, 0.5},
        {"float32", {2, 48000, 32, 12000}, 2, 48000, 0.25},
        {"sizeBeyondTheFile", {1, 1000, 16, 500, false, 100000}, 1, 1000, 0.5},
    };
    for (const Case& c : cases) {
        std::string error;
        auto info = AudioFileInfo::Parse(Wav(c.spec), error);
        // An assertion that ends the test, because the lines below dereference info.
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_EQ(info->format, AudioFileInfo::Format::Wav) << c.name;
        EXPECT_EQ(info->channels, c.channels) << c.name;
        EXPECT_EQ(info->frequency, c.rate) << c.name;
        EXPECT_DOUBLE_EQ(info->length(), c.length) << c.name;
    }
}

TEST(AudioFileInfoTest, BrokenFilesAreRefusedWithAReason) {
    std::vector<uint8_t> noData = Wav({1, 44100, 16, 10});
    // Byte 36 is where the data chunk begins, so the format chunk stays whole and the data chunk
    // is gone altogether.
    noData.resize(36);
    std::vector<uint8_t> cutFormat = Wav({1, 44100, 16, 10});
    // The format chunk's content starts at byte 20, so only 4 of its declared 16 bytes are left.
    cutFormat.resize(24);
    // The layout is complete here, but a rate of 0 leaves no length to compute, since frames would
    // be divided by it.
    std::vector<uint8_t> zeroRate = Wav({1, 0, 16, 10});
    const std::vector<uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    for (const auto& bytes : {noData, cutFormat, zeroRate, text, std::vector<uint8_t>{}}) {
        // A fresh string for each input, so that a reason left by the previous one cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Parse(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

// Makes a page holding one packet in a single segment. The segment length is one byte and 255
// would mean that the packet continues, so packets must stay below 255 bytes.
std::vector<uint8_t> OggPage(uint64_t granule, const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> b;
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    // The granule position is 64 bits wide, low half first, which keeps the whole field
    // little-endian.
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(granule >> 32));
    Put32(b, 1);
    // The sequence number and the checksum after it are 0 on each page, so the test also relies on
    // the parser not rejecting pages for them.
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

// The granule position counts the samples up to the end of a page, so the last page gives 33075 /
// 22050 = 1.5 s. Stopping at the middle page would give 1.0 s.
TEST(AudioFileInfoTest, OggVorbisLengthComesFromTheLastPage) {
    // The start of a Vorbis identification header: packet type 1, the codec name, four version
    // bytes and the channel count. The rate follows, and the resize fills the remaining fields
    // with zeros up to the header's 30 bytes.
    std::vector<uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    Put32(id, 22050);
    id.resize(30);
    std::vector<uint8_t> file = OggPage(0, id);
    // The contents of this page and the next are filler, not Vorbis packets, so the length has to
    // come from the page headers without decoding.
    std::vector<uint8_t> middle = OggPage(22050, std::vector<uint8_t>(40, 7));
    std::vector<uint8_t> last = OggPage(33075, std::vector<uint8_t>(20, 9));
    file.insert(file.end(), middle.begin(), middle.end());
    file.insert(file.end(), last.begin(), last.end());
    std::string error;
    auto info = AudioFileInfo::Parse(file, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->format, AudioFileInfo::Format::OggVorbis);
    EXPECT_EQ(info->channels, 2);
    EXPECT_DOUBLE_EQ(info->length(), 1.5);
}

// Gives each test an empty sound folder as the Resources root and gathers the log texts written
// meanwhile.
class AudioClipLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Resources::Root();
        // The test's name in the path keeps the tests of this fixture out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("tidewick-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write opens files but creates no folders, so Sounds has to exist before a test uses it.
        std::filesystem::create_directories(dir / "Sounds");
        Resources::SetRoot(dir.string());
        // Both caches are emptied, so a clip or listing kept by an earlier test cannot answer for
        // this one.
        Resources::ClearCache();
        AudioClip::ClearCache();
        // Keeps the text of whatever record arrives without looking at its level. The callback
        // captures this, so it must be unsubscribed before the fixture is gone.
        logId = Log::Subscribe([this](const LogRecord& r) { errors.emplace_back(r.text); });
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::Unsubscribe(logId);
        Log::SetEcho(true);
        AudioClip::ClearCache();
        Resources::SetRoot(previousRoot);
        Resources::ClearCache();
        std::filesystem::remove_all(dir);
    }
    // The path is relative to the test's folder. The stream closes when the function returns, so
    // the file is complete before a test loads it; binary mode keeps bytes equal to a newline from
    // being translated.
    void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::ofstream out(dir / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string previousRoot;
    std::filesystem::path dir;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(AudioClipLoadTest, ClipsLoadByNameOnceAndKeepTheirFile) {
    // 33075 frames at 44100 Hz last 0.75 s.
    Write("Sounds/Reel.wav", Wav({2, 44100, 16, 33075}));
    const AudioClip* clip = AudioClip::Load("Sounds/Reel");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Reel");
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->samples(), 33075u);
    EXPECT_FALSE(clip->data().empty());
    // Compares addresses, so a second clip with equal contents would fail. The lookup has to treat
    // the backslash and the lower case as the same asset.
    EXPECT_EQ(AudioClip::Load("sounds\\reel"), clip) << "the same asset under another spelling";
}

TEST_F(AudioClipLoadTest, AMissingOrBrokenClipIsNullAndLoggedOnce) {
    Write("Sounds/Broken.wav", {'n', 'o', 'p', 'e'});
    EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
    // The number of records per failure is left open, at least one each. What matters is that the
    // repeated loads below add none, so a failure has to be remembered.
    const std::size_t logged = errors.size();
    EXPECT_GE(logged, 2u);
    EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
    EXPECT_EQ(errors.size(), logged);

    // Not for good: once the folders change (a new root, a fresh listing) it is read again.
    Write("Sounds/Missing.wav", Wav({1, 22050, 16, 2205}));
    // Only the Resources cache is cleared, not the one in AudioClip, so this call alone must make
    // Load forget the remembered miss.
    Resources::ClearCache();
    const AudioClip* found = AudioClip::Load("Sounds/Missing");
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->length(), 0.1f);
}

} // namespace
