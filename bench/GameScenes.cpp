/*
 * Boots the real game headlessly and drives it through the states the benchmarks measure: the main
 * screen, a cast held partway down the line, and the end of a round. HoldAt only stores a target
 * height; Frame puts it on the hook before stepping the harness, until EndRound lets go.
 * UseDeepestLine must come before the cast, because the line's length is read when the hold is
 * set. The hook is reached through a static pointer that construction and destruction both clear,
 * so two instances cannot be alive together.
 */
#include "bench/GameScenes.h"

#include "engine/testing/alloc/AllocationCount.h"

#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/FishFactory.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/resources/Resources.h"

namespace bench {

GameScene::GameScene() {
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    game::Hook::HookTransform = nullptr;
    harness_.Boot(game::BuildGameScene);
    harness_.Step(2);
    // A player past the tutorials: the frames show the game itself.
    using Seen = void (*)(bool);
    const Seen guides[] = {
        &game::GuideData::IsGuidedStartGame,      &game::GuideData::IsGuidedCatchFish,
        &game::GuideData::IsGuidedUpgradeLength,  &game::GuideData::IsGuidedUpgradeStrength,
        &game::GuideData::IsGuidedUpgradeEarning, &game::GuideData::IsGuidedClearFish,
        &game::GuideData::IsGuidedUnlockFish,     &game::GuideData::IsGuidedCatchBottle,
        &game::GuideData::IsGuidedOpenBottle,     &game::GuideData::IsGuidedRateUs};
    for (Seen seen : guides) seen(true);
    game::PlayerData::IsFirstShowBoss(false);
    // Cleared again before the restart, so the check below tells whether the restarted scene set a
    // hook of its own.
    game::Hook::HookTransform = nullptr;
    harness_.Restart();
    harness_.Step(2);
    if (!game::Hook::HookTransform) {
        standIn_ = harness_.scene().CreateObject("BenchHook");
        game::Hook::HookTransform = &standIn_->transform();
    }
}

// This body runs before harness_ is destroyed, so the static pointer is gone before the scene
// whose hook it points to.
GameScene::~GameScene() { game::Hook::HookTransform = nullptr; }

void GameScene::Frame() {
    if (holding_) {
        // The hook stays halfway down whatever its own sequences would do.
        engine::Transform* hook = game::Hook::HookTransform;
        // Only the height is forced. It is set before the step, so the step starts from the held
        // height even if a sequence moved the hook last frame.
        const engine::Vector3 p = hook->position();
        hook->SetPosition({p.x, heldY_, p.z});
    }
    harness_.Step(1);
}

void GameScene::UseDeepestLine() {
    game::MapData::SetIndex(game::MapData::max);
    game::SkillData& skills = game::SkillData::Instance();
    skills.SetDeeplevel(static_cast<int>(skills.DeepTable().Count()));
}

uint64_t GameScene::CastToMiddle() {
    game::MainControl::Instance().StartHook();
    game::MainControl::Instance().GoFishing();
    const uint64_t before = engine::AllocationCount();
    harness_.StepUntil(
        [] {
            return !game::FishFactory::Instance()->IsSpawning() && !game::BGFactory::Instance()->IsFilling();
        },
        10);
    const uint64_t filling = engine::AllocationCount() - before;
    HoldAt(0.5f);
    // The camera catches up with the hook.
    for (int i = 0; i < 30; ++i) Frame();
    return filling;
}

void GameScene::HoldAt(float fraction) {
    const float line = static_cast<float>(game::SkillData::Instance().GetDeep());
    // Depth runs towards negative y. With a zeroLine of 2 and a line of 100, a fraction of 0.5
    // gives -2 - 50 = -52.
    heldY_ = -static_cast<float>(game::GameData::GameConfig().zeroLine) - line * fraction;
    holding_ = true;
}

void GameScene::EndRound() {
    holding_ = false;
    game::MainControl& control = game::MainControl::Instance();
    control.Rise();
    control.Sum();
    // The tally runs to its end and every dialog after it is closed as a player would close
    // it, so nothing of this round is still pending when the next cast starts.
    game::PopUIManager* pop = game::PopUIManager::Instance();
    auto over = [&control] { return control.gameState() == game::GameState::Idle; };
    // Doubles as the stop condition below: it hides each dialog it finds showing and returns true
    // if there was one.
    auto closeShown = [pop] {
        bool closed = false;
        if (!pop) return closed;
        for (const auto& [id, dialog] : pop->GetPopUIDic()) {
            const engine::GameObject* root = dialog ? dialog->self.get() : nullptr;
            if (root && root->activeInHierarchy()) {
                pop->HiddenUI(static_cast<game::PopUIEnum>(id));
                closed = true;
            }
        }
        return closed;
    };
    for (int dialogs = 0; dialogs < 20 && !over(); ++dialogs) {
        harness_.StepUntil([&] { return over() || closeShown(); }, 15);
        harness_.Step(30);
    }
    // After 20 waits without reaching Idle the state is reset by force.
    if (!over()) control.ResetState();
    harness_.Step(2);
}

} // namespace bench
