/*
 * Compares the picture's sprite with the last one seen and rewrites the label only on a change,
 * blank when no caption matches.
 */
#include "game/ui/screens/RouletteCaption.h"

namespace game {

void RouletteCaption::LateUpdate() {
    const engine::Image* image = picture.get();
    engine::Text* text = label.get();
    if (!image || !text || image->sprite == shown_) return;
    shown_ = image->sprite;
    text->SetText({});
    for (const auto& [sprite, words] : captions) {
        if (sprite && sprite == shown_) text->SetText(words);
    }
}

} // namespace game
