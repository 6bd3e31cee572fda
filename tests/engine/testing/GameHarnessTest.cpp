/*
 * Checks that a GameHarness starts from a known state and leaves one behind. The test writes an
 * atlas with the same name as one of the game's, "Atlases/UI", so the sprite found tells which
 * folder it was loaded from: "only" from the test's folder, "btn_green" from the game's. Asset
 * roots and loaded atlases outlive a single test, so TearDown forgets them before the folder is
 * deleted.
 */
#include "engine/core/StaticResets.h"
#include "engine/render/Atlases.h"
#include "engine/resources/Resources.h"
#include "engine/testing/CleanState.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An atlas "Atlases/UI" of one sprite, in a folder of the test's own.
class GameHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        other = fs::temp_directory_path() /
                ("tidewick-harness-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(other / "Atlases");
        std::ofstream(other / "Atlases" / "UI.json")
            << R"({"image": "UI.png", "width": 8, "height": 8, "sprites": {"only": {"x": 0, "y": 0, "w": 4, "h": 4}}})";
        // Not a real image: the tests only look up sprites by name, and the atlas loads without a
        // readable picture.
        std::ofstream(other / "Atlases" / "UI.png") << "png";
    }
    void TearDown() override {
        engine::CleanState::ForgetLoadedAssets();
        engine::CleanState::UseAssetRoots({});
        fs::remove_all(other);
    }
    static bool GeneratedArt() { return fs::is_directory(fs::path(TIDEWICK_GENERATED_ASSETS_DIR) / "Atlases"); }

    fs::path other;
};

TEST_F(GameHarnessTest, StartsWithTheGameFoldersAndNothingLoadedWhateverCameBefore) {
    if (!GeneratedArt()) GTEST_SKIP() << "no generated art";
    // An earlier test left its own folder, an atlas loaded from it and a failed load.
    engine::Resources::SetRoot(other.string());
    engine::Resources::AddRoot((other / "nowhere").string());
    ASSERT_NE(engine::Atlases::Get("Atlases/UI"), nullptr);
    // Neither root has this atlas. The failure is provoked so that the last check can tell whether
    // the harness forgets it and tries again.
    ASSERT_EQ(engine::Atlases::Get("Atlases/Fishes"), nullptr);
    bool holderForgotten = false;
    // The flag shows that building the harness runs the registered resets.
    engine::StaticResets::Add("GameHarnessTest.holder", [&] { holderForgotten = true; });

    engine::GameHarness h;
    EXPECT_TRUE(holderForgotten);
    EXPECT_EQ(engine::Resources::Root(), TIDEWICK_ASSETS_DIR);
    const engine::Atlas* ui = engine::Atlases::Get("Atlases/UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->FindSprite("only"), nullptr) << "the other folder's atlas is still loaded";
    EXPECT_NE(ui->FindSprite("btn_green"), nullptr);
    EXPECT_NE(engine::Atlases::Get("Atlases/Fishes"), nullptr) << "the failed load was remembered";
}

TEST_F(GameHarnessTest, TakesTheFoldersItIsGivenAndLeavesTheDefaultOne) {
    const std::string defaultRoot = engine::Resources::Root();
    {
        engine::GameHarness::Options options;
        options.assetRoots = {other.string()};
        engine::GameHarness h(options);
        EXPECT_EQ(engine::Resources::Root(), other.string());
        const engine::Atlas* ui = engine::Atlases::Get("Atlases/UI");
        ASSERT_NE(ui, nullptr);
        EXPECT_NE(ui->FindSprite("only"), nullptr);
    }
    EXPECT_EQ(engine::Resources::Root(), defaultRoot);
    // The test's folder is still on disk here, so null means that both the loaded atlas and the
    // root leading to it are gone.
    EXPECT_EQ(engine::Atlases::Get("Atlases/UI"), nullptr) << "nothing stays loaded from the harness's folders";
}

} // namespace
