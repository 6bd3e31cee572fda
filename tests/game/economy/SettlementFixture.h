#pragma once

#include "game/bridge/VideoRewardPos.h"
#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/data/ResourceManager.h"
#include "game/economy/MoneyData.h"
#include "game/settlement/SumSystem.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/foundation/Utils.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "tests/game/SettledTaps.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace settletest {

/// Short silent clips named after their path, so sounds play whether or not they were generated.
inline std::optional<const engine::AudioClip*> SilentClip(std::string_view path) {
    static std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> clips;
    auto found = clips.find(path);
    if (found == clips.end()) {
        found = clips.emplace(std::string(path), engine::AudioClip::Make(std::string(path), 0.2f)).first;
    }
    return found->second.get();
}

/// The real scene booted to the main screen, every first-time hint already seen, and a
/// stand-in hook, so a test fills the haul by hand and ends the round as the hook would.
class Settlement : public ::testing::Test {
protected:
    void SetUp() override {
        game::Hook::HookTransform = nullptr;
        harness.Boot(game::BuildGameScene);
        SeeAllHints();
        game::ResourceManager::SetLoader<const engine::AudioClip*>(SilentClip);
        game::ResourceManager::Reset();
        harness.Step(2);
        if (game::Hook* real = harness.scene().FindObjectOfType<game::Hook>()) control().UnRegister(real);
        hook = harness.scene().CreateObject("TestHook");
        game::Hook::HookTransform = &hook->transform();
        hook->transform().SetPosition({0, -20, 0});
        CloseAnyDialog();
        harness.Step(1);
        harness.host().ClearCalls();
    }
    void TearDown() override { game::Hook::HookTransform = nullptr; }

    static void SeeAllHints() {
        game::GuideData::IsGuidedCatchFish(true);
        game::GuideData::IsGuidedClearFish(true);
        game::GuideData::IsGuidedUnlockFish(true);
        game::GuideData::IsGuidedCollectCash(true);
        game::GuideData::IsGuidedRateUs(true);
        game::GuideData::IsGuidedClickPaypal(true);
    }

    /// A dialog the start-up may have opened (the offline earnings) is closed at once.
    void CloseAnyDialog() {
        if (engine::GameObject* offline = Find("Offline")) {
            offline->SetActive(false);
            if (game::PopUIManager* pop = game::PopUIManager::Instance()) pop->HiddenUIForAni();
        }
    }

    game::MainControl& control() { return game::MainControl::Instance(); }
    game::CatchedFishes& haul() { return *game::CatchedFishes::Instance(); }
    game::SumSystem& chain() { return *game::SumSystem::Instance(); }
    int64_t Coins() { return game::MoneyData::Instance()->GetMoney(); }
    engine::GameObject* Find(const std::string& path) { return engine::UiTest::Find(harness.scene(), path); }
    bool IsShown(const std::string& dialog) { return Find(dialog) != nullptr; }
    bool Click(const std::string& path) { return gametest::SettledClick(harness, path); }
    std::string TextOf(const std::string& path) { return engine::UiTest::TextOf(harness.scene(), path); }

    /// A fish of `species` put straight on the hook, worth `price` coins.
    game::Fish* Catch(int species, int64_t price) {
        game::FishInfo& info = infos.emplace_back(game::GameData::FishInfoDic().At(species).WorkingCopy());
        info.isGold = false;
        info.normalPrice = price;
        game::Fish* fish = game::FishFactory::Instance()->CreateFish(info, -20);
        haul().CatchFish(fish);
        return fish;
    }
    /// A bottle put straight on the hook.
    void CatchBottle() {
        auto* bottle = harness.scene().CreateObject("TestBottle")->AddComponent<game::BottleItem>();
        haul().CatchedBottle(bottle);
    }
    /// The species is already in the collection, so it brings no card.
    static void Known(int species) { game::PlayerData::UnlockFish(species); }

    /// The hook is back at the surface: the catch is thrown and the settlement starts.
    void EndCast() {
        control().StartHook();
        control().Rise();
        control().Sum();
    }
    bool StepUntilShown(const std::string& dialog, float seconds = 10) {
        return harness.StepUntil([&] { return IsShown(dialog); }, seconds);
    }
    bool StepUntilIdle(float seconds = 10) {
        return harness.StepUntil(
            [&] { return control().gameState() == game::GameState::Idle && !IsShown("PopUI"); }, seconds);
    }
    /// The host reports the pending video watched to the end (or failed).
    void VideoCompletes() {
        harness.host().Send("CrossAndroidObject", "WatchRewardVideoComplete", "");
        harness.Step(2);
    }
    void VideoFails() {
        harness.host().Send("CrossAndroidObject", "WatchRewardVideoFail", "");
        harness.Step(2);
    }
    /// The placement of the last video asked for, or -1.
    int LastVideoPlacement() {
        const engine::ScriptedHost::CallRecord* call = harness.host().LastCall("showRewardedVideo");
        if (!call || call->args.empty()) return -1;
        const int* placement = std::get_if<int>(&call->args[0]);
        return placement ? *placement : -1;
    }

    engine::GameHarness harness;
    engine::GameObject* hook = nullptr;
    std::deque<game::FishInfo> infos;
};

} // namespace settletest
