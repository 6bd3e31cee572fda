/*
 * Starts the application on a private copy of the JSON tables in a temporary folder, so a test can
 * damage a table without touching the shipped ones. One test runs a frame, stops and looks for the
 * files written to the data folder; the other breaks a table first and expects the start to be
 * refused.
 */
#include "game/app/GameApp.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        root = fs::temp_directory_path() / ("tidewick-app-" + std::to_string(::getpid()));
        // Process ids are reused: files left by a killed run would make the copy below fail.
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::copy(fs::path(TIDEWICK_ASSETS_DIR) / "Jsons", root / "assets" / "Jsons");
        engine::Resources::SetRoot((root / "assets").string());
        options.dataDir = (root / "data").string();
    }
    void TearDown() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::ClearCache();
        fs::remove_all(root);
        engine::Log::SetEcho(true);
    }
    void Overwrite(const std::string& table, const std::string& text) {
        std::ofstream(root / "assets" / "Jsons" / (table + ".json"), std::ios::trunc) << text;
        // Without this, a table cached earlier could hide the new text.
        engine::Resources::ClearCache();
    }

    fs::path root;
    game::CommandLine options;
};

TEST_F(GameAppTest, StartsWithTheShippedTablesAndMakesTheSaveFile) {
    game::GameApp app;
    std::string error;
    ASSERT_TRUE(app.Start(options, error)) << error;
    app.Frame(1 / 60.0f);
    app.Stop();
    EXPECT_TRUE(fs::exists(root / "data" / "progress.db"));
    EXPECT_TRUE(fs::exists(root / "data" / "tidewick.log"));
}

TEST_F(GameAppTest, BadTableStopsTheStartWithOneClearMessage) {
    Overwrite("crazyinfo", R"({"data":[{"catchedGoldFish":"three"}]})");
    game::GameApp app;
    std::string error;
    EXPECT_FALSE(app.Start(options, error));
    EXPECT_NE(error.find("CrazyInfo"), std::string::npos) << error;
    EXPECT_NE(error.find("catchedGoldFish"), std::string::npos) << error;
    EXPECT_EQ(app.scene(), nullptr);
}

} // namespace
