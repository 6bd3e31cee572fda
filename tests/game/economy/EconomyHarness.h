#pragma once

#include "game/bridge/AnalysisController.h"
#include "game/scene/GameScene.h"
#include "tests/game/LoggedEvents.h"

#include "engine/platform/HostBridge.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace economy_test {

/// The real scene on a fresh store; the store can be seeded before Boot.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::AnalysisController::MustNonOrganic(false);
    }
    void TearDown() override { game::AnalysisController::MustNonOrganic(false); }

    void Boot() {
        h.Boot(game::BuildGameScene);
        h.Step(2);
    }
    std::string TextOf(const char* path) { return engine::UiTest::TextOf(h.scene(), path); }
    /// Every "LogEvent" call named `name`, with its payload, oldest first.
    std::vector<std::string> Events(const std::string& name) { return gametest::LoggedEvents(h.host(), name); }

    engine::GameHarness h;
};

} // namespace economy_test
