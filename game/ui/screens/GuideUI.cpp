#include "game/ui/screens/GuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GuideUI::OnPointerDown(engine::PointerEventData& data) {
    if (!rtf) return;
    // The target's own conversion goes through the canvas's camera when it has one (a
    // screen overlay is already in pixels); a point off its plane cannot be in it.
    engine::Vector2 local;
    if (!rtf->ScreenPointToLocal(data.position, local)) return;
    const engine::Rect r = rtf->rect();
    if (local.x < r.xMin() || local.x > r.xMin() + r.width || local.y < r.y || local.y > r.y + r.height)
        return;
    OnClick();
}

void GuideUI::OnClick() {
    // Copied: an action may change the list.
    const std::vector<std::function<void()>> actions = clickEvent;
    for (const auto& action : actions)
        if (action) action();
    gameObject()->SetActive(false);
}

} // namespace game
