/*
 * Checks the resource cache together with the loaders that are set per resource type. Counters
 * inside the loaders tell whether a request reached the loader or was answered from the cache.
 */
#include "DataTestSupport.h"

#include "engine/core/Scene.h"

namespace game::testing {
namespace {

using ResourceManagerTest = DataTest;

struct Clip {
    std::string path;
};

TEST_F(ResourceManagerTest, CachedResourcesAreLoadedOnceUncachedEveryTime) {
    int loads = 0;
    ResourceManager::SetLoader<Clip>([&](std::string_view path) -> std::optional<Clip> {
        ++loads;
        return Clip{std::string(path)};
    });
    EXPECT_EQ(ResourceManager::LoadResource<Clip>("Sounds/reel", true)->path, "Sounds/reel");
    EXPECT_EQ(ResourceManager::LoadResource<Clip>("Sounds/reel", true)->path, "Sounds/reel");
    EXPECT_EQ(loads, 1);
    ResourceManager::LoadResource<Clip>("Sounds/splash", false);
    ResourceManager::LoadResource<Clip>("Sounds/splash", false);
    // One load for the cached reel plus two for the uncached splash.
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(ResourceManager::IsCached("Sounds/splash"));

    // Reset empties the cache but keeps the loader, which is asked a fourth time.
    ResourceManager::Reset();
    ResourceManager::LoadResource<Clip>("Sounds/reel", true);
    EXPECT_EQ(loads, 4);
}

TEST_F(ResourceManagerTest, APathCachedAsAnotherKindGivesNothingWithoutAskingAgain) {
    int loads = 0;
    ResourceManager::SetLoader<Clip>([&](std::string_view) -> std::optional<Clip> {
        ++loads;
        return Clip{};
    });
    WriteText("note", "hello");
    // The cache is keyed by path alone, so this text now occupies the path for every type.
    ASSERT_TRUE(ResourceManager::LoadResource<TextAsset>("Jsons/note", true));
    EXPECT_FALSE(ResourceManager::LoadResource<Clip>("Jsons/note", true));
    EXPECT_EQ(loads, 0);
    // The failed request for a Clip must leave the cached text in place.
    EXPECT_EQ(ResourceManager::LoadResource<TextAsset>("Jsons/note", true)->text, "hello");
}

TEST_F(ResourceManagerTest, AMissingResourceIsLoggedAndNotCached) {
    EXPECT_FALSE(ResourceManager::LoadResource<Clip>("Sounds/none", true));
    EXPECT_FALSE(ResourceManager::IsCached("Sounds/none"));
    // The logged text is compared as it stands, so rewording the message means changing it here
    // too.
    EXPECT_TRUE(Logged({"ResourceManager 提取的资源找不到，请检查。 path=Sounds/none"}));
}

class Marker : public engine::Component {};

TEST_F(ResourceManagerTest, LoadAssetMakesANewInstanceEveryCall) {
    engine::Scene scene;
    int built = 0;
    ResourceManager::SetLoader<ObjectTemplate>([&](std::string_view path) -> std::optional<ObjectTemplate> {
        if (path != "Fish_Clownfish") return std::nullopt;
        // The template carries a function that builds the object. It captures the scene and the
        // counter by reference, so it may only run while this test is running.
        return ObjectTemplate{"Fish_Clownfish", [&]() {
                                  ++built;
                                  engine::GameObject* root = scene.CreateObject("Fish_Clownfish");
                                  root->AddComponent<Marker>();
                                  return root;
                              }};
    });
    // Caching applies to the template: even with true, each call builds its own object, so built
    // reaches 2.
    Marker* a = ResourceManager::LoadAsset<Marker>("Fish_Clownfish", true);
    Marker* b = ResourceManager::LoadAsset<Marker>("Fish_Clownfish", true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(built, 2);

    EXPECT_EQ(ResourceManager::LoadAsset<Marker>("Fish_None", false), nullptr);
    EXPECT_TRUE(Logged({"ResourceManager 克隆资源不成功，请检查。 path=Fish_None"}));
}

} // namespace
} // namespace game::testing
