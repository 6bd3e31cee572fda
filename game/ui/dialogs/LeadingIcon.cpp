/*
 * Reads the label's laid-out first line in LateUpdate and places the picture to its left, halfway
 * up the line.
 */
#include "game/ui/dialogs/LeadingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void LeadingIcon::LateUpdate() {
    engine::Text* text = label.get();
    engine::RectTransform* self = engine::RectTransform::Get(gameObject());
    engine::Image* picture = GetComponent<engine::Image>();
    if (!text || !self) return;
    const auto& lines = text->lines();
    const bool shown = !lines.empty() && lines.front().length > 0;
    // Only the image is switched, not its object, so this update keeps running and can show it
    // again.
    if (picture && picture->enabled() != shown) picture->SetEnabled(shown);
    if (!shown) return;
    const engine::Text::Line& first = lines.front();
    const engine::Vector2 size = self->sizeDelta;
    // A line's position is the bottom left of its box, about 1.2 font sizes tall.
    const float middle = first.position.y + text->resolvedFontSize() * 0.6f;
    // With the line at x -80, a gap of 12 and a width of 40, x becomes -80 - 12 - 20 = -112.
    self->anchoredPosition = {first.position.x - gap - size.x / 2, middle};
}

} // namespace game
