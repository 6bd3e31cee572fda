/*
 * Writes this object's position into point 1 of its line every frame.
 */
#include "game/hook/HookRender.h"

#include "engine/render/LineRenderer.h"

namespace game {

void HookRender::Update() {
    if (engine::LineRenderer* line = Cached(line_)) line->SetPosition(1, transform()->position());
}

} // namespace game
