#include "game/tools/console/FishBandDebug.h"

#include "game/fish/Fish.h"
#include "game/hook/Hook.h"

#include "engine/core/Screen.h"

namespace game {

void FishBandDebug::Draw() {
    engine::Transform* hook = Hook::HookTransform;
    if (!hook) return;
    constexpr ImU32 kBand = IM_COL32(255, 210, 60, 220);
    const float y = hook->position().y;
    const float width = static_cast<float>(engine::Screen::width);
    for (float edge : {y + Fish::kViewDistance, y - Fish::kViewDistance}) {
        const float at = ToUi({0, edge}).y;
        List().AddLine({0, at}, {width, at}, kBand, Thickness());
    }
}

} // namespace game
