/*
 * Outlines the active colliders on the hook's object, marks the hook's position with a cross and
 * draws the two horizontal limits as vertical lines. World positions pass through ToUi before
 * drawing. The collider and the hook are looked up on each draw and either may be absent, while
 * the limit lines are drawn regardless.
 */
#include "game/tools/console/HookBoundsDebug.h"

#include "game/data/GameData.h"
#include "game/fish/HookCollider.h"
#include "game/hook/Hook.h"

#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"

namespace game {
namespace {

constexpr ImU32 kHook = IM_COL32(255, 80, 80, 240);
constexpr ImU32 kLimits = IM_COL32(90, 170, 255, 220);

} // namespace

void HookBoundsDebug::Draw() {
    const float t = Thickness();
    if (HookCollider* collider = HookCollider::Instance()) {
        for (const auto& component : collider->gameObject()->components()) {
            const auto* area = dynamic_cast<const engine::Collider2D*>(component.get());
            if (!area || !area->isActiveAndEnabled()) continue;
            const engine::Shape2D shape = area->WorldShape();
            const engine::Vector2 half = shape.BoundsHalfSize();
            // Two opposite corners of the bounds: centre (0, 0) with half size (2, 1) gives (-2,
            // 1) and (2, -1). A round or turned area therefore fills less than its rectangle.
            List().AddRect(ToUi(shape.center + engine::Vector2{-half.x, half.y}),
                           ToUi(shape.center + engine::Vector2{half.x, -half.y}), kHook, 0, 0, t);
        }
    }
    if (engine::Transform* hook = Hook::HookTransform) {
        const engine::Vector3 p = hook->position();
        const ImVec2 c = ToUi({p.x, p.y});
        const float arm = 6 * t;
        List().AddLine({c.x - arm, c.y}, {c.x + arm, c.y}, kHook, t);
        List().AddLine({c.x, c.y - arm}, {c.x, c.y + arm}, kHook, t);
    }
    const float top = 0;
    const float bottom = static_cast<float>(engine::Screen::height);
    const float left = ToUi({GameData::MinScreenX(), 0}).x;
    const float right = ToUi({GameData::MaxScreenX(), 0}).x;
    List().AddLine({left, top}, {left, bottom}, kLimits, t);
    List().AddLine({right, top}, {right, bottom}, kLimits, t);
}

} // namespace game
