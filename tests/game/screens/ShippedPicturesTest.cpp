// Every picture the shipped tables or the scene name exists in a generated atlas: a missing
// one is a failure here, not a logged line in a player's game.
#include "tests/game/screens/ScreenScene.h"

#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/RedeemUIData.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"

#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

/// The lines of the log that report a picture the game asked for and did not find.
std::vector<std::string> MissingPictures(const engine::GameHarness& h) {
    std::vector<std::string> missing;
    for (const std::string& line : h.logLines()) {
        for (const char* mark : {"has no sprite", "No atlas", "no sprite for"}) {
            if (line.find(mark) != std::string::npos) {
                missing.push_back(line);
                break;
            }
        }
    }
    return missing;
}

class ShippedPictures : public ScreenScene {
protected:
    static bool Has(const std::string& atlas, const std::string& sprite) {
        const engine::Atlas* found = engine::Atlases::Get("Atlases/" + atlas);
        return found && found->FindSprite(sprite);
    }
};

TEST_F(ShippedPictures, EveryPictureATableNamesIsInItsAtlas) {
    for (const FishInfo& fish : GameData::FishInfoDic()) {
        EXPECT_TRUE(Has(fish.unlockAtlas, fish.unlockSprite)) << fish.name;
        EXPECT_TRUE(Has(fish.lockAtlas, fish.lockSprite)) << fish.name;
        // Swimming, and as a gold fish.
        EXPECT_TRUE(Has("Fishes", fish.unlockSprite)) << fish.name;
        EXPECT_TRUE(Has("Fishes", fish.unlockSprite + "_gold")) << fish.name;
    }
    for (const BossInfo& boss : GameData::BossInfoDic()) {
        EXPECT_TRUE(Has(boss.unlockAtlas, boss.unlockSprite)) << boss.name;
        EXPECT_TRUE(Has(boss.lockAtlas, boss.lockSprite)) << boss.name;
    }
    for (const BoatInfo& boat : GameData::BoatInfoDic()) {
        EXPECT_TRUE(Has(boat.atlasName, boat.unlockSprite)) << boat.name;
        EXPECT_TRUE(Has(boat.atlasName, boat.lockSprite)) << boat.name;
    }
    const std::vector<GiftCardInfoC>& cards = RedeemUIData::Instance().DataList;
    ASSERT_FALSE(cards.empty());
    for (const GiftCardInfoC& card : cards) EXPECT_TRUE(Has("GiftCards", card.name)) << card.name;
}

TEST_F(ShippedPictures, TheSceneFindsEveryPictureItAsksFor) {
    // Everything the scene builds later: every species, boss and the bottle, the tally's rows
    // and bursts, every dialog, every sea.
    std::vector<engine::GameObject*> made;
    for (const FishInfo& fish : GameData::FishInfoDic())
        made.push_back(engine::Templates::Instantiate(fish.prefabName));
    for (const BossInfo& boss : GameData::BossInfoDic())
        made.push_back(engine::Templates::Instantiate(boss.prefabName));
    for (const char* name : {"BottleItem", "SumEffParam", "SumEndEff"})
        made.push_back(engine::Templates::Instantiate(name));
    for (int id = 0; id <= 13; ++id) {
        PopUIManager::Instance()->ShowUI(static_cast<PopUIEnum>(id));
        h.Step();
        if (PopUIBase* dialog = PopUIManager::Instance()->Find(static_cast<PopUIEnum>(id)))
            dialog->gameObject()->SetActive(false);
    }
    for (int map = 0; map <= MapData::max; ++map) {
        UIManager::Instance()->mapManager->ChangeMap(map);
        h.Step();
    }
    h.Step(2);
    for (engine::GameObject* go : made) {
        EXPECT_NE(go, nullptr);
    }
    const std::vector<std::string> missing = MissingPictures(h);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
}

} // namespace
} // namespace screentest
