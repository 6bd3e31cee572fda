/*
 * Follows an atlas from its JSON description to sprites and a registered texture, including
 * caching, retries after failure and refusal of bad input. The fixture writes small atlases into a
 * temporary folder, points Resources at it and collects logged errors. Atlases, Resources and
 * Textures keep state for the whole process, so the first two are reset around the tests. Parsing
 * faults are checked on text alone, without files, and a last test loads the really generated art
 * when the build has it.
 */
#include "engine/render/Atlases.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The art generator's layout: pivot and border as objects, rectangles from the top left.
constexpr const char* kFishes = R"({
 "format": "tidewick-atlas", "version": 1, "name": "Fishes", "image": "Fishes.png",
 "width": 256, "height": 128, "pixelsPerUnit": 80,
 "sprites": {
  "clownfish": {"x": 2, "y": 4, "w": 120, "h": 60, "pivot": {"x": 0.5, "y": 0.25}},
  "panel": {"x": 130, "y": 0, "w": 64, "h": 64, "pivot": {"x": 0, "y": 1},
            "border": {"left": 8, "right": 9, "top": 10, "bottom": 11}}
 }
})";

// The flat layout: pivotX/pivotY and border as [left, bottom, right, top].
constexpr const char* kFlat = R"({"image": "ui.png", "width": 64, "height": 64, "pixelsPerUnit": 100,
 "sprites": {"button": {"x": 0, "y": 0, "w": 32, "h": 16, "pivotX": 1, "pivotY": 0, "border": [1, 2, 3, 4]},
             "dot": {"x": 40, "y": 40, "w": 4, "h": 4, "pixelsPerUnit": 8}}})";

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests running side by side do not share
        // files.
        root = fs::temp_directory_path() /
               ("tidewick-atlas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Atlases");
        Write("Atlases/Fishes.json", kFishes);
        // Plain text is enough for an image here: loading an atlas needs the file to exist but
        // does not decode it.
        Write("Atlases/Fishes.png", "not decoded here");
        Write("Atlases/Flat.json", kFlat);
        Write("Atlases/ui.png", "png");
        Resources::SetRoot(root.string());
        // Both caches are emptied after the root changes, so nothing found by an earlier test is
        // reused.
        Resources::ClearCache();
        Atlases::Reset();
        // Captures this, so TearDown unsubscribes before the fixture goes away. Warnings are not
        // collected.
        listener = Log::Subscribe([this](const LogRecord& r) {
            if (r.level >= LogLevel::Error) errors.emplace_back(r.text);
        });
    }
    void TearDown() override {
        Log::Unsubscribe(listener);
        Atlases::Reset();
        Resources::SetRoot("");
        // SetRoot alone is not relied on to drop folders added with AddRoot, so they are removed
        // separately.
        Resources::ClearAddedRoots();
        Resources::ClearCache();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    bool Logged(const std::string& part) const {
        for (const std::string& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    fs::path root;
    int listener = 0;
    std::vector<std::string> errors;
};

TEST_F(AtlasTest, LoadsSpritesFromTheDescription) {
    // Names are given relative to the root and without the .json extension.
    const Atlas* atlas = Atlases::Get("Atlases/Fishes");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "Fishes");
    EXPECT_EQ(atlas->sprites().size(), 2u);

    const Sprite* fish = atlas->GetSprite("clownfish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->rect, (Rect{2, 4, 120, 60}));
    EXPECT_EQ(fish->pivot, (Vector2{0.5f, 0.25f}));
    EXPECT_FLOAT_EQ(fish->pixelsPerUnit, 80);
    // Size is in world units: 120 pixels at 80 pixels per unit make 1.5.
    EXPECT_NEAR(fish->size().x, 1.5f, 1e-6f);
    EXPECT_TRUE(fish->border.isEmpty());

    const Sprite* panel = atlas->GetSprite("panel");
    ASSERT_NE(panel, nullptr);
    // SpriteBorder takes left, bottom, right, top, while the description lists left, right, top,
    // bottom; hence 8, 11, 9, 10.
    EXPECT_EQ(panel->border, (SpriteBorder{8, 11, 9, 10}));

    // The sprites name the image next to the description, with the atlas's size.
    const TextureInfo* tex = Textures::Get(fish->texture);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(fs::path(tex->path), root / "Atlases" / "Fishes.png");
    EXPECT_EQ(tex->width, 256);
    EXPECT_EQ(tex->height, 128);
    // Sprites of one atlas share a texture id.
    EXPECT_EQ(panel->texture, fish->texture);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasTest, ReadsTheFlatLayoutToo) {
    const Sprite* button = Atlases::GetSprite("Atlases/Flat", "button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pivot, (Vector2{1, 0}));
    // The array form is already in SpriteBorder's order, so the numbers carry over unchanged.
    EXPECT_EQ(button->border, (SpriteBorder{1, 2, 3, 4}));
    const Sprite* dot = Atlases::GetSprite("Atlases/Flat", "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FLOAT_EQ(dot->pixelsPerUnit, 8) << "a sprite may state its own scale";
    // A sprite that states no pivot gets the centre.
    EXPECT_EQ(dot->pivot, (Vector2{0.5f, 0.5f}));
}

TEST_F(AtlasTest, IsCachedForTheRunUnderAnySpellingOfItsName) {
    const Atlas* first = Atlases::Get("Atlases/Fishes");
    // With the description gone, only a cached atlas can satisfy the next lookup.
    fs::remove(root / "Atlases" / "Fishes.json");
    // Letter case and the kind of slash do not matter to the cache key, so the same pointer comes
    // back.
    EXPECT_EQ(Atlases::Get("atlases\\FISHES"), first);
    // Atlases that were handed out must not be used after this; first is not touched again.
    Atlases::Reset();
    Resources::ClearCache();
    EXPECT_EQ(Atlases::Get("Atlases/Fishes"), nullptr) << "after a reset the file is read again";
}

TEST_F(AtlasTest, MissingSpriteOrAtlasIsLogged) {
    const Atlas* atlas = Atlases::Get("Atlases/Fishes");
    ASSERT_NE(atlas, nullptr);
    // An unknown sprite gives null and leaves its name in the log, so a misspelt name can be
    // traced.
    EXPECT_EQ(atlas->GetSprite("shark"), nullptr);
    EXPECT_TRUE(Logged("shark"));
    EXPECT_EQ(atlas->FindSprite("shark"), nullptr);

    errors.clear();
    EXPECT_EQ(Atlases::Get("Atlases/Nowhere"), nullptr);
    EXPECT_TRUE(Logged("Nowhere"));
    errors.clear();
    EXPECT_EQ(Atlases::GetSprite("Atlases/Nowhere", "x"), nullptr);
    EXPECT_EQ(errors.size(), 1u) << "the missing atlas itself is reported once";
}

TEST_F(AtlasTest, AFailedLoadIsLookedForAgainOnceTheFoldersChange) {
    // The art is generated into a folder of its own that may be added only later.
    const fs::path generated = root / "generated";
    fs::create_directories(generated / "Atlases");
    std::ofstream(generated / "Atlases" / "Sea.json") << kFlat;
    std::ofstream(generated / "Atlases" / "ui.png") << "png";
    EXPECT_EQ(Atlases::Get("Atlases/Sea"), nullptr);
    // Remembers the error count, so the repeated lookup can be shown to add nothing to the log.
    const std::size_t logged = errors.size();
    EXPECT_EQ(Atlases::Get("Atlases/Sea"), nullptr) << "same folders: the failure stands";
    EXPECT_EQ(errors.size(), logged) << "and is not logged again";

    // Adding a folder changes where files may be found, so the remembered failure no longer holds
    // and the lookup is tried again.
    Resources::AddRoot(generated.string());
    const Atlas* found = Atlases::Get("Atlases/Sea");
    ASSERT_NE(found, nullptr) << "the folder that holds it was added";
    EXPECT_NE(found->FindSprite("button"), nullptr);
    EXPECT_EQ(Atlases::Get("atlases/sea"), found) << "a found atlas stays cached";

    // The same holds for an image missing at first.
    Write("Atlases/Late.json", R"({"image": "late.png", "width": 8, "height": 8,
        "sprites": {"s": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
    // The new description was written into a folder already in use, so the cache is cleared to
    // have it looked for afresh.
    Resources::ClearCache();
    errors.clear();
    EXPECT_EQ(Atlases::Get("Atlases/Late"), nullptr);
    EXPECT_TRUE(Logged("late.png")) << "refused for its missing image";
    Write("Atlases/late.png", "png");
    // No folder was added this time; clearing the resource cache is enough to retry the failed
    // atlas, without Atlases::Reset.
    Resources::ClearCache();
    EXPECT_NE(Atlases::Get("Atlases/Late"), nullptr);
}

TEST_F(AtlasTest, MissingOrEscapingImageRefusesTheAtlas) {
    // Both descriptions have an empty but valid sprite list, which leaves the image as the only
    // ground for refusal.
    Write("Atlases/NoPicture.json", R"({"image": "gone.png", "sprites": {}})");
    // A path that climbs out of the atlas's folder must be refused as such, whether or not the
    // file exists.
    Write("Atlases/Escape.json", R"({"image": "../../etc/passwd", "sprites": {}})");
    EXPECT_EQ(Atlases::Get("Atlases/NoPicture"), nullptr);
    EXPECT_TRUE(Logged("gone.png"));
    EXPECT_EQ(Atlases::Get("Atlases/Escape"), nullptr);
    EXPECT_TRUE(Logged("refused"));
}

TEST(AtlasParse, BadDescriptionsNameTheFault) {
    // Pairs a faulty description with a fragment its message must contain. The cases run from
    // broken JSON over missing keys to bad values, such as x = 6 with w = 4 reaching 10 in an
    // image 8 wide.
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"sprites": {}})", "missing \"image\""},
        {R"({"image": "a.png"})", "missing \"sprites\""},
        {R"({"image": "a.png", "sprites": {"s": {"x": 0, "y": 0, "h": 4}}})", "sprite \"s\": missing \"w\""},
        {R"({"image": "a.png", "sprites": {"s": {"x": 0, "y": "0", "w": 4, "h": 4}}})",
         "\"y\" is not a number"},
        {R"({"image": "a.png", "sprites": {"s": {"x": 0, "y": 0, "w": 0, "h": 4}}})", "must be positive"},
        {R"({"image": "a.png", "width": 8, "height": 8, "sprites": {"s": {"x": 6, "y": 0, "w": 4, "h": 4}}})",
         "outside the 8x8 image"},
        {R"({"image": "a.png", "sprites": {"s": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": 3}}})",
         "\"pivot\" is not an object"},
        {R"({"image": "a.png", "sprites": {"s": {"x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 2]}}})",
         "needs four numbers"},
        {R"({"image": "a.png", "pixelsPerUnit": 0, "sprites": {}})", "must be positive"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Parse gets the text, a name for its messages and a texture id, so no file or registered
        // image is needed.
        EXPECT_EQ(Atlas::Parse(c.json, "Atlases/Bad", kNoTexture, error), nullptr) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " gave: " << error;
        EXPECT_NE(error.find("Atlases/Bad"), std::string::npos) << "the message names the file";
    }
}

