#pragma once

#include "game/bridge/AnalysisController.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

namespace screentest {

/// The real game scene on the headless harness, past its first Idle, with the tutorials that
/// stop a cast already seen.
class ScreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        h.Boot(game::BuildGameScene);
        h.Step(2);
        game::GuideData::IsGuidedStartGame(true);
        game::GuideData::IsGuidedCatchFish(true);
    }

    static game::MainControl& mc() { return game::MainControl::Instance(); }
    static game::GameState state() { return mc().gameState(); }
    bool Active(const char* name) {
        const engine::GameObject* go = h.scene().Find(name);
        return go && go->activeInHierarchy();
    }

    engine::GameHarness h;
};

} // namespace screentest
