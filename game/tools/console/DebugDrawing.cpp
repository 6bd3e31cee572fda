/*
 * Ties a debug drawing to the current DevUi: Start registers it, OnDevUi calls Draw when it is
 * switched on, enabled and a main camera exists, and OnDestroy takes it off again.
 */
#include "game/tools/console/DebugDrawing.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

void DebugDrawing::Start() {
    devUi_ = engine::DevUi::Current();
    if (!devUi_) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    devUi_->Add(this);
}

void DebugDrawing::OnDestroy() {
    // The interface may have gone first, so the stored pointer is used only while it is still the
    // current one.
    if (devUi_ && engine::DevUi::Current() == devUi_) devUi_->Remove(this);
    devUi_ = nullptr;
}

void DebugDrawing::OnDevUi() {
    if (!AllowDebug || !isActiveAndEnabled() || !engine::Camera::main()) return;
    Draw();
}

ImVec2 DebugDrawing::ToUi(engine::Vector2 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return engine::DevUi::ToUi({screen.x, screen.y});
}

float DebugDrawing::Pixels(float metres) { return metres * engine::Camera::main()->pixelsPerUnit(); }

// One 360th of the screen width, at least 1.5: 1080 pixels give 3, and from 540 down the minimum
// applies.
float DebugDrawing::Thickness() { return std::max(1.5f, static_cast<float>(engine::Screen::width) / 360.0f); }

} // namespace game
