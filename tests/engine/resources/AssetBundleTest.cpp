/*
 * Checks the asset bundle's reader against its writer, and the byte scramble and checksum that
 * belong to the format. Bundles are built in memory with Encode from small made-up PNG heads, then
 * opened as they are or after being cut, flipped or patched. A good bundle must give back its
 * entries in order; a damaged one must yield no bundle, and most tests of damage also look at the
 * error text.
 */
#include "engine/resources/AssetBundle.h"

#include "engine/resources/BundleFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fmt = engine::bundle_format;

// The start of a PNG file of the given size: signature and header chunk (a reader of the
// bundle looks no further).
std::vector<uint8_t> PngHead(uint32_t w, uint32_t h, std::size_t padding = 20) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h}) {
        // PNG stores numbers with the highest byte first, so a width of 64 becomes 0, 0, 0, 64.
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    }
    png.insert(png.end(), {8, 6, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD});
    png.insert(png.end(), padding, 0x42);
    return png;
}

// The two differ in size, shape and length, so entries mixed up or read from the wrong offset
// show. The second name is not ASCII, so it takes more bytes than it has characters.
std::vector<uint8_t> TwoPictures() {
    return fmt::Encode({{"Mia", 96, 96, PngHead(96, 96)}, {"李娜", 64, 32, PngHead(64, 32, 7)}});
}

std::optional<engine::AssetBundle> Open(const std::vector<uint8_t>& bytes, std::string& error) {
    return engine::AssetBundle::Open(bytes, error);
}

TEST(AssetBundleTest, ReadsWhatTheWriterWroteInOrder) {
    std::string error;
    // The bytes are a temporary that is gone after this line, so the checks below rely on the
    // bundle not pointing into them.
    auto bundle = Open(TwoPictures(), error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_EQ(bundle->entries().size(), 2u);
    EXPECT_EQ(bundle->entries()[0].name, "Mia");
    EXPECT_EQ(bundle->entries()[1].name, "李娜");
    EXPECT_EQ(bundle->entries()[1].width, 64);
    EXPECT_EQ(bundle->entries()[1].height, 32);
    EXPECT_EQ(bundle->entries()[1].png, PngHead(64, 32, 7));
    ASSERT_NE(bundle->Find("李娜"), nullptr);
    EXPECT_EQ(bundle->Find("Noah"), nullptr);
}

TEST(AssetBundleTest, AnEmptyBundleIsABundle) {
    std::string error;
    auto bundle = Open(fmt::Encode({}), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->entries().empty());
}

TEST(AssetBundleTest, TheFirstOfTwoPicturesWithOneNameWins) {
    std::string error;
    auto bundle = Open(fmt::Encode({{"Sam", 8, 8, PngHead(8, 8)}, {"Sam", 16, 16, PngHead(16, 16)}}), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Find("Sam")->width, 8);
}

TEST(AssetBundleTest, EveryCutOfTheFileIsRefused) {
    const std::vector<uint8_t> whole = TwoPictures();
    // Stops one byte short of the whole, which is valid. Size 0 is included, so an empty file has
    // to be refused with a message too.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        EXPECT_FALSE(Open({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}, error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST(AssetBundleTest, EveryFlippedByteIsRefused) {
    const std::vector<uint8_t> whole = TwoPictures();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::vector<uint8_t> garbled = whole;
        // Turns over one bit of each byte in turn, so the header and the stored checksum are hit
        // as well as the pictures.
        garbled[at] ^= 0x10;
        std::string error;
        EXPECT_FALSE(Open(garbled, error)) << "byte " << at;
    }
}

TEST(AssetBundleTest, RefusalsSayWhatIsWrong) {
    // Works out the checksum of all that follows the header and stores it at bytes 12 to 15,
    // lowest byte first: 0x9AE0DAAF becomes AF DA E0 9A. Without it, the trailing byte could be
    // refused for its checksum, and the check meant here would not be reached.
    auto withCrc = [](std::vector<uint8_t> bytes) {
        const uint32_t crc = fmt::Crc32(std::span<const uint8_t>(bytes).subspan(fmt::kHeaderSize));
        for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uint8_t>(crc >> (8 * i));
        return bytes;
    };
    std::vector<uint8_t> scrambled = TwoPictures();
    scrambled[0] = fmt::Scramble(scrambled[0]);
    std::vector<uint8_t> newer = TwoPictures();
    // The version is in the header, which the checksum does not cover, so this one needs no new
    // checksum.
    newer[4] = 2;
    std::vector<uint8_t> trailing = TwoPictures();
    trailing.push_back(0);
    // The entry states 10 by 10 while the PNG's own header says 12 by 10. Encode writes both as
    // given, which leaves it to the reader to compare them.
    const std::vector<uint8_t> wrongSize = fmt::Encode({{"Ana", 10, 10, PngHead(12, 10)}});
    const std::vector<uint8_t> notPng = fmt::Encode({{"Ana", 10, 10, std::vector<uint8_t>(40, 7)}});
    const std::vector<uint8_t> noName = fmt::Encode({{"", 10, 10, PngHead(10, 10)}});
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"still scrambled", scrambled, "not an asset bundle"},
        {"a later version", newer, "version 2"},
        {"a byte after the end", withCrc(trailing), "after the last picture"},
        {"a size that is not the PNG's", wrongSize, "not a PNG of its stated size"},
        {"not a PNG", notPng, "not a PNG"},
        {"a picture without a name", noName, "cut short"},
        {"garbage", std::vector<uint8_t>(100, 0xEE), "not an asset bundle"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Open(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleFormatTest, TheScrambleIsUndoneForEveryByteAndChangesTheMagic) {
    for (int b = 0; b < 256; ++b) EXPECT_EQ(fmt::Unscramble(fmt::Scramble(static_cast<uint8_t>(b))), b);
    // A scramble that changed nothing would pass the round trip above; this fixed value rules that
    // out.
    EXPECT_EQ(fmt::Scramble('T'), 0xFE);
}

TEST(BundleFormatTest, TheChecksumIsTheCommonCrc32) {
    // Values as zlib gives them; lengths below, at and past a multiple of eight bytes.
    std::string everyByte(256, '\0');
    for (int b = 0; b < 256; ++b) everyByte[static_cast<std::size_t>(b)] = static_cast<char>(b);
    const struct {
        std::string bytes;
        uint32_t crc;
    } cases[] = {
        {"", 0u},
        {"12345678", 0x9AE0DAAFu},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {everyByte, 0x29058C73u},
    };
    for (const auto& c : cases) {
        // The length comes from the string's size, as the 256-byte case starts with a zero byte
        // and would count as empty if read as a C string.
        EXPECT_EQ(fmt::Crc32({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()}), c.crc)
            << c.bytes.size() << " bytes";
    }
}

} // namespace
