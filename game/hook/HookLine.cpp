/*
 * Draws the line between two points that GoFishing() sets to the cast's start; Update() then moves
 * point 1 with the hook until Sum() hides the line.
 */
#include "game/hook/HookLine.h"

#include "engine/render/LineRenderer.h"

namespace game {

void HookLine::Awake() { line = GetComponent<engine::LineRenderer>(); }

void HookLine::Idle() {
    if (engine::LineRenderer* l = line.get()) l->SetEnabled(false);
}

void HookLine::GoFishing() {
    engine::LineRenderer* l = line.get();
    if (!l) return;
    l->SetEnabled(true);
    showLine = true;
    originPos = transform()->position();
    l->SetPosition(0, originPos);
    l->SetPosition(1, originPos);
}

void HookLine::Update() {
    engine::LineRenderer* l = line.get();
    if (!showLine || !l) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 v = here - originPos;
    // Point 0 is pulled along behind the hook: 50 metres from the start it lies 20 metres back
    // toward it.
    if (v.sqrMagnitude() > kMaxLength * kMaxLength) l->SetPosition(0, here - v.normalized() * kMaxLength);
    l->SetPosition(1, here);
}

void HookLine::Sum() {
    showLine = false;
    if (engine::LineRenderer* l = line.get()) l->SetEnabled(false);
}

} // namespace game
