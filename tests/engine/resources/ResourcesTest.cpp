/*
 * Checks how asset names become files, using a real folder tree that is built anew for each test.
 * Loads by name go through a forgiving lookup that ignores case, while packaged files need their
 * exact name inside StreamingAssets; both search the main root before any added root. The roots,
 * the listing cache and the log are shared by the whole process, so SetUp and TearDown both reset
 * them. A log subscriber collects errors in errors_, which lets the tests check what was reported
 * as well as what was returned.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A small assets tree in a temporary folder, with a secret file beside it that no asset
// name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::Reset();
        engine::Log::SetEcho(false);
        // The callback holds a pointer to this fixture, so the log must let go of it before the
        // fixture is destroyed; TearDown resets the log for that reason.
        engine::Log::Subscribe([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Error) errors_.emplace_back(r.text);
        });
        // The process id and the test's name keep the folders apart when several tests run at the
        // same time.
        base_ = fs::temp_directory_path() / ("tidewick-res-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run may have left under the same name. Creating the symbolic
        // link below would throw if it already existed.
        fs::remove_all(base_);
        root_ = base_ / "assets";
        Write(root_ / "Jsons" / "fishinfo.json", "fish table");
        Write(root_ / "Jsons" / "GameConfig.JSON", "config table");
        Write(root_ / "Atlas" / "fish.png", "png bytes");
        Write(root_ / "Atlas" / "fish.json", "atlas frames");
        Write(root_ / "StreamingAssets" / "heads.bundle", "heads");
        Write(root_ / "StreamingAssets" / "sub" / "a.bin", "nested");
        Write(base_ / "secret.txt", "secret");
        Write(base_ / "x.json", "outside");
        // The link lies inside the root but its target does not, so a check of the name's spelling
        // alone would let it through.
        fs::create_symlink(base_ / "secret.txt", root_ / "Jsons" / "link.json");
        engine::Resources::SetRoot(root_.string());
        engine::Resources::ClearAddedRoots();
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::Resources::ClearAddedRoots();
        engine::Resources::ClearCache();
        engine::Log::Reset();
        engine::Log::SetEcho(true);
        fs::remove_all(base_);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the next line runs. Missing parent folders are created first.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }

    fs::path base_;
    fs::path root_;
    std::vector<std::string> errors_;
};

TEST_F(ResourcesTest, NamesMatchWithAnyCaseEitherSlashAndNoExtension) {
    const char* names[] = {
        "Jsons/FishInfo",  "jsons\\fishinfo",  "JSONS/FISHINFO",      "Jsons/fishinfo.json",
        "Jsons//FishInfo", "./Jsons/FishInfo", "Jsons/FishInfo.JSON",
    };
    for (const char* name : names) {
        EXPECT_EQ(engine::Resources::LoadText(name), "fish table") << name;
        // The resolved path carries the spelling found on disk, not the one asked for.
        EXPECT_EQ(engine::Resources::Resolve(name), (root_ / "Jsons" / "fishinfo.json").string()) << name;
    }
    // Here the file on disk has the capital extension, so case is ignored on that side too.
    EXPECT_EQ(engine::Resources::LoadText("jsons/gameconfig"), "config table");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefusedAndLogged) {
    // One of these, Jsons/../Jsons/fishinfo, would lead back to a table that exists. It is refused
    // all the same, so a path is not first shortened and then judged.
    const char* names[] = {
        "../x",          "/etc/passwd",        "Jsons/../../x", "Jsons/../Jsons/fishinfo",
        "\\etc\\passwd", "C:/Windows/win.ini", "..\\secret",    "Jsons/link",
    };
    for (const char* name : names) {
        errors_.clear();
        EXPECT_FALSE(engine::Resources::LoadText(name).has_value()) << name;
        EXPECT_FALSE(engine::Resources::LoadBytes(name).has_value()) << name;
        // One error for each of the two loads. This is an ASSERT because errors_[0] is read next
        // and must exist.
        ASSERT_EQ(errors_.size(), 2u) << name;
        EXPECT_NE(errors_[0].find("refused"), std::string::npos) << errors_[0];
        EXPECT_FALSE(engine::Resources::Resolve(name).has_value()) << name;
    }
}

TEST_F(ResourcesTest, MissingAssetsGiveNothingAndLoadingSaysSo) {
    EXPECT_FALSE(engine::Resources::LoadText("Jsons/NoSuchTable").has_value());
    ASSERT_EQ(errors_.size(), 1u);
    // The log quotes the name as the caller wrote it, which makes a misspelt one easy to find.
    EXPECT_NE(errors_[0].find("Jsons/NoSuchTable"), std::string::npos) << errors_[0];
    EXPECT_FALSE(engine::Resources::LoadText("NoFolder/FishInfo").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("").has_value());
    // A folder is not an asset.
    EXPECT_FALSE(engine::Resources::Resolve("Jsons").has_value());
}

TEST_F(ResourcesTest, SameNameWithSeveralExtensionsPicksByKind) {
    // Both fish.png and fish.json match this name; a text load takes the .json file.
    EXPECT_EQ(engine::Resources::LoadText("Atlas/fish"), "atlas frames");
    EXPECT_EQ(Text(engine::Resources::LoadBytes("Atlas/fish", {".png"})), "png bytes");
    // An extension written in the name wins over the list of wanted ones: the .png is read
    // although only .json was listed.
    EXPECT_EQ(Text(engine::Resources::LoadBytes("Atlas/fish.png", {".json"})), "png bytes");
    EXPECT_EQ(engine::Resources::Resolve("atlas/FISH", {".png"}), (root_ / "Atlas" / "fish.png").string());
}

TEST_F(ResourcesTest, AddedRootsAreSearchedAfterTheRoot) {
    const fs::path generated = base_ / "generated";
    Write(generated / "Art" / "boat.png", "generated boat");
    Write(generated / "Jsons" / "FishInfo.json", "shadowed");
    engine::Resources::AddRoot(generated.string());
    // The same folder is added twice on purpose; the lookups below must behave as if it had been
    // added once.
    engine::Resources::AddRoot(generated.string());

    EXPECT_EQ(Text(engine::Resources::LoadBytes("art/Boat")), "generated boat");
    // The table exists in both places, and the main root's copy hides the added one.
    EXPECT_EQ(engine::Resources::LoadText("Jsons/FishInfo"), "fish table");
    // A name cannot climb out of a packaged folder into another root.
    EXPECT_FALSE(engine::Resources::ReadPackagedFile("../generated/Art/boat.png").has_value());

    engine::Resources::ClearAddedRoots();
    // The name resolved a moment ago, so dropping the added roots must also stop lookups from
    // finding what was there.
    EXPECT_FALSE(engine::Resources::Resolve("art/Boat").has_value());
}

TEST_F(ResourcesTest, PackagedFilesMadeAtBuildTimeComeFromAnAddedRootAfterTheRoot) {
    const fs::path generated = base_ / "generated";
    Write(generated / "StreamingAssets" / "Pack" / "made.bin", "made");
    Write(generated / "StreamingAssets" / "heads.bundle", "shadowed");
    engine::Resources::AddRoot(generated.string());
    // Packaged files are looked up in the StreamingAssets folder of each root, so the name given
    // here leaves that folder out.
    EXPECT_EQ(Text(engine::Resources::ReadPackagedFile("Pack/made.bin")), "made");
    EXPECT_EQ(Text(engine::Resources::ReadPackagedFile("heads.bundle")), "heads");
    EXPECT_TRUE(errors_.empty());

    // Asked for the reason, a missing file is not logged.
    std::string why;
    // With a string to fill, the reason goes there in place of the log, so a caller can treat a
    // missing file as normal.
    EXPECT_FALSE(engine::Resources::ReadPackagedFile("Pack/none.bin", &why).has_value());
    EXPECT_NE(why.find("no packaged file Pack/none.bin"), std::string::npos) << why;
    EXPECT_TRUE(errors_.empty());
    engine::Resources::ClearAddedRoots();
}

TEST_F(ResourcesTest, FolderListingsAreCachedUntilCleared) {
    // This load makes the Jsons folder's listing enter the cache. Without it the folder would
    // first be read after the new file was written, and the next check would find that file.
    ASSERT_TRUE(engine::Resources::LoadText("Jsons/FishInfo").has_value());
    Write(root_ / "Jsons" / "later.json", "new table");
    EXPECT_FALSE(engine::Resources::Resolve("Jsons/Later").has_value());
    engine::Resources::ClearCache();
    EXPECT_EQ(engine::Resources::LoadText("Jsons/Later"), "new table");
}

TEST_F(ResourcesTest, PackagedFilesAreReadByExactNameInsideTheirFolder) {
    EXPECT_EQ(Text(engine::Resources::ReadPackagedFile("heads.bundle")), "heads");
    EXPECT_EQ(Text(engine::Resources::ReadPackagedFile("sub/a.bin")), "nested");
    EXPECT_TRUE(errors_.empty());

    const char* refused[] = {"../Jsons/fishinfo.json", "/etc/passwd", "sub/../../secret.txt", ""};
    for (const char* name : refused) {
        errors_.clear();
        EXPECT_FALSE(engine::Resources::ReadPackagedFile(name).has_value()) << name;
        ASSERT_EQ(errors_.size(), 1u) << name;
        EXPECT_NE(errors_[0].find("refused"), std::string::npos) << errors_[0];
    }
    errors_.clear();
    // Unlike asset names, a packaged name must match in case. The miss is logged because no string
    // was passed for the reason.
    EXPECT_FALSE(engine::Resources::ReadPackagedFile("HEADS.bundle").has_value());
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(ResourcesTest, DefaultRootComesFromTheEnvironmentOrSitsBesideTheProgram) {
    const char* old = std::getenv("TIDEWICK_ASSETS");
    // Copied before the variable is changed, since the pointer from getenv may no longer be valid
    // after setenv or unsetenv. Later, `old` is only compared with null.
    const std::string saved = old ? old : "";

    setenv("TIDEWICK_ASSETS", root_.string().c_str(), 1);
    engine::Resources::SetRoot("");
    EXPECT_EQ(engine::Resources::Root(), root_.string());
    EXPECT_EQ(engine::Resources::LoadText("Jsons/FishInfo"), "fish table");

    unsetenv("TIDEWICK_ASSETS");
    engine::Resources::SetRoot("");
    // On Linux this link points to the running program, so the expected folder is found wherever
    // the tests were built and whatever the working directory is.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(engine::Resources::Root(), (exe.parent_path() / "assets").string());

    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (old) setenv("TIDEWICK_ASSETS", saved.c_str(), 1);
}

} // namespace
