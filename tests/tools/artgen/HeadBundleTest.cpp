/*
 * Follows a player name from the list file to the finished bundle: reading the names, choosing a
 * face for each and writing the pictures. The first two cases use the real name list and check
 * that it has no duplicates and that faces are stable yet varied. The last one writes a small
 * bundle to a temporary folder and checks its bytes at fixed offsets, so a change of the layout
 * has to be made here too.
 */
#include "tools/artgen/HeadBundle.h"
#include "tools/artgen/PortraitPainter.h"

#include "engine/resources/BundleFormat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace artgen {
namespace {

namespace fs = std::filesystem;
const std::string kNames = std::string(TIDEWICK_SOURCE_DIR) + "/assets/Data/HeadNames.txt";

// Flattens a face into text, so that two faces can be compared and counted in a set. The alpha of
// the colours is left out.
std::string Key(const Look& k) {
    std::ostringstream out;
    for (const Color& c : {k.background, k.skin, k.hair, k.shirt})
        out << c.r << ',' << c.g << ',' << c.b << ';';
    out << k.hairStyle << k.eyes << k.mouth << k.glasses << k.freckles << k.earrings;
    return out.str();
}

TEST(HeadBundleTest, EachNameOfTheListIsPaintedOnceInTheOrderItFirstComes) {
    const std::vector<std::string> names = ReadHeadNames(kNames);
    EXPECT_EQ(names.size(), 446u);
    // A set drops repeats, so equal sizes prove that no name comes twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "Alex");
    EXPECT_THROW(ReadHeadNames(kNames + ".missing"), std::runtime_error);
}

TEST(HeadBundleTest, AFaceFollowsItsNameAndTheNamesGetVariedFaces) {
    EXPECT_EQ(Key(LookFor("李娜")), Key(LookFor("李娜")));
    std::set<std::string> faces, hair;
    for (const std::string& name : ReadHeadNames(kNames)) {
        const Look look = LookFor(name);
        faces.insert(Key(look));
        hair.insert(std::to_string(look.hairStyle));
    }
    // Nearly every player looks different; every hair style is worn.
    EXPECT_GE(faces.size(), 440u);
    EXPECT_EQ(hair.size(), 8u);
}

TEST(HeadBundleTest, TheBundleIsWrittenWholeWithItsFirstByteScrambled) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tidewick-headbundle-" + std::to_string(::getpid()));
    // Neither folder exists yet, so the writer has to create the whole path.
    const fs::path file = dir / "Pack" / "Heads.QV";
    WriteHeadBundle({"Mia", "김하늘", "Ωmega"}, file.string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 16u);
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(engine::bundle_format::Unscramble(bytes[0]), 'T');
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "WHB");
    EXPECT_EQ(bytes[8], 3);
    // The checksum is stored lowest byte first. The top byte is widened to unsigned before the
    // shift, since as an int it could run into the sign bit. The sum covers what follows the 16
    // header bytes, not the header itself.
    const uint32_t crc = bytes[12] | bytes[13] << 8 | bytes[14] << 16 | uint32_t(bytes[15]) << 24;
    EXPECT_EQ(engine::bundle_format::Crc32(std::span<const uint8_t>(bytes).subspan(16)), crc);
    // The first picture: "Mia", 128 x 128, a PNG.
    EXPECT_EQ(bytes[16], 3);
    // The name starts at byte 18, after its length of 3, and is followed by the picture's size,
    // also lowest byte first.
    EXPECT_EQ(std::string(bytes.begin() + 18, bytes.begin() + 21), "Mia");
    EXPECT_EQ(bytes[21] | bytes[22] << 8, kPortraitPixels);
    EXPECT_EQ(bytes[29], 0x89);
    EXPECT_EQ(std::string(bytes.begin() + 30, bytes.begin() + 33), "PNG");
    // No partial file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    fs::remove_all(dir);
}

} // namespace
} // namespace artgen
