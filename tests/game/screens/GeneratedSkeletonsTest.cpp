#include "engine/anim/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "engine/testing/CleanState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Every skeleton the art tool writes must find its pictures the way the game loads them: a
// picture its atlas lacks, or an atlas it cannot find, leaves a magenta box on screen.
TEST(GeneratedSkeletons, EveryAttachmentShowsARealPicture) {
    engine::CleanState::ForgetLoadedAssets();
    engine::CleanState::UseAssetRoots(engine::CleanState::GameAssetRoots());
    const std::filesystem::path dir = std::filesystem::path(TIDEWICK_GENERATED_ASSETS_DIR) / "Skeletons";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir << " is missing: build artgen_assets";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = "Skeletons/" + entry.path().stem().string();
        const engine::SkeletonData* data = engine::SkeletonData::Load(name);
        ASSERT_NE(data, nullptr) << name;
        for (const engine::Attachment& a : data->attachments()) {
            ASSERT_NE(a.sprite, nullptr) << name << " " << a.name;
            EXPECT_TRUE(a.sprite->hasTexture()) << name << ": " << a.atlasName << "/" << a.spriteName;
        }
    }
    EXPECT_GT(files, 0);
    engine::CleanState::ForgetLoadedAssets();
    engine::CleanState::UseAssetRoots({});
}

} // namespace
