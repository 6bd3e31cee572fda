#pragma once

#include "game/tools/console/IDebuger.h"

#include "engine/core/Component.h"
#include "engine/devui/DevUi.h"
#include "engine/math/Vector2.h"

namespace game {

/// Base of the scene's debug drawings: a switch for the console's debug page, and drawing
/// of world shapes over the game (behind the console's windows) while switched on. Without
/// a developer interface (a release build) it removes itself before its first frame.
class DebugDrawing : public engine::Component, public engine::DevUiDrawer, public IDebuger {
public:
    bool AllowDebug = false;
    bool GetAllowDebug() const override { return AllowDebug; }
    void SetAllowDebug(bool allow) override { AllowDebug = allow; }

    void Start() override;
    void OnDestroy() override;
    void OnDevUi() override;

protected:
    /// Draws the shapes (called only while switched on and a main camera exists).
    virtual void Draw() = 0;

    /// A world point as an interface point.
    static ImVec2 ToUi(engine::Vector2 world);
    /// World metres in interface pixels.
    static float Pixels(float metres);
    /// Line width of the drawings, in pixels.
    static float Thickness();
    static ImDrawList& List() { return *ImGui::GetBackgroundDrawList(); }

private:
    engine::DevUi* devUi_ = nullptr;
};

} // namespace game
