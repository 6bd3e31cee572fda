#include "game/tools/console/FishBandDebug.h"

#include "game/fish/Fish.h"
#include "game/hook/Hook.h"

#include "engine/core/Screen.h"

#include <cstdio>

namespace game {

void FishBandDebug::Draw() {
    engine::Transform* hook = Hook::HookTransform;
    if (!hook) return;
    constexpr ImU32 kBand = IM_COL32(255, 210, 60, 230);
    const float y = hook->position().y;
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    const float margin = ImGui::GetFontSize() * 0.4f;
    for (const float sign : {1.0f, -1.0f}) {
        const float at = ToUi({0, y + sign * Fish::kViewDistance}).y;
        if (at >= 0 && at <= height) {
            List().AddLine({0, at}, {width, at}, kBand, Thickness());
            continue;
        }
        // The edge lies off the screen: say where, at the side of the screen it lies beyond.
        char text[64];
        std::snprintf(text, sizeof text, "fish rest beyond %+.0f m",
                      static_cast<double>(sign * Fish::kViewDistance));
        const float textWidth = ImGui::CalcTextSize(text).x;
        const float top = at < 0 ? margin : height - ImGui::GetFontSize() - margin;
        const ImVec2 corner{(width - textWidth) * 0.5f, top};
        // On a dark strip, so it reads over the bright water near the surface.
        List().AddRectFilled({corner.x - margin, corner.y - margin * 0.5f},
                             {corner.x + textWidth + margin, corner.y + ImGui::GetFontSize() + margin * 0.5f},
                             IM_COL32(0, 0, 0, 170), margin);
        List().AddText(corner, kBand, text);
    }
}

} // namespace game
