#include "FishFixture.h"

#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"

#include "engine/resources/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace game;

namespace {

// Rows whose shares are fixed (equal bounds), so every count is known in advance.
constexpr const char* kRows = R"({"data": [
  {"fishId": 1, "mainMinDepth": 10, "mainMaxDepth": 14, "unlockGoldFishDepth": 0, "mainCount": 20,
   "goldFishMinPercentage": 10, "goldFishMaxPercentage": 10, "neighborOneMinPercentage": 50,
   "neighborOneMaxPercentage": 50, "neighborTwoMinPercentage": 50, "neighborTwoMaxPercentage": 50},
  {"fishId": 2, "mainMinDepth": 15, "mainMaxDepth": 19, "unlockGoldFishDepth": 0, "mainCount": 20,
   "goldFishMinPercentage": 10, "goldFishMaxPercentage": 10, "neighborOneMinPercentage": 50,
   "neighborOneMaxPercentage": 50, "neighborTwoMinPercentage": 50, "neighborTwoMaxPercentage": 50},
  {"fishId": 3, "mainMinDepth": 60, "mainMaxDepth": 70, "unlockGoldFishDepth": 95, "mainCount": 50,
   "goldFishMinPercentage": 50, "goldFishMaxPercentage": 50, "neighborOneMinPercentage": 5,
   "neighborOneMaxPercentage": 5, "neighborTwoMinPercentage": 7, "neighborTwoMaxPercentage": 7},
  {"fishId": 4, "mainMinDepth": 104, "mainMaxDepth": 106, "unlockGoldFishDepth": 94, "mainCount": 3,
   "goldFishMinPercentage": 0, "goldFishMaxPercentage": 0, "neighborOneMinPercentage": 0,
   "neighborOneMaxPercentage": 0, "neighborTwoMinPercentage": 0, "neighborTwoMaxPercentage": 0},
  {"fishId": 5, "mainMinDepth": 105, "mainMaxDepth": 107, "unlockGoldFishDepth": 0, "mainCount": 3,
   "goldFishMinPercentage": 0, "goldFishMaxPercentage": 0, "neighborOneMinPercentage": 0,
   "neighborOneMaxPercentage": 0, "neighborTwoMinPercentage": 0, "neighborTwoMaxPercentage": 0}
]})";

/// The shipped tables with the distribution rows above, in a folder of their own.
class SpawnRowTest : public fishtest::FishFixture {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("tidewick_rows_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Jsons");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TIDEWICK_ASSETS_DIR) / "Jsons")) {
            std::filesystem::copy_file(entry.path(), root / "Jsons" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::ofstream(root / "Jsons" / "distributioninfo.json") << kRows;
        // A frenzy without fish of its own.
        std::ofstream(root / "Jsons" / "crazyinfo.json")
            << R"({"data": [{"catchedGoldFish": 3, "count": 0, "minDepth": 35, "maxDepth": 5}]})";
        FishFixture::SetUp();
        engine::Resources::SetRoot(root.string());
        harness.Restart();
        harness.Step(2);
        if (game::Hook* real = harness.scene().FindObjectOfType<game::Hook>()) control().UnRegister(real);
        hook = harness.scene().CreateObject("TestHook");
        game::Hook::HookTransform = &hook->transform();
        SetHook(0, -2000);
        harness.Step(1);                        // the hook's trigger area moves onto the stand-in
        SkillData::Instance().SetDeeplevel(16); // 95 m
    }
    void TearDown() override {
        FishFixture::TearDown();
        std::filesystem::remove_all(root);
    }

    struct Tally {
        int normal = 0;
        int gold = 0;
        float shallowest = 1e9f; // depths in metres below the zero line
        float deepest = -1e9f;
        float goldShallowest = 1e9f;
    };
    Tally Count(int species, float fromDepth = -1e9f, float toDepth = 1e9f) {
        Tally t;
        const float zeroLine = static_cast<float>(GameData::GameConfig().zeroLine);
        for (const engine::Ref<Fish>& f : factory().fishes) {
            if (f->Id() != species) continue;
            const float depth = -f->transform()->position().y - zeroLine;
            if (depth < fromDepth - 0.5f || depth > toDepth + 0.5f) continue;
            (f->IsGold() ? t.gold : t.normal) += 1;
            if (f->IsGold()) t.goldShallowest = std::min(t.goldShallowest, depth);
            t.shallowest = std::min(t.shallowest, depth);
            t.deepest = std::max(t.deepest, depth);
        }
        return t;
    }

    std::filesystem::path root;
};

TEST_F(SpawnRowTest, SpillsGoDeeperNearTheSurfaceAndTheGoldBandStartsAtTheShallowestEdgeUsed) {
    Cast();
    // Top edge at 10 m: no shallower spill, the gold band starts at the main band's top.
    Tally one = Count(1);
    EXPECT_EQ(one.normal, 20 + 10 + 10);
    EXPECT_EQ(one.gold, 4); // 10 % of 40
    EXPECT_GE(one.shallowest, 10 - 0.5f);
    EXPECT_EQ(Count(1, 10, 14).normal, 20);
    EXPECT_EQ(Count(1, 20, 24).normal, 10);
    EXPECT_EQ(Count(1, 30, 34).normal, 10);
    EXPECT_GE(one.goldShallowest, 10 - 0.5f);
    EXPECT_LE(one.deepest, 34 + 0.5f);

    // Top edge at 15 m: the first spill splits up and down, the second only goes deeper; the
    // gold band starts 10 m above the main band.
    Tally two = Count(2);
    EXPECT_EQ(two.normal, 40);
    EXPECT_EQ(two.gold, 4);
    EXPECT_EQ(Count(2, 5, 9).normal + Count(2, 25, 29).normal, 10);
    EXPECT_EQ(Count(2, 35, 39).normal, 10);
    EXPECT_GE(two.shallowest, 5 - 0.5f);
    EXPECT_GE(two.goldShallowest, 5 - 0.5f);
}

TEST_F(SpawnRowTest, SharesRoundHalvesToEvenAndGoldNeedsALineDeeperThanItsUnlockDepth) {
    Cast();
    // 5 % of 50 is 2.5 -> 2; 7 % of 50 is 3.5 -> 4; the line (95 m) is not deeper than 95.
    Tally three = Count(3);
    EXPECT_EQ(three.normal, 50 + 2 + 4);
    EXPECT_EQ(three.gold, 0);
    // A row starting at line + 9 is spawned (and 95 > 94 unlocks its gold); line + 10 is not.
    EXPECT_EQ(Count(4).normal, 3);
    EXPECT_EQ(Count(5).normal, 0);
}

TEST_F(SpawnRowTest, GoldStartBonusRaisesBothGoldBounds) {
    factory().goldFishPercentageOffset = 10;
    Cast();
    EXPECT_EQ(Count(1).gold, 8); // 20 % of 40
    EXPECT_EQ(Count(2).gold, 8);
}

TEST_F(SpawnRowTest, FrenzyWithoutFishEndsAtItsFirstCheck) {
    control().Fishing();
    SetHook(0, -100);
    PlayerData::CatchedGoldFishCount(2);
    Touch(MakeFish(3, HookY(), true));
    ASSERT_EQ(control().gameState(), GameState::Creazy);
    harness.StepSeconds(GameData::GameConfig().crazyDelaySeconds + 0.05f);
    EXPECT_TRUE(factory().creazyFishes.empty());
    EXPECT_EQ(control().gameState(), GameState::Fishing);
    EXPECT_FALSE(factory().IsWatchingCreazy());
}

} // namespace
