/*
 * Places a dialog's close button from the panel's size, and gives the title width that keeps clear
 * of it; both use the same inset and size, so they stay in step.
 */
#include "game/scene/CloseButton.h"

#include "game/scene/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::ui_parts {

namespace {
constexpr float kCrossSize = 84;
constexpr float kTitleGap = 16; // between the title's box and the close button
} // namespace

engine::Button* CloseButton(std::string_view name, engine::Transform* dialogRoot, engine::Vector2 panelSize) {
    // Measured from the panel's centre: a 920 by 900 panel puts the button at (404, 394), its edge
    // 12 units past the panel's.
    const engine::Vector2 at{panelSize.x / 2 - kCloseInset, panelSize.y / 2 - kCloseInset};
    const engine::Sprite* face = Sprite("UI", "btn_round_red");
    engine::Button* button = PressButton(name, dialogRoot, {0.5f, 0.5f}, {kCloseSize, kCloseSize}, at, face);
    engine::Image* image = button->GetComponent<engine::Image>();
    image->type = engine::Image::Type::Simple;
    if (!face) image->color = engine::Color{0.85f, 0.2f, 0.25f, 1};
    Picture("icon", &button->gameObject()->transform(), {0.5f, 0.5f}, {kCrossSize, kCrossSize}, {},
            Sprite("Icons", "close"));
    return button;
}

// Taken off both sides because the title is centred: 920 - 2 * (56 + 68 + 16) leaves 640.
float TitleWidth(float panelWidth) { return panelWidth - 2 * (kCloseInset + kCloseSize / 2 + kTitleGap); }

} // namespace game::ui_parts
