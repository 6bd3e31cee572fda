/*
 * Collects the scene's canvases that are not nested once at start and writes the match value to
 * them each frame, so a changed screen size is picked up.
 */
#include "game/ui/screens/CanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

// 1200 x 1920 gives 19200 against 17280, so 1; 1080 x 2400 gives 17280 against 21600, so 0. An
// exact 9:16 screen compares equal and gets 0.
float CanvasFit::MatchFor(int width, int height) {
    // Reference 1080 x 1920: compare width/height against 9/16 without rounding.
    return static_cast<long long>(width) * 16 > static_cast<long long>(height) * 9 ? 1.0f : 0.0f;
}

void CanvasFit::Start() {
    std::vector<engine::Canvas*> found;
    gameObject()->scene().FindObjectsOfType(found, true);
    for (engine::Canvas* canvas : found) {
        if (!canvas->isNested()) canvases.push_back(canvas);
    }
}

void CanvasFit::Update() {
    const float match = MatchFor(engine::Screen::width, engine::Screen::height);
    for (const engine::Ref<engine::Canvas>& canvas : canvases) {
        if (engine::Canvas* c = canvas.get()) c->matchWidthOrHeight = match;
    }
}

} // namespace game
