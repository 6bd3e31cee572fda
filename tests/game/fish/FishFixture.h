#pragma once

#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"

#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <deque>

namespace fishtest {

/// The real scene, booted to the main screen, with a stand-in hook the test moves by hand.
class FishFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::Hook::HookTransform = nullptr; // the stand-in of a previous boot is gone
        harness.Boot(game::BuildGameScene);
        harness.Step(2);
        // The scene's own hook would move on every transition; a stand-in the test places by
        // hand takes its part.
        if (game::Hook* real = harness.scene().FindObjectOfType<game::Hook>()) control().UnRegister(real);
        hook = harness.scene().CreateObject("TestHook");
        game::Hook::HookTransform = &hook->transform();
        SetHook(0, -20);
        harness.Step(1);
    }
    void TearDown() override { game::Hook::HookTransform = nullptr; }

    game::MainControl& control() { return game::MainControl::Instance(); }
    game::FishFactory& factory() { return *game::FishFactory::Instance(); }
    game::CatchedFishes& haul() { return *game::CatchedFishes::Instance(); }
    void SetHook(float x, float y) { hook->transform().SetPosition({x, y, 0}); }
    float HookY() const { return hook->transform().position().y; }

    /// Starts a cast and steps until the water column is filled.
    void Cast() {
        control().StartHook();
        control().GoFishing();
        ASSERT_TRUE(harness.StepUntil([this] { return !factory().IsSpawning(); }, 5));
    }
    /// Ends the round the way the hook and the settlement do.
    void EndRound() {
        control().Rise();
        control().Sum();
        control().ResetState();
    }
    /// One fish of `species` at world height `y`, with its own record copy (prices as given).
    game::Fish* MakeFish(int species, float y, bool gold, int64_t normalPrice = -1, int64_t goldPrice = -1) {
        game::FishInfo& info = infos.emplace_back(game::GameData::FishInfoDic().At(species).WorkingCopy());
        info.isGold = gold;
        if (normalPrice >= 0) info.normalPrice = normalPrice;
        if (goldPrice >= 0) info.goldPrice = goldPrice;
        return factory().CreateFish(info, y);
    }
    /// Puts `fish` on the hook and runs the frame in which the trigger areas meet.
    void Touch(game::Fish* fish) {
        fish->transform()->SetPosition(hook->transform().position());
        harness.Step(1);
    }

    engine::GameHarness harness;
    engine::GameObject* hook = nullptr;
    std::deque<game::FishInfo> infos;
};

} // namespace fishtest
