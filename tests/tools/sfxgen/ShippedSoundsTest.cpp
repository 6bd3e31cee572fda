/*
 * Checks the sounds the game ships, not made-up ones. The recipe book is read once and compared
 * with the list of sound types, the design document and, if there is one, the sound table. Each
 * clip is then rendered through the same generator and WAV encoding and tested for loudness, peak
 * and clean edges. The last tests pin the nature of the music and that rendering twice gives the
 * same bytes.
 */
#include "SignalChecks.h"
#include "tools/sfxgen/Normaliser.h"
#include "tools/sfxgen/RecipeParser.h"
#include "tools/sfxgen/SoundGenerator.h"
#include "tools/sfxgen/WavReader.h"
#include "tools/sfxgen/WavWriter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sfxgen {
namespace {

const std::string kAssets = TIDEWICK_ASSETS_DIR;

// Every SoundType of the game, as the audio code names them.
const char* const kSoundTypes[] = {"BGMain",     "Reward",   "SingleCoin", "MultiCoin",    "Wipe",
                                   "InWater",    "Bubbling", "Splash",     "GetNormal",    "GetGold",
                                   "Reel",       "LevelUp",  "GetBottle",  "PlayerCheers", "Alart",
                                   "BossAppear", "Bosshit",  "Cashpop"};

const RecipeBook& Shipped() {
    // Parsed on the first call, inside a test, so kAssets is already set up and a recipe error
    // fails that test instead of ending the program before any test runs.
    static const RecipeBook book = RecipeParser::ParseFile(kAssets + "/sound/sounds.json");
    return book;
}

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedSounds, EverySoundTypeHasAClipAndADesignRow) {
    const std::string design = ReadText(kAssets + "/design/sounds.md");
    ASSERT_FALSE(design.empty());
    for (const char* type : kSoundTypes) {
        EXPECT_NE(Shipped().Find(type), nullptr) << type << " has no recipe";
        // The row is matched as exact text, so even a change of spacing in the table counts as
        // missing.
        const std::string row = std::string("| `") + type + "` | Sounds | " + type + " |";
        EXPECT_NE(design.find(row), std::string::npos) << type << " is missing from sounds.md";
    }
    // The loop shows that each type has a clip; equal counts then show there are no others, as the
    // parser refuses two clips with the same name.
    EXPECT_EQ(Shipped().clips.size(), std::size(kSoundTypes)) << "a clip that no SoundType plays";
}

TEST(ShippedSounds, SoundTableRowsPointAtGeneratedClips) {
    const std::string path = kAssets + "/Jsons/soundinfo.json";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sound table shipped yet";
    const nlohmann::json table = nlohmann::json::parse(ReadText(path));
    for (const nlohmann::json& row : table.at("data")) {
        const std::string name = row.at("name").get<std::string>();
        EXPECT_EQ(row.at("path").get<std::string>(), "Sounds") << name;
        // Checked one way only: a row needs a clip, but a clip may lack a row.
        EXPECT_NE(Shipped().Find(name), nullptr) << "the table names a clip that is not generated: " << name;
    }
}

class ShippedClip : public ::testing::TestWithParam<const char*> {
protected:
    // Find gives null for an unknown name, so the tests assert that the clip exists before they
    // call this.
    const ClipRecipe& Clip() const { return *Shipped().Find(GetParam()); }
    AudioBuffer Render(LoudnessReport* report = nullptr) const {
        return SoundGenerator(Shipped()).Generate(Clip(), report);
    }
};

TEST_P(ShippedClip, HitsItsLoudnessAndNeverClips) {
    ASSERT_NE(Shipped().Find(GetParam()), nullptr);
    LoudnessReport report;
    const AudioBuffer buffer = Render(&report);
    // levelDb is an offset from the book's target: with a target of -18, a clip at -3 should come
    // out near -21. The 1 dB leeway leaves room for limiting.
    EXPECT_NEAR(report.rmsDb, Shipped().targetRmsDb + Clip().levelDb, 1.0);
    const auto written = WavReader::Decode(WavWriter::Encode(buffer));
    ASSERT_TRUE(written);
    // Measured after encoding and decoding, since rounding the samples could push a peak over the
    // limit.
    EXPECT_LE(Normaliser::PeakDb(*written), Shipped().peakDb);
    EXPECT_EQ(written->ChannelCount(), Clip().channels);
    EXPECT_EQ(written->sampleRate, 44100);
}

TEST_P(ShippedClip, EdgesAreClickFree) {
    ASSERT_NE(Shipped().Find(GetParam()), nullptr);
    const AudioBuffer buffer = Render();
    if (Clip().loop) {
        // A loop may begin and end away from zero as long as the two ends meet, so the seam is
        // tested and not the edge samples.
        EXPECT_LT(testing::SeamJumpRatio(buffer), 1.5) << "the loop clicks where it wraps";
        // The fold carries the end into the start, so the loop never opens on a hole.
        EXPECT_GT(testing::WindowRmsDb(buffer, 0, 2205), -60.0);
    } else {
        for (const auto& samples : buffer.channels) {
            // A one-shot starts from and returns to silence, so a first or last sample above
            // 0.001, about -60 dB, would be heard as a click.
            EXPECT_LT(std::fabs(samples.front()), 1e-3);
            EXPECT_LT(std::fabs(samples.back()), 1e-3);
        }
    }
}

// Uses the sound type as the test's name. GoogleTest wants these unique and made of letters,
// digits and underscores, so a new type has to keep to that.
INSTANTIATE_TEST_SUITE_P(AllClips, ShippedClip, ::testing::ValuesIn(kSoundTypes),
                         [](const auto& info) { return std::string(info.param); });

TEST(ShippedSounds, MusicIsAStereoLoopOfThirtyToSixtySecondsBelowTheEffects) {
    const ClipRecipe& music = *Shipped().Find("BGMain");
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.channels, 2);
    EXPECT_GE(music.duration, 30.0);
    EXPECT_LE(music.duration, 60.0);
    EXPECT_LE(music.levelDb, -3.0);
}

TEST(ShippedSounds, RenderingIsDeterministic) {
    const SoundGenerator generator(Shipped());
    const ClipRecipe& clip = *Shipped().Find("Splash");
    // Both renders come from one generator, so state left over from the first would show up in the
    // second.
    EXPECT_EQ(WavWriter::Encode(generator.Generate(clip)), WavWriter::Encode(generator.Generate(clip)));
}

} // namespace
} // namespace sfxgen
