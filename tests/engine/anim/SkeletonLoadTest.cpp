/*
 * Loads skeletons through Resources from files written into a temporary folder, checking sprite
 * lookup, caching and failure handling. The fixture points the resource root at that folder and
 * collects log lines while a test runs. Resources, SkeletonData and Atlases keep caches between
 * calls, so these are emptied on both sides of each test; otherwise one test could be served
 * another's files.
 */
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/render/Atlases.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class SkeletonLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Resources::Root();
        // The running test's name is part of the path, which keeps the tests of this fixture in
        // separate folders.
        dir =
            std::filesystem::temp_directory_path() /
            ("tidewick-skel-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Atlases");
        std::filesystem::create_directories(dir / "Skeletons");
        Resources::SetRoot(dir.string());
        Resources::ClearCache();
        SkeletonData::ClearCache();
        Atlases::Reset();
        Log::SetEcho(false);
        logId = Log::Subscribe([this](const LogRecord& r) { errors.emplace_back(r.text); });
    }
    void TearDown() override {
        Log::Unsubscribe(logId);
        Log::SetEcho(true);
        SkeletonData::ClearCache();
        Atlases::Reset();
        Resources::SetRoot(previousRoot);
        Resources::ClearCache();
        // Removed last, once the root no longer points into the folder.
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // following Load reads it whole. The folder must already exist.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    std::string previousRoot;
    std::filesystem::path dir;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(SkeletonLoadTest, AttachmentsTakeTheirSpritesFromTheAtlasesFolder) {
    Write("Atlases/Parts.json",
          R"({"format": "tidewick-atlas", "version": 1, "name": "Parts", "image": "Parts.png",
        "width": 64, "height": 64, "pixelsPerUnit": 100,
        "sprites": {"hull": {"x": 2, "y": 4, "w": 50, "h": 20, "pivot": {"x": 0.25, "y": 0}}}})");
    // The image is only resolved here, never decoded.
    Write("Atlases/Parts.png", "png");
    // Both attachments name the atlas "Parts", but only "hull" is defined there. "flag" is left
    // out to take the fallback path.
    Write("Skeletons/boat.json", R"({"format": "tidewick-skeleton", "version": 1, "name": "boat",
        "bones": [{"name": "bone", "parent": null}],
        "slots": [{"name": "hull", "bone": "bone", "attachment": "hull"},
                  {"name": "flag", "bone": "bone", "attachment": "flag"}],
        "skins": {"default": {
            "hull": {"hull": {"atlas": "Parts", "sprite": "hull", "width": 0.5, "height": 0.2}},
            "flag": {"flag": {"atlas": "Parts", "sprite": "flag", "width": 0.3, "height": 0.4}}}},
        "animations": {}})");

    const SkeletonData* data = SkeletonData::Load("Skeletons/boat");
    ASSERT_NE(data, nullptr);
    // Comparing pointers shows that case and slash direction do not lead to a second copy.
    EXPECT_EQ(SkeletonData::Load("skeletons\\BOAT"), data) << "cached under any spelling";
    // ADD_FAILURE marks the test as failed but does not stop it, so the lambda still has to return
    // a reference; the first attachment serves for that.
    auto named = [&](const char* name) -> const Attachment& {
        for (const Attachment& a : data->attachments()) {
            if (a.name == name) return a;
        }
        ADD_FAILURE() << name;
        return data->attachments().front();
    };
    const Attachment& hull = named("hull");
    ASSERT_NE(hull.sprite, nullptr);
    EXPECT_TRUE(hull.sprite->hasTexture());
    // The pivot comes from the atlas entry, as the attachment gives none.
    EXPECT_FLOAT_EQ(hull.sprite->pivot.x, 0.25f);

    // A sprite the atlas lacks still shows, as a box of the attachment's size, and is logged.
    const Attachment& flag = named("flag");
    ASSERT_NE(flag.sprite, nullptr);
    EXPECT_FALSE(flag.sprite->hasTexture());
    EXPECT_NEAR(flag.sprite->size().y, 0.4f, 1e-5f);
    bool logged = false;
    // Searches all collected lines, so the test depends neither on their number nor on their
    // order.
    for (const std::string& e : errors) logged |= e.find("Parts/flag") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SkeletonLoadTest, MissingAndBrokenSkeletonsAreNullAndLoggedOnce) {
    // One file exists but has no bones, the other name has no file at all; both kinds of failure
    // must be remembered.
    Write("Skeletons/broken.json", R"({"bones": []})");
    EXPECT_EQ(SkeletonData::Load("Skeletons/broken"), nullptr);
    EXPECT_EQ(SkeletonData::Load("Skeletons/none"), nullptr);
    // Counted after one load of each, so an equal count later proves that the repeated loads
    // logged nothing more.
    const std::size_t logged = errors.size();
    EXPECT_GE(logged, 2u);
    EXPECT_EQ(SkeletonData::Load("Skeletons/broken"), nullptr);
    EXPECT_EQ(SkeletonData::Load("Skeletons/none"), nullptr);
    EXPECT_EQ(errors.size(), logged);

    // Not for good: a skeleton in a folder added later is found there.
    const std::filesystem::path later = dir / "later";
    std::filesystem::create_directories(later / "Skeletons");
    std::ofstream(later / "Skeletons" / "none.json")
        << R"({"format": "tidewick-skeleton", "version": 1, "name": "none",
              "bones": [{"name": "root", "parent": null}], "slots": [], "skins": {}, "animations": {}})";
    // Adding a root must make the remembered failure for "none" be tried again; a null that stayed
    // cached would fail the next check.
    Resources::AddRoot(later.string());
    const SkeletonData* found = SkeletonData::Load("Skeletons/none");
    ASSERT_NE(found, nullptr);
    // FindBone on the data returns an index, so 0 means the first bone and not a miss.
    EXPECT_EQ(found->FindBone("root"), 0);
    Resources::ClearAddedRoots();
}

} // namespace
