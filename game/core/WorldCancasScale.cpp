/*
 * Resizes a panel once, in Start, from its own size and the canvas height.
 */
#include "game/core/WorldCancasScale.h"

namespace game {

float WorldCancasScale::FittedWidth(float w, float h, float canvasHeight) {
    // A 1080 x 1920 panel keeps width 1080 on a canvas 1920 high and gets 2.05 * 1080 - 0.5625 *
    // 2340 = 897.75 at 2340.
    return (2 - (1920 - canvasHeight) / 8400) * w - (w / h) * canvasHeight;
}

void WorldCancasScale::Start() {
    engine::RectTransform* self = engine::RectTransform::Of(gameObject());
    engine::RectTransform* canvas = rTransform.get();
    if (!canvas) return;
    engine::Rect own = self->rect();
    float canvasHeight = canvas->rect().height;
    // FittedWidth divides by this height.
    if (own.height <= 0) return;
    self->SetSizeWithCurrentAnchors(0, FittedWidth(own.width, own.height, canvasHeight));
    self->SetSizeWithCurrentAnchors(1, canvasHeight);
}

} // namespace game
