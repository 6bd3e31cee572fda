#include "game/ui/dialogs/LeadingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

engine::Image* LeadingIcon::Picture() {
    // Which image comes first on this object changes only with a component added or marked
    // for destruction, which the count of activity changes sees.
    const uint64_t activity = engine::Component::activityChanges();
    if (!pictureKept_ || activity != pictureActivity_) {
        picture_ = GetComponent<engine::Image>();
        pictureActivity_ = activity;
        pictureKept_ = true;
    }
    return picture_;
}

void LeadingIcon::LateUpdate() {
    engine::Text* text = label.get();
    engine::RectTransform* self = engine::RectTransform::Get(gameObject());
    engine::Image* picture = Picture();
    if (!text || !self) return;
    const auto& lines = text->lines();
    const bool shown = !lines.empty() && lines.front().length > 0;
    const bool switched = picture && picture->enabled() != shown;
    if (switched) picture->SetEnabled(shown);
    if (!shown) return;
    const engine::Text::Line& first = lines.front();
    const engine::Vector2 size = self->sizeDelta;
    // The lines were laid out just now, at the size they give, unless switching the picture
    // changed something since.
    const int fontSize = switched ? text->resolvedFontSize() : text->layoutFontSize();
    // A line's position is the bottom left of its box, about 1.2 font sizes tall.
    const float middle = first.position.y + fontSize * 0.6f;
    self->anchoredPosition = {first.position.x - gap - size.x / 2, middle};
}

} // namespace game