TEST(Textures, SamePathSameId) {
    // Intern registers a path without needing the file to exist; these two are never created.
    const TextureId a = Textures::Intern("/tmp/textures-test-a.png", 4, 4);
    const TextureId b = Textures::Intern("/tmp/textures-test-b.png", 8, 8);
    EXPECT_NE(a, b);
    EXPECT_NE(a, kNoTexture);
    // Zero stands for an unknown size. The known path gives back its old id, and the stored width
    // of 4 remains.
    EXPECT_EQ(Textures::Intern("/tmp/textures-test-a.png", 0, 0), a);
    EXPECT_EQ(Textures::Get(a)->width, 4) << "an unknown size does not overwrite a known one";
    EXPECT_EQ(Textures::Get(kNoTexture), nullptr);
    // An id that was never handed out gives null, just as kNoTexture does.
    EXPECT_EQ(Textures::Get(100000), nullptr);
}

} // namespace

namespace {

// The art generator's output must load as it is; skipped in a build without the content tools.
TEST(GeneratedAtlases, EveryGeneratedAtlasLoads) {
    // The folder comes from a macro set by the build, not from the fixture, so this test sets and
    // resets the shared root itself.
    const fs::path folder = fs::path(TIDEWICK_GENERATED_ASSETS_DIR) / "Atlases";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no generated art in " << folder;
    Resources::SetRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    Resources::ClearCache();
    Atlases::Reset();
    int loaded = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The folder also holds images, so only the descriptions are taken.
        if (entry.path().extension() != ".json") continue;
        const std::string name = "Atlases/" + entry.path().stem().string();
        const Atlas* atlas = Atlases::Get(name);
        ASSERT_NE(atlas, nullptr) << name;
        EXPECT_FALSE(atlas->sprites().empty()) << name;
        // Shows that the image was found and registered too, not only the description parsed.
        EXPECT_NE(Textures::Get(atlas->texture()), nullptr) << name;
        ++loaded;
    }
    // A folder without any description would pass the loop unchecked, so at least one atlas has to
    // load.
    EXPECT_GT(loaded, 0);
    Atlases::Reset();
    Resources::SetRoot("");
    Resources::ClearCache();
}

} // namespace
