/*
 * Assembles the whole scene in one pass and lists how static state is put back between runs.
 * BuildGameScene registers the resets, creates the event system and the platform object, then runs
 * one builder per group, and ends with the loading and set-up objects. The groups share nothing
 * through this function except the scene, which each builder fills with its own objects. Which of
 * the canvases lies on top follows from their sortingOrder, not from the order of these calls.
 */
#include "game/scene/GameScene.h"

#include "game/boss/BossManager.h"
#include "game/bridge/AnalysisController.h"
#include "game/core/GameEndTime.h"
#include "game/core/GameSetUp.h"
#include "game/core/LoadingSys.h"
#include "game/core/PlatformManager.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/ResourceManager.h"
#include "game/data/SkillData.h"
#include "game/economy/Skill2Cash2Coin.h"
#include "game/scene/ArchiveBuilder.h"
#include "game/scene/BossBuilder.h"
#include "game/scene/BridgeBuilder.h"
#include "game/scene/DialogsBuilder.h"
#include "game/scene/FishBuilder.h"
#include "game/scene/GamingBuilder.h"
#include "game/scene/GuideBuilder.h"
#include "game/scene/HookBuilder.h"
#include "game/scene/MainScreenBuilder.h"
#include "game/scene/RankListBuilder.h"
#include "game/scene/SaveNoticeBuilder.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/screens/UIManager.h"

#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/EventSystem.h"

namespace game {

// Statics outlive the scene, so a new static holder needs an entry here, or its values carry over
// into the next run.
void RegisterStaticResets() {
    engine::StaticResets::Add("GameData", [] { GameData::Reset(); });
    engine::StaticResets::Add("SkillData", [] { SkillData::Reset(); });
    engine::StaticResets::Add("PlayerData", [] { PlayerData::Reset(); });
    engine::StaticResets::Add("GuideData", [] { GuideData::Reset(); });
    engine::StaticResets::Add("MapData", [] { MapData::Reset(); });
    engine::StaticResets::Add("GameEndTime", [] { GameEndTime::Reset(); });
    engine::StaticResets::Add("Skill2Cash2Coin", [] { Skill2Cash2Coin::IsOnec(false); });
    // A static event keeps its handlers after the objects that added them are gone, so both lists
    // are emptied rather than left to call into the previous run.
    engine::StaticResets::Add("AnalysisController.OnAFStatusChanged",
                              [] { AnalysisController::OnAFStatusChanged.clear(); });
    engine::StaticResets::Add("AnalysisController.OffAFStatusChanged",
                              [] { AnalysisController::OffAFStatusChanged.clear(); });
    engine::StaticResets::Add("ResourceManager", [] { ResourceManager::Reset(); });
}

void BuildGameScene(engine::Scene& scene) {
    RegisterStaticResets();

    // Taps reach the UI through the one event system.
    scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

    engine::GameObject* platform = scene.CreateObject("PlatformManager");
    platform->AddComponent<PlatformManager>();

    // Comes before the main screen, whose upgrade price labels are given kCoinFont.
    ui_parts::DefineCoinFont();
    BuildMainScreen(scene);
    BuildGaming(scene);
    BuildHook(scene);
    BuildFish(scene);
    BuildBoss(scene);
    BuildDialogs(scene);
    BuildGuide(scene);
    BuildBridge(scene);
    BuildScreens(scene);
    BuildArchive(scene);
    BuildSaveNotice(scene);
    BuildRankList(scene);

    scene.CreateObject("Loading")->AddComponent<LoadingSys>();
    // Last, so every listener has registered before the first Idle.
    scene.CreateObject("GameSetUp")->AddComponent<GameSetUp>();
}

} // namespace game
