#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

#include <gtest/gtest.h>

namespace rendertest {

/// A fixture's start: the screen and the clock fresh, the main camera 10 m in front of the
/// origin, and a render world drawing the scene. A fixture that adds to SetUp calls this one's
/// first.
class WorldWithMainCamera : public ::testing::Test {
public:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Time::Reset();
        engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        world.Attach(scene);
    }
    void TearDown() override { engine::Time::Reset(); }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::RenderWorld world;
};

} // namespace rendertest
