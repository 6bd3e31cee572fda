#pragma once

#include "game/bridge/AdController.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/CrossAndroid.h"
#include "game/scene/GameScene.h"
#include "tests/game/LoggedEvents.h"

#include "engine/core/GameObject.h"
#include "engine/platform/HostBridge.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace bridgetest {

/// The real scene on a fresh store with a scripted host.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
    }

    void Boot() {
        h.Boot(game::BuildGameScene);
        h.Step(2);
    }
    /// Sends a host callback to the bridge object and lets it arrive.
    void Callback(const std::string& method, const std::string& text) {
        h.host().Send(game::CrossAndroid::kReceiverName, method, text);
        h.Step(1);
    }
    bool Active(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    /// Every "LogEvent" call named `name`, with its payload, oldest first.
    std::vector<std::string> Events(const std::string& name) { return gametest::LoggedEvents(h.host(), name); }

    engine::GameHarness h;
};

} // namespace bridgetest
